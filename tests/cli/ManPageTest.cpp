/*
 * Tests the roff man page made for the CLI: text escaping so roff reads it literally, the title
 * line and sections, and that every command and each option parsed from its usage text is
 * explained. Where groff is installed, it also checks that groff reads the page without warnings.
 */
#include "cli/ManPage.h"

#include <gtest/gtest.h>

#include "cli/CommandHelp.h"
#include "cli/UsageSyntax.h"
#include "support/CliProcess.h"
#include "support/TempDir.h"

namespace {

TEST(ManPageTest, RoffTextEscapesWhatRoffWouldRead) {
  // A hyphen becomes \-, a backslash \e, and a dot or quote at the start of a line gets \& before
  // it; the same signs elsewhere stay as they are.
  const std::pair<const char*, const char*> cases[] = {
      {"plain text", "plain text"},
      {"--target", "\\-\\-target"},
      {"C:\\Music", "C:\\eMusic"},
      {".hidden\n'quoted", "\\&.hidden\n\\&'quoted"},
      {"a.b 'c'", "a.b 'c'"},
  };
  for (const auto& [text, roff] : cases) EXPECT_EQ(RoffText(text), roff) << text;
}

TEST(ManPageTest, NamesEveryCommandAndOption) {
  const std::string page = CliManPage("9.8.7", "2030-01-02");
  EXPECT_TRUE(page.starts_with(".TH SONGLOOM\\-CLI 1 \"2030-01-02\" \"Songloom 9.8.7\""));
  for (const char* section : {".SH SYNOPSIS", ".SH COMMANDS", ".SH FILES", ".SH EXIT STATUS"})
    EXPECT_NE(page.find(section), std::string::npos) << section;
  for (const CommandHelp& command : CommandHelps()) {
    EXPECT_NE(page.find(".SS \"" + RoffText(command.name) + " "), std::string::npos)
        << command.name;
    for (const UsageOption& option : ParseUsage(command.arguments).options)
      EXPECT_NE(page.find(".B " + RoffText(option.name)), std::string::npos)
          << command.name << " " << option.name << " is not explained";
  }
}

// groff reads the page without a warning (where it is installed).
TEST(ManPageTest, GroffReadsItWithoutWarnings) {
  if (!ToolInstalled("groff")) GTEST_SKIP() << "no groff";
  TempDir dir;
  dir.write("songloom-cli.1", CliManPage("2.0.0", "2026-12-13"));
  // -ww turns on all warnings and -z discards the formatted output, so with stderr merged into
  // stdout any text at all is a warning.
  const CliRun run = RunShellCommand("groff -man -ww -z -Tutf8 " +
                                     ShellQuoted(dir.path() + "/songloom-cli.1") + " 2>&1");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.output, "");
}

}  // namespace
