#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

// The command line of songloom-cli without the process around it: args are
// the arguments after the program name. Returns the exit status: 2 with the
// usage on err for an unknown command or option or arguments that do not fit
// (what does not fit named first). --help (alone, or after a command) and
// --version print on out, with status 0.
int RunSongloomCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   platform::FileSystem& fs = platform::localFileSystem());
