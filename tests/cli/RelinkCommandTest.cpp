/*
 * Checks the relink command from start to finish. ParseRelinkArguments turns arguments into a
 * playlist, a store, repeatable roots and one of --output or --in-place, and RunSongloomCli runs
 * the command against a temp folder where the playlist's files have moved. The Moved fixture lays
 * out one file for each outcome, and Report gives the stdout lines every run must print for it.
 * Each test then checks what, if anything, gets written, and wrong use must end with status 1 and
 * one stderr line.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/RelinkCommand.h"
#include "cli/SongloomCli.h"
#include "support/Mp3Builder.h"
#include "support/TempDir.h"

namespace {

using Strings = std::vector<std::string>;

// Repeated --root values keep their order, and options may come before the playlist. Each wrong
// list must fail: no playlist, two playlists, --store without a value, an unknown option, and both
// ways of writing at once.
TEST(RelinkCommandTest, ArgumentsAreOnePlaylistAndItsOptions) {
  const auto parsed = ParseRelinkArguments(
      {"--store", "s", "list.m3u", "--root", "/a", "--root", "b", "--output", "o.m3u"});
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->playlist, "list.m3u");
  EXPECT_EQ(parsed->store, "s");
  EXPECT_EQ(parsed->roots, (Strings{"/a", "b"}));
  EXPECT_EQ(parsed->output, "o.m3u");
  EXPECT_FALSE(parsed->inPlace);
  EXPECT_TRUE(ParseRelinkArguments({"list.m3u", "--in-place"})->inPlace);
  for (const Strings& wrong : std::vector<Strings>{{},
                                                   {"a.m3u", "b.m3u"},
                                                   {"a.m3u", "--store"},
                                                   {"a.m3u", "--bogus"},
                                                   {"a.m3u", "--output", "o", "--in-place"}})
    EXPECT_FALSE(ParseRelinkArguments(wrong)) << wrong.size();
}

struct Moved {
  Moved() {
    dir.write("new/One.mp3",
              Id3v23TextTag({.title = "One", .artist = "Ann"}) + Mp3Frames(MpegFrame{}, 10));
    dir.write("new/renamed.mp3",
              Id3v23TextTag({.title = "Two", .artist = "Bob"}) + Mp3Frames(MpegFrame{}, 10));
    dir.write("new/a/same.mp3", Mp3Frames(MpegFrame{}, 10));
    dir.write("new/b/same.mp3", Mp3Frames(MpegFrame{}, 10));
    dir.write("here.mp3", Mp3Frames(MpegFrame{}, 10));
    playlist = dir.write("list.m3u",
                         "#EXTM3U\n"
                         "#EXTINF:1,Ann - One\n/gone/one.mp3\n"
                         "#EXTINF:1,Here\nhere.mp3\n"
                         "#EXTINF:1,Bob - Two\n/gone/two.mp3\n"
                         "#EXTINF:1,Same\n/gone/same.mp3\n"
                         "#EXTINF:1,Nobody - Nothing\n/gone/none.mp3\n");
  }
  // Always searches the fixture's new folder, with any extra arguments appended after it. Every
  // run must leave stderr empty, and the expected status defaults to 0.
  std::string run(Strings extra, int status = 0) {
    Strings args = {"relink", playlist, "--root", dir.file("new")};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    EXPECT_EQ(RunSongloomCli(args, out, err), status);
    EXPECT_EQ(err.str(), "");
    return out.str();
  }
  TempDir dir;
  std::string playlist;
};

// Relinked entries name the absolute found path, and here.mp3 is absent because it is not missing.
// Lines keep playlist order, and the last line counts each outcome: 2, 1, 1.
std::string Report(const std::string& newFolder) {
  return "relinked: /gone/one.mp3 -> " + newFolder +
         "/One.mp3\n"
         "relinked: /gone/two.mp3 -> " +
         newFolder +
         "/renamed.mp3\n"
         "ambiguous: /gone/same.mp3 (2 candidates)\n"
         "not found: /gone/none.mp3\n"
         "2 relinked, 1 ambiguous, 1 not found\n";
}

TEST(RelinkCommandTest, WithoutOutputItOnlyTells) {
  Moved moved;
  const std::string before = ReadFileBytes(moved.playlist);
  EXPECT_EQ(moved.run({}),
            Report(moved.dir.file("new")) +
                "Nothing written: --output OUT or --in-place writes the playlist.\n");
  // Without a write option the playlist's bytes must stay as they were.
  EXPECT_EQ(ReadFileBytes(moved.playlist), before);
}

// Every entry keeps its place and name; only the relinked ones change their path.
TEST(RelinkCommandTest, TheOutputHoldsThePlaylistRelinked) {
  Moved moved;
  const std::string before = ReadFileBytes(moved.playlist);
  const std::string output = moved.dir.file("out.m3u");
  EXPECT_EQ(moved.run({"--output", output}),
            Report(moved.dir.file("new")) + "Written: " + output + "\n");
  EXPECT_EQ(ReadFileBytes(moved.playlist), before);
  // The written playlist uses CRLF line ends and "#EXTINF: 0," whatever the old duration was.
  // Relinked paths become relative to the playlist's folder (new/One.mp3), while the ambiguous and
  // unfound entries keep their old paths.
  EXPECT_EQ(ReadFileBytes(output),
            "#EXTM3U\r\n#EXTINF: 0,Ann - One\r\nnew/One.mp3\r\n#EXTINF: 0,Here\r\nhere.mp3\r\n"
            "#EXTINF: 0,Bob - Two\r\nnew/renamed.mp3\r\n#EXTINF: 0,Same\r\n/gone/same.mp3\r\n"
            "#EXTINF: 0,Nobody - Nothing\r\n/gone/none.mp3\r\n");
  // The in-place run must leave the playlist byte for byte equal to the --output file.
  moved.run({"--in-place"});
  EXPECT_EQ(ReadFileBytes(moved.playlist), ReadFileBytes(output));
}

// The store is looked in as it is when no folder is given.
TEST(RelinkCommandTest, AStoreIsUsedAsStored) {
  Moved moved;
  const std::string store = moved.dir.file("library.sqlite");
  std::ostringstream out, err;
  // The library command first records the new folder in the store. Relink then gets only --store
  // and must print the same report the --root run gives.
  ASSERT_EQ(
      RunSongloomCli({"library", "--store", store, "--root", moved.dir.file("new")}, out, err), 0);
  std::ostringstream relinked, errors;
  EXPECT_EQ(RunSongloomCli({"relink", moved.playlist, "--store", store}, relinked, errors), 0);
  EXPECT_EQ(errors.str(), "");
  EXPECT_EQ(relinked.str(),
            Report(moved.dir.file("new")) +
                "Nothing written: --output OUT or --in-place writes the playlist.\n");
}

TEST(RelinkCommandTest, MisusesAreErrors) {
  Moved moved;
  struct Case {
    Strings args;
    std::string error;
  };
  // Each case fails at run time with status 1, not the usage status 2: no place to look, a missing
  // playlist, a root that is no folder, and --in-place on a PLS file.
  const std::vector<Case> cases = {
      {{"relink", moved.playlist}, "songloom-cli: relink needs --store or --root to look in\n"},
      {{"relink", moved.dir.file("none.m3u"), "--root", moved.dir.path()},
       "songloom-cli: no such file: " + moved.dir.file("none.m3u") + "\n"},
      {{"relink", moved.playlist, "--root", moved.dir.file("none")},
       "songloom-cli: not a folder: " + moved.dir.file("none") + "\n"},
      {{"relink", moved.dir.write("x.pls", ""), "--root", moved.dir.path(), "--in-place"},
       "songloom-cli: --in-place writes M3U: give --output for a PLS playlist\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(RunSongloomCli(c.args, out, err), 1);
    EXPECT_EQ(err.str(), c.error);
  }
}

}  // namespace
