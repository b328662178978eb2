#pragma once

#include <span>
#include <string>
#include <string_view>

// What songloom-cli tells about its commands: their usage and what each does.

// A list a command's usage ends with.
enum class UsageList { None, Targets, Columns };

struct CommandHelp {
  std::string_view name;
  // The arguments after the command's name; "\n" starts a line of the usage's continuation.
  std::string_view arguments;
  // What the command does, lines ended by "\n".
  std::string_view description;
  UsageList list = UsageList::None;
};

// Every command, in the order the usage shows them.
std::span<const CommandHelp> CommandHelps();

// The command of that name (exactly), or nullptr.
const CommandHelp* FindCommandHelp(std::string_view name);

// The usage of every command, the help and version options and the targets, lines ended by
// "\n": what a misuse without a command is told.
std::string ProgramUsage();

// What `songloom-cli --help` prints: a line on the program, then its usage.
std::string ProgramHelp();

// The usage of one command, and its list (the targets, the export's columns): what a misuse of
// the command is told.
std::string CommandUsage(const CommandHelp& command);

// What `songloom-cli COMMAND --help` prints: its usage, then what it does.
std::string CommandHelpText(const CommandHelp& command);
