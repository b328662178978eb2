#pragma once

// The program's version, set once in the build (the project's VERSION): "2.0.0" for
// `--version`, the package and the metainfo.
extern const char kProgramVersion[];
// As the About box shows it: the major and minor numbers, "2.0".
extern const char kProgramShortVersion[];
