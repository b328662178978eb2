/*
 * Tests the two steps that turn a command line into a start path. StartPathArgument picks the
 * first argument after the program name that is not an option, and "--" lets the next argument
 * start with "-". StartPathKindOf then classifies that path against a FileSystem as Folder,
 * Playlist, Mp3File or Other. The memory file system keeps these checks off the disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MemoryFileSystem.h"
#include "window/StartPath.h"

namespace {

TEST(StartPathTest, TheFirstArgumentThatIsNoOption) {
  using Args = std::vector<std::string>;
  struct Case {
    Args args;
    std::string path;
  };
  const std::vector<Case> cases = {
      {{"songloom"}, ""},
      {{"songloom", "/music"}, "/music"},
      {{"songloom", "--verbose", "/music", "/other"}, "/music"},
      {{"songloom", "--", "-odd name.m3u"}, "-odd name.m3u"},
      {{"songloom", "-x"}, ""},
      {{"songloom", "relative/folder"}, "relative/folder"},
  };
  // A lone option gives an empty path, and a relative path comes back unchanged, without being
  // resolved.
  for (const Case& c : cases) EXPECT_EQ(StartPathArgument(c.args), c.path) << c.path;
}

TEST(StartPathTest, WhatAPathNames) {
  platform::MemoryFileSystem fs;
  fs.addFolder("/music/Album");
  fs.addFile("/music/Album/01.mp3", "x");
  fs.addFile("/music/Album/SONG.MP3", "x");
  fs.addFile("/music/party.m3u", "#EXTM3U\r\n");
  fs.addFile("/music/radio.PLS", "[playlist]\r\n");
  fs.addFile("/music/other.m3u8", "#EXTM3U\r\n");
  fs.addFile("/music/notes.txt", "x");
  struct Case {
    std::string path;
    StartPathKind kind;
  };
  const std::vector<Case> cases = {
      {"/music/Album", StartPathKind::Folder},
      {"/music/party.m3u", StartPathKind::Playlist},
      {"/music/radio.PLS", StartPathKind::Playlist},
      {"/music/other.m3u8", StartPathKind::Playlist},
      {"/music/Album/01.mp3", StartPathKind::Mp3File},
      {"/music/Album/SONG.MP3", StartPathKind::Mp3File},
      {"/music/notes.txt", StartPathKind::Other},
      {"/music/gone.m3u", StartPathKind::Other},
      {"", StartPathKind::Other},
  };
  // Extensions match in any case, and .m3u8 counts as a playlist. A missing file, a text file and
  // an empty path all give Other.
  for (const Case& c : cases) EXPECT_EQ(StartPathKindOf(c.path, fs), c.kind) << c.path;
}

}  // namespace
