#include "dialogs/ProgramVersion.h"

// Only this file is compiled with the version, so a new version rebuilds one file.
const char kProgramVersion[] = SONGLOOM_VERSION;
const char kProgramShortVersion[] = SONGLOOM_SHORT_VERSION;
