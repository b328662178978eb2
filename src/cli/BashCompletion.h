#pragma once

#include <string>

// The bash completion of songloom-cli, made from the commands' own usage: commands, options,
// target and column names, and files of the kinds each argument takes.
std::string BashCompletionScript();
