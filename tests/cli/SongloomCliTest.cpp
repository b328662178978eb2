/*
 * Checks RunSongloomCli, which takes the arguments and two streams and returns the exit status.
 * Wrong use gives 2 with the usage on stderr, help or the version gives 0 on stdout, and a file
 * that cannot be handled gives 1. A few tests run the built executable through RunCliExecutable,
 * to see the same behaviour from a separate process. The info tests fix the tab-separated line
 * format that scripts read.
 */
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "cli/InfoCommand.h"
#include "cli/SongloomCli.h"
#include "support/Mp3Builder.h"
#include "support/CliProcess.h"
#include "support/TempDir.h"

namespace {

// Compared exactly: --help must end with it and wrong use at program level must start with it. Any
// change to a command's usage lines has to be made here too.
const std::string kProgramUsage =
    "usage: songloom-cli info FILE...\n"
    "       songloom-cli playlist PLAYLIST\n"
    "       songloom-cli compile [--allow-unplayable] [--allow-duplicates] PLAYLIST DEST\n"
    "                        [--target NAME] [--disc SIZE] [--gap 2|0] [--image] [--split]\n"
    "                        [--verify] [--m3u] [--tracklist] [--retag] [--track-names]\n"
    "                        [--level [LUFS]] [--store PATH]\n"
    "       songloom-cli list FOLDER\n"
    "       songloom-cli tag FILE... [--title T] [--artist A] [--album A] [--year Y]\n"
    "                        [--genre G] [--comment C] [--track N[/T]] [--disc N[/T]]\n"
    "                        [--album-artist A] [--composer C] [--cover PICTURE | --remove-cover]\n"
    "                        [--export-cover PICTURE]\n"
    "       songloom-cli loudness FILE... [--target LUFS] [--store PATH]\n"
    "       songloom-cli library [--store PATH] [--root DIR]... [--search TEXT]\n"
    "                        [--no-refresh]\n"
    "       songloom-cli relink PLAYLIST [--store PATH] [--root DIR]...\n"
    "                        [--output OUT | --in-place]\n"
    "       songloom-cli export PLAYLIST OUT [--columns \"#,Track Name,Duration\"]\n"
    "       songloom-cli fit PLAYLIST --target NAME [--disc SIZE] [--gap 2|0]\n"
    "       songloom-cli COMMAND --help\n"
    "       songloom-cli --help | --version\n"
    "  targets: folder, audio-cd, data-cd, dvd, usb, car\n";

// Without a command, or with one it does not know, the whole usage; a command used wrongly shows
// its own, after naming what does not fit where that is more than a path too many or too few.
TEST(SongloomCliTest, WrongUseNamesWhatDoesNotFitAndExits2) {
  struct Case {
    std::vector<std::string> args;
    std::string err;  // its beginning, up to the command's usage
  };
  // Command names match case-sensitively, so "INFO" is unknown. A path too few or too many, as
  // with info alone or compile with one path, gets only the command's usage. A missing or doubled
  // option value, an unknown option, a malformed --track or clashing options are named first.
  const std::vector<Case> cases = {
      {{}, kProgramUsage},
      {{"play", "a.mp3"}, "songloom-cli: unknown command play\n" + kProgramUsage},
      {{"INFO", "a.mp3"}, "songloom-cli: unknown command INFO\n" + kProgramUsage},
      {{"--frobnicate"}, "songloom-cli: unknown option --frobnicate\n" + kProgramUsage},
      {{"info"}, "usage: songloom-cli info FILE...\n"},
      {{"info", "--verbose", "a.mp3"},
       "songloom-cli: unknown option --verbose\nusage: songloom-cli info FILE...\n"},
      {{"playlist", "a.m3u", "b.m3u"}, "usage: songloom-cli playlist PLAYLIST\n"},
      {{"compile", "list.m3u"}, "usage: songloom-cli compile "},
      {{"compile", "list.m3u", "dest", "--target"},
       "songloom-cli: option --target needs a value\nusage: songloom-cli compile "},
      {{"compile", "list.m3u", "dest", "--target", "usb", "--target", "car"},
       "songloom-cli: option --target is given twice\nusage: songloom-cli compile "},
      {{"compile", "list.m3u", "dest", "--bogus"},
       "songloom-cli: unknown option --bogus\nusage: songloom-cli compile "},
      {{"compile", "list.m3u", "dest", "more"}, "usage: songloom-cli compile "},
      {{"fit", "list.m3u"}, "songloom-cli: option --target is needed\nusage: songloom-cli fit "},
      {{"fit", "--target", "usb"}, "usage: songloom-cli fit "},
      {{"fit", "list.m3u", "other.m3u", "--target", "usb"}, "usage: songloom-cli fit "},
      {{"list"}, "usage: songloom-cli list FOLDER\n"},
      {{"tag"}, "usage: songloom-cli tag "},
      {{"tag", "a.mp3", "--title"},
       "songloom-cli: option --title needs a value\nusage: songloom-cli tag "},
      {{"tag", "a.mp3", "--bogus", "5"},
       "songloom-cli: unknown option --bogus\nusage: songloom-cli tag "},
      {{"tag", "a.mp3", "--track", "five"},
       "songloom-cli: --track takes a number and a total, as 5 or 5/12\nusage: songloom-cli tag "},
      {{"library", "--root"},
       "songloom-cli: option --root needs a value\nusage: songloom-cli library "},
      {{"library", "--search", "a", "--search", "b"},
       "songloom-cli: option --search is given twice\nusage: songloom-cli library "},
      {{"relink", "list.m3u", "--output", "a", "--in-place"},
       "songloom-cli: --output and --in-place exclude each other\nusage: songloom-cli relink "},
      {{"export", "list.m3u", "out.txt", "--colums", "#"},
       "songloom-cli: unknown option --colums\nusage: songloom-cli export "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    std::ostringstream out, err;
    // Usage errors must leave stdout empty. SCOPED_TRACE prints the arguments of any failing case.
    EXPECT_EQ(RunSongloomCli(c.args, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(err.str().starts_with(c.err)) << err.str();
  }
}

// Help asked for is the output, not an error: on stdout, status 0, for the program and for each
// command wherever --help stands among its options.
TEST(SongloomCliTest, HelpAndVersionGoToStdoutWithStatus0) {
  struct Case {
    std::vector<std::string> args;
    std::string start;
  };
  // "-h" works like "--help", and compile's help is asked for after a positional to show --help
  // counts anywhere. A command's help is its usage, any extra line such as the targets or columns
  // list, a blank line, then the description.
  const std::vector<Case> cases = {
      {{"--version"}, "songloom-cli 2.0.0\n"},
      {{"--help"}, "songloom-cli: Songloom without a window."},
      {{"-h"}, "songloom-cli: Songloom without a window."},
      {{"info", "--help"}, "usage: songloom-cli info FILE...\n\nPrints a header line"},
      {{"compile", "list.m3u", "--help"},
       "usage: songloom-cli compile [--allow-unplayable] [--allow-duplicates] PLAYLIST DEST\n"
       "                        [--target NAME] [--disc SIZE] [--gap 2|0] [--image] [--split]\n"
       "                        [--verify] [--m3u] [--tracklist] [--retag] [--track-names]\n"
       "                        [--level [LUFS]] [--store PATH]\n"
       "  targets: folder, audio-cd, data-cd, dvd, usb, car\n\nMakes the compilation folder"},
      {{"export", "--help"},
       "usage: songloom-cli export PLAYLIST OUT [--columns \"#,Track Name,Duration\"]\n"
       "  columns: #, Track Name, File Name, Artist, Title, Size, Duration, Year, Album, Genre, "
       "Bitrate, Path\n\nExports"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    std::ostringstream out, err;
    EXPECT_EQ(RunSongloomCli(c.args, out, err), 0);
    EXPECT_TRUE(out.str().starts_with(c.start)) << out.str();
    EXPECT_EQ(err.str(), "");
  }
  // The program's help is an introductory text followed by the whole usage.
  std::ostringstream out, err;
  RunSongloomCli({"--help"}, out, err);
  EXPECT_TRUE(out.str().ends_with(kProgramUsage)) << out.str();
  // Every command tells what it does.
  for (const char* command :
       {"info", "playlist", "compile", "list", "tag", "library", "relink", "export", "fit"}) {
    // A blank line in the output is taken as the sign that a description follows the usage.
    std::ostringstream help, none;
    EXPECT_EQ(RunSongloomCli({command, "--help"}, help, none), 0);
    EXPECT_NE(help.str().find("\n\n"), std::string::npos) << command;
  }
}

// After "--" the tag command takes "--help" for a file's name.
TEST(SongloomCliTest, HelpAfterTheEndOfTheOptionsIsAFile) {
  std::ostringstream out, err;
  // With no file of that name the run fails with status 1 rather than printing help.
  EXPECT_EQ(RunSongloomCli({"tag", "--", "--help"}, out, err), 1);
  EXPECT_EQ(err.str(), "songloom-cli: no such file: --help\n");
}

TEST(SongloomCliTest, TheExecutablePrintsItsHelp) {
  // The built program runs in its own process, and only the start of its output is compared.
  const CliRun run = RunCliExecutable({"fit", "--help"}, false);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_TRUE(run.output.starts_with("usage: songloom-cli fit PLAYLIST --target NAME [--disc SIZE] [--gap 2|0]\n"))
      << run.output;
}

TEST(SongloomCliTest, InfoRunsOverEveryFile) {
  TempDir dir;
  // Ten default frames give the line's figures 0.261, 128 and 4170. With no tag, the six text
  // fields after them stay empty.
  const std::string a = dir.write("a.mp3", Mp3Frames(MpegFrame{}, 10));
  std::ostringstream out, err;
  // Naming a file twice prints its line twice: each argument gets a line and nothing is merged.
  EXPECT_EQ(RunSongloomCli({"info", a, a}, out, err), 0);
  const std::string line = a + "\t0.261\t128\t4170\t\t\t\t\t\t\n";
  EXPECT_EQ(out.str(), InfoHeaderLine() + "\n" + line + line);
  EXPECT_EQ(err.str(), "");
}

TEST(SongloomCliTest, InfoNamesWhatIsNotAFileAndExits1) {
  TempDir dir;
  const std::string a = dir.write("a.mp3", Mp3Frames(MpegFrame{}, 10));
  const std::string missing = dir.file("missing.mp3");
  const std::string folder = dir.mkdir("folder.mp3");
  const std::string fifo = dir.fifo("fifo.mp3");
  std::ostringstream out, err;
  // Each argument that is not a regular file fails: a missing path, a folder and a FIFO. One good
  // file among them does not turn the status to 0.
  EXPECT_EQ(RunSongloomCli({"info", missing, a, folder, fifo}, out, err), 1);
  // Still one line per argument, so scripts keep reading the lines they expect.
  const std::string zeros = "\t0.000\t0\t0\t\t\t\t\t\t\n";
  EXPECT_EQ(out.str(), InfoHeaderLine() + "\n" + missing + zeros + a +
                           "\t0.261\t128\t4170\t\t\t\t\t\t\n" + folder + zeros + fifo + zeros);
  // stderr names each bad argument in argument order, with "no such file" for the missing path and
  // "not a file" for the others.
  EXPECT_EQ(err.str(), "songloom-cli: no such file: " + missing + "\nsongloom-cli: not a file: " +
                           folder + "\nsongloom-cli: not a file: " + fifo + "\n");
}

TEST(SongloomCliTest, ExecutablePrintsTheInfoLines) {
  TempDir dir;
  const std::string a = dir.write("a.mp3", Mp3Frames(MpegFrame{}, 10));
  const std::string b = dir.write("b.mp3", "not audio");
  // A regular file that holds no audio is no error: it gets the zero line and the status stays 0.
  const CliRun run = RunCliExecutable({"info", a, b}, true);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.output, InfoHeaderLine() + "\n" + a + "\t0.261\t128\t4170\t\t\t\t\t\t\n" + b +
                        "\t0.000\t0\t0\t\t\t\t\t\t\n");
}

TEST(SongloomCliTest, ExecutableDoesNotWaitOnAFifo) {
  TempDir dir;
  const std::string fifo = dir.fifo("fifo.mp3");
  const std::string a = dir.write("a.mp3", Mp3Frames(MpegFrame{}, 10));
  // Run as a separate process, so an open that blocked on the FIFO would hang here instead of
  // returning. The FIFO still fails with status 1, and a is read after it.
  const CliRun run = RunCliExecutable({"info", fifo, a}, false);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.output, InfoHeaderLine() + "\n" + fifo + "\t0.000\t0\t0\t\t\t\t\t\t\n" + a +
                            "\t0.261\t128\t4170\t\t\t\t\t\t\n");
}

}  // namespace
