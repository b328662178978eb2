/*
 * Tests the playlist command, which reads an M3U or PLS file and prints each entry whose file
 * exists as "title|path", then a count of missing entries. It checks relative paths written with
 * backslashes, UTF-8 output for other encodings, an empty playlist, failures for a missing,
 * unreadable or oversized playlist, and the built executable.
 */
#include "cli/PlaylistCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "cli/SongloomCli.h"
#include "support/CliProcess.h"
#include "support/FaultyFileSystem.h"
#include "support/TempDir.h"
#include "tracks/PlaylistFile.h"

namespace {

TEST(PlaylistCommandTest, PrintsTheItemsThenTheMissingCount) {
  TempDir dir;
  const std::string a = dir.write("a.mp3", "a");
  const std::string b = dir.write("sub/b.mp3", "b");
  const std::string list =
      dir.write("list.m3u", "#EXTM3U\r\n#EXTINF: 60,Intro\r\na.mp3\r\ngone.mp3\r\nsub\\b.mp3\r\n");
  std::ostringstream out, err;
  EXPECT_EQ(RunSongloomCli({"playlist", list}, out, err), 0);
  // Only a.mp3 had an EXTINF title, so b.mp3 prints an empty title before the bar. "sub\b.mp3"
  // resolves to the file under sub, and gone.mp3 is only counted.
  EXPECT_EQ(out.str(), "Intro|" + a + "\n|" + b + "\nmissing: 1\n");
  EXPECT_EQ(err.str(), "");
}

// What is printed is UTF-8: a Windows-1252 line, and a file named in other bytes.
TEST(PlaylistCommandTest, PrintsUtf8WhateverThePlaylistAndNamesHold) {
  TempDir dir;
  dir.write("Bj\xF6rk.mp3", "a");
  const std::string list = dir.write("list.m3u", "#EXTINF:3,Caf\xE9\r\nBj\xF6rk.mp3\r\n");
  std::ostringstream out, err;
  EXPECT_EQ(RunSongloomCli({"playlist", list}, out, err), 0);
  EXPECT_EQ(out.str(), "Caf\xC3\xA9|" + dir.file("Bj\xC3\xB6rk.mp3") + "\nmissing: 0\n");
}

TEST(PlaylistCommandTest, PlaylistWithoutEntries) {
  TempDir dir;
  const std::string list = dir.write("empty.pls", "[playlist]\nNumberOfEntries=0\n");
  std::ostringstream out, err;
  EXPECT_EQ(RunPlaylistCommand(list, out, err), 0);
  EXPECT_EQ(out.str(), "missing: 0\n");
}

TEST(PlaylistCommandTest, MissingOrUnreadableFileFails) {
  TempDir dir;
  const std::string list = dir.write("list.m3u", "a.mp3\n");
  const std::string huge = dir.write("huge.m3u", "a.mp3\n");
  // The file is made one byte larger than kMaxPlaylistFileSize.
  std::filesystem::resize_file(huge, kMaxPlaylistFileSize + 1);  // sparse: no disk used
  FaultyFileSystem fs;
  fs.failRead = true;
  struct Case {
    std::string file;
    std::string message;
  };
  // Reads are set to fail in all three cases, yet the missing playlist gets the no-such-file line
  // and the oversized one its size message rather than the plain read error.
  for (const Case& c :
       {Case{dir.file("none.m3u"), "songloom-cli: no such file: " + dir.file("none.m3u") + "\n"},
        Case{list, "songloom-cli: Cannot read file \"" + list + "\".\n"},
        Case{huge, "songloom-cli: Cannot read file \"" + huge +
                       "\". The file is larger than 64 MB and is not a playlist.\n"}}) {
    std::ostringstream out, err;
    EXPECT_EQ(RunPlaylistCommand(c.file, out, err, fs), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), c.message);
  }
}

TEST(PlaylistCommandTest, ExecutableReadsAPlaylist) {
  TempDir dir;
  const std::string a = dir.write("a.mp3", "a");
  const std::string list = dir.write("list.pls", "[playlist]\r\nFile1=a.mp3\r\nTitle1=A\r\n");
  const CliRun run = RunCliExecutable({"playlist", list}, true);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.output, "A|" + a + "\nmissing: 0\n");
}

}  // namespace
