#pragma once

// The program's version, as the About box and `songloom-cli --version` tell it.
inline constexpr char kProgramVersion[] = "2.0";
