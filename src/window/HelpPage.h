#pragma once

#include <string>
#include <vector>

#include "platform/FileSystem.h"

// The file name of the help page.
inline constexpr char kHelpPageName[] = "help.html";

// The help page in the first of the folders that holds it (beside the program, then the installed
// data folders); empty when none does.
std::string FindHelpPage(const std::vector<std::string>& folders, platform::FileSystem& fs);

// Said when no program could be started to show the help page at path: where it is, to be
// opened by hand.
std::string HelpPageNotOpenedMessage(const std::string& path);

// Where the help page of a program at programPath is looked for: the program's folder, then
// share/songloom beside the program's bin folder (wherever it was installed), then
// installedDataFolder (the data folder the build was configured for; "" for none).
std::vector<std::string> HelpPageFolders(const std::string& programPath,
                                         const std::string& installedDataFolder);
