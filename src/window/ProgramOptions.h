#pragma once

#include <optional>
#include <string>
#include <vector>

// What the program answers on its standard output instead of opening its window: its usage for
// --help (or -h), its version for --version, when one comes before any "--" among the arguments
// (the program's own name first). nullopt: the window opens.
std::optional<std::string> ProgramOptionsReply(const std::vector<std::string>& arguments);
