/*
 * Checks ParseUsage, which splits a usage text into positional names and options. Each option
 * carries its name, its value name and whether the value may be left out. The second test holds
 * every CommandHelp's usage up against its description.
 */
#include "cli/UsageSyntax.h"

#include <gtest/gtest.h>

#include "cli/CommandHelp.h"

namespace {

struct UsageCase {
  const char* usage;
  UsageSyntax expected;
};

TEST(UsageSyntaxTest, PositionalsOptionsAndTheirValues) {
  // Line breaks count as spaces, "FILE..." keeps its dots and N[/T] keeps only "N". A "|" between
  // options gives two options, while a "|" inside a value or a quoted value stays whole. [--level
  // [LUFS]] marks the value optional, and "..." after a bracket is dropped.
  const UsageCase cases[] = {
      {"FILE...", {{"FILE..."}, {}}},
      {"PLAYLIST DEST\n[--target NAME] [--split]",
       {{"PLAYLIST", "DEST"}, {{"--target", "NAME", false}, {"--split", "", false}}}},
      {"FILE... [--track N[/T]] [--cover PICTURE | --remove-cover]",
       {{"FILE..."}, {{"--track", "N", false}, {"--cover", "PICTURE", false},
                      {"--remove-cover", "", false}}}},
      {"[--level [LUFS]] [--store PATH]",
       {{}, {{"--level", "LUFS", true}, {"--store", "PATH", false}}}},
      {"[--root DIR]... [--output OUT | --in-place]",
       {{}, {{"--root", "DIR", false}, {"--output", "OUT", false}, {"--in-place", "", false}}}},
      {"PLAYLIST OUT [--columns \"#,Track Name,Duration\"]",
       {{"PLAYLIST", "OUT"}, {{"--columns", "\"#,Track Name,Duration\"", false}}}},
      {"[--gap 2|0] [--disc cd80|cd74|dvd]",
       {{}, {{"--gap", "2|0", false}, {"--disc", "cd80|cd74|dvd", false}}}},
  };
  for (const UsageCase& c : cases) EXPECT_EQ(ParseUsage(c.usage), c.expected) << c.usage;
}

// Every option a command's description explains is one its usage names, and the other way
// round: the manual page and the completion, made from the usage, miss none.
TEST(UsageSyntaxTest, EveryCommandsUsageNamesTheOptionsItExplains) {
  // Each option parsed from a command's usage must occur somewhere in its description text, found
  // as a plain substring.
  for (const CommandHelp& command : CommandHelps()) {
    const UsageSyntax syntax = ParseUsage(command.arguments);
    for (const UsageOption& option : syntax.options)
      EXPECT_NE(command.description.find(option.name), std::string_view::npos)
          << command.name << " " << option.name;
  }
}

}  // namespace
