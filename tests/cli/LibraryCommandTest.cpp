/*
 * Tests the library command, which scans root folders, or the local disks when none are given, for
 * MP3 and playlist files. It prints them in the list command's row format with a totals line. It
 * checks argument parsing and a SQLite store kept between runs: refreshed by default and printed
 * as stored with --no-refresh. It also checks rebuilding a damaged store, search filtering,
 * overlapping roots, a disk scan over an in-memory file system and the built executable.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/LibraryCommand.h"
#include "cli/ListCommand.h"
#include "cli/SongloomCli.h"
#include "library/LibraryStore.h"
#include "platform/MemoryFileSystem.h"
#include "support/CliProcess.h"
#include "support/FakeMountTable.h"
#include "support/Mp3Builder.h"
#include "support/TempDir.h"

namespace {

using Strings = std::vector<std::string>;

TEST(LibraryCommandTest, ArgumentsAreRootsOneSearchAndOneStore) {
  // --root may be repeated and keeps its order, while --search and --store each take a single
  // value.
  const auto parsed = ParseLibraryArguments(
      {"--root", "/a", "--search", "abba", "--root", "b", "--store", "s.sqlite", "--no-refresh"});
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->roots, (Strings{"/a", "b"}));
  EXPECT_EQ(parsed->search, "abba");
  EXPECT_EQ(parsed->store, "s.sqlite");
  EXPECT_TRUE(parsed->noRefresh);
  EXPECT_TRUE(ParseLibraryArguments({}));
  // With no arguments parsing succeeds and store is left unset.
  EXPECT_FALSE(ParseLibraryArguments({})->store);
  // Each of these is refused: an option without its value, a repeated --search or --store, an
  // unknown option, and a bare path.
  for (const Strings& wrong : std::vector<Strings>{{"--root"},
                                                   {"--search", "a", "--search", "b"},
                                                   {"--roots", "/a"},
                                                   {"/a"},
                                                   {"--store"},
                                                   {"--store", "a", "--store", "b"}})
    EXPECT_FALSE(ParseLibraryArguments(wrong)) << wrong[0];
}

// The store is made at the first run, refreshed by the next, and printed as stored with
// --no-refresh, without looking at the disk.
TEST(LibraryCommandTest, AStoreKeepsTheLibraryBetweenRuns) {
  TempDir dir;
  dir.write("music/a.mp3",
            Id3v23TextTag({.title = "Old", .artist = "Ann"}) + Mp3Frames(MpegFrame{}, 10));
  const std::string m = dir.file("music");
  const std::string store = dir.file("data/library.sqlite");
  const auto run = [&](Strings extra) {
    Strings args = {"library", "--store", store, "--root", m};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    EXPECT_EQ(RunSongloomCli(args, out, err), 0);
    EXPECT_EQ(err.str(), "");
    return out.str();
  };
  const auto row = [&](const std::string& title) {
    return ListHeaderLine() + "\na.mp3\tMP3\t4.02 KB\t00:00\t128 kbps\tAnn\t" + title + "\t\t\t\t" +
           m + "/a.mp3\nTotal: 1 MP3s | 00:00 | 4.02 KB\n";
  };
  EXPECT_EQ(run({}), row("Old"));
  // The file now has a new title and b.mp3 is added, but the store still holds the first scan.
  dir.write("music/a.mp3",
            Id3v23TextTag({.title = "New", .artist = "Ann"}) + Mp3Frames(MpegFrame{}, 10));
  dir.write("music/b.mp3", Mp3Frames(MpegFrame{}, 10));
  // With --no-refresh the stored row comes back: the old title, and no b.mp3.
  EXPECT_EQ(run({"--no-refresh"}), row("Old"));
  // This run refreshes the store. The search "new" finds the title New, so case does not matter,
  // and b.mp3 enters the store here, which is why the last --no-refresh run finds it.
  EXPECT_EQ(run({"--search", "new"}), row("New"));
  EXPECT_EQ(run({"--no-refresh", "--search", "b."}),
            ListHeaderLine() + "\nb.mp3\tMP3\t3.98 KB\t00:00\t128 kbps\t\t\t\t\t\t" + m +
                "/b.mp3\nTotal: 1 MP3s | 00:00 | 3.98 KB\n");
}

TEST(LibraryCommandTest, NoRefreshNeedsAStore) {
  std::ostringstream out, err;
  // --no-refresh without --store is refused with status 1 and nothing on stdout.
  EXPECT_EQ(RunSongloomCli({"library", "--no-refresh"}, out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "songloom-cli: --no-refresh needs --store\n");
}

// A store that cannot be read is set aside and the library built anew, with one line to say so.
TEST(LibraryCommandTest, ADamagedStoreIsRebuiltWithALineOnStderr) {
  TempDir dir;
  dir.write("music/a.mp3", Mp3Frames(MpegFrame{}, 10));
  const std::string store = dir.write("library.sqlite", "damaged");
  std::ostringstream out, err;
  EXPECT_EQ(RunSongloomCli({"library", "--store", store, "--root", dir.file("music")}, out, err),
            0);
  // The unreadable store is renamed with a ".damaged" suffix, its bytes unchanged, and the one
  // stderr line carries kStoreRebuiltStatus.
  EXPECT_EQ(err.str(), std::string("songloom-cli: ") + kStoreRebuiltStatus + "\n");
  EXPECT_NE(out.str().find("a.mp3"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(dir.file("library.sqlite.damaged")), "damaged");
}

// Two roots, the second inside the first: each file once; MP3 files, then playlist files.
TEST(LibraryCommandTest, PrintsTheLibraryOrWhatASearchYields) {
  TempDir dir;
  dir.write("music/b/z.mp3",
            Id3v23TextTag({.title = "Zed", .artist = "Ann"}) + Mp3Frames(MpegFrame{}, 10));
  // The tab in this title is printed as a space, so the tab-separated row keeps its fields.
  dir.write("music/a.mp3",
            Id3v23TextTag({.title = "Tab\there", .artist = "Bob"}) + Mp3Frames(MpegFrame{}, 10));
  dir.write("music/Mix.m3u", "#EXTM3U\n");
  dir.write("music/notes.txt", "x");
  const std::string m = dir.file("music");
  const std::string a =
      "a.mp3\tMP3\t4.02 KB\t00:00\t128 kbps\tBob\tTab here\t\t\t\t" + m + "/a.mp3\n";
  const std::string z = "z.mp3\tMP3\t4.02 KB\t00:00\t128 kbps\tAnn\tZed\t\t\t\t" + m + "/b/z.mp3\n";
  const std::string mix = "Mix.m3u\tM3U\t0.01 KB\t\t\t\t\t\t\t\t" + m + "/Mix.m3u\n";
  struct Case {
    Strings args;
    std::string rows;
  };
  // With roots m and m/b, z.mp3 is listed once and MP3 rows come before Mix.m3u. notes.txt is left
  // out, and the total counts only the two MP3s. "ann" matches the artist Ann, and a search with
  // no match prints a zero total with size 0.
  const std::vector<Case> cases = {
      {{"library", "--root", m, "--root", m + "/b"},
       a + z + mix + "Total: 2 MP3s | 00:00 | 8.04 KB\n"},
      {{"library", "--root", m, "--search", "ann"}, z + "Total: 1 MP3s | 00:00 | 4.02 KB\n"},
      {{"library", "--root", m, "--search", "nobody"}, "Total: 0 MP3s | 00:00 | 0\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(RunSongloomCli(c.args, out, err), 0);
    EXPECT_EQ(out.str(), ListHeaderLine() + "\n" + c.rows);
    EXPECT_EQ(err.str(), "");  // no progress but for a person at a terminal
  }
}

TEST(LibraryCommandTest, ARootThatIsNoFolderIsAnError) {
  TempDir dir;
  const std::string file = dir.write("a.mp3", "x");
  std::ostringstream out, err;
  EXPECT_EQ(RunSongloomCli({"library", "--root", file}, out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "songloom-cli: not a folder: " + file + "\n");
}

// Without roots the local disks are scanned, as the window does.
TEST(LibraryCommandTest, WithoutRootsTheDisksAreScanned) {
  // The in-memory file system and a FakeMountTable let the disk scan run without touching the real
  // disks.
  platform::MemoryFileSystem fs;
  fs.addFile("/Music/a.mp3", Mp3Frames(MpegFrame{}, 10));
  fs.addFile("/usr/share/b.mp3", Mp3Frames(MpegFrame{}, 10));  // the system's
  fs.addFile("/root.m3u", "#EXTM3U\n");
  FakeMountTable mounts;
  std::ostringstream out, err;
  EXPECT_EQ(RunLibraryCommand({}, out, err, false, fs, mounts), 0);
  // /usr/share/b.mp3 is absent from the rows, and the total counts only a.mp3.
  EXPECT_EQ(out.str(), ListHeaderLine() +
                           "\na.mp3\tMP3\t3.98 KB\t00:00\t128 kbps\t\t\t\t\t\t/Music/a.mp3\n"
                           "root.m3u\tM3U\t0.01 KB\t\t\t\t\t\t\t\t/root.m3u\n"
                           "Total: 1 MP3s | 00:00 | 3.98 KB\n");
}

TEST(LibraryCommandTest, ExecutablePrintsTheLibrary) {
  TempDir dir;
  dir.write("music/a.mp3", Mp3Frames(MpegFrame{}, 10));
  const CliRun run = RunCliExecutable({"library", "--root", dir.file("music")}, true);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.output, ListHeaderLine() + "\na.mp3\tMP3\t3.98 KB\t00:00\t128 kbps\t\t\t\t\t\t" +
                            dir.file("music/a.mp3") + "\nTotal: 1 MP3s | 00:00 | 3.98 KB\n");
}

}  // namespace
