/*
 * Checks the generated bash completion script in two ways. First, bash must parse it with no
 * output at all. Second, when the bash-completion package is installed, its _songloom_cli function
 * must offer the expected words for each typed line. The script is written into a temporary
 * folder. Empty files of several kinds beside it let the file-name cases show which kinds are
 * offered at each position.
 */
#include "cli/BashCompletion.h"

#include <gtest/gtest.h>

#include "support/CliProcess.h"
#include "support/TempDir.h"

namespace {

// Sourced before the script in every completion run; the second test skips when it is absent.
constexpr char kBashCompletion[] = "/usr/share/bash-completion/bash_completion";

TEST(BashCompletionTest, BashReadsTheScript) {
  TempDir dir;
  const std::string script = dir.write("songloom-cli", BashCompletionScript());
  // bash -n parses without running anything, and 2>&1 folds any message into the output, so the
  // empty-output check fails on any complaint even when the status is 0.
  const CliRun run = RunShellCommand("bash -n " + ShellQuoted(script) + " 2>&1");
  EXPECT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_EQ(run.output, "");
}

struct CompletionCase {
  const char* line;      // the words typed, the last one being completed
  const char* expected;  // what is offered, each followed by '|'
};

// What bash offers for a line, through the completion functions bash-completion loads.
TEST(BashCompletionTest, OffersCommandsOptionsNamesAndFilesOfTheRightKind) {
  if (RunShellCommand(std::string("test -f ") + kBashCompletion).exitStatus != 0)
    GTEST_SKIP() << "bash-completion is not installed";
  TempDir dir;
  const std::string script = dir.write("songloom-cli", BashCompletionScript());
  // One file per extension plus one in a subfolder: for example, info is expected to offer a.mp3
  // and the folder sub but never c.txt.
  for (const char* name : {"files/a.mp3", "files/b.m3u", "files/c.txt", "files/d.jpg",
                           "files/sub/e.mp3"})
    dir.write(name, "");
  const CompletionCase cases[] = {
      {"songloom-cli co", "compile|"},
      {"songloom-cli --v", "--version|"},
      {"songloom-cli fit x.m3u --target ''", "folder|audio-cd|data-cd|dvd|usb|car|"},
      {"songloom-cli compile --target d", "data-cd|dvd|"},
      {"songloom-cli compile --sp", "--split|"},
      {"songloom-cli fit x.m3u --disc c", "cd80|cd74|"},
      {"songloom-cli compile --gap ''", "2|0|"},
      {"songloom-cli tag a.mp3 --disc ''", "|"},
      {"songloom-cli export l.m3u out --columns Tr", "Track\\ Name|"},
      {"songloom-cli info ''", "a.mp3|sub|"},
      {"songloom-cli playlist ''", "b.m3u|sub|"},
      {"songloom-cli compile b.m3u ''", "sub|"},
      {"songloom-cli compile --target usb b.m3u ''", "sub|"},
      {"songloom-cli tag a.mp3 --cover ''", "d.jpg|sub|"},
      {"songloom-cli tag a.mp3 --title ''", "|"},
  };
  for (const CompletionCase& c : cases) {
    // Sets up what bash prepares before calling a completion function: the words, the index of the
    // last one, the line, and the cursor at its end. A '' in a case makes the last word empty.
    // printf repeats its format once per reply, and with no replies it still prints once with an
    // empty argument, so an expected "|" means nothing was offered.
    const std::string program =
        std::string("source ") + kBashCompletion + "; source " + ShellQuoted(script) +
        "; cd " + ShellQuoted(dir.path() + "/files") + "; COMP_WORDS=(" + c.line +
        "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); COMP_LINE=\"${COMP_WORDS[*]}\";"
        " COMP_POINT=${#COMP_LINE}; _songloom_cli; printf '%s|' \"${COMPREPLY[@]}\"";
    const CliRun run = RunShellCommand("bash -c " + ShellQuoted(program));
    EXPECT_EQ(run.output, c.expected) << c.line;
  }
}

}  // namespace
