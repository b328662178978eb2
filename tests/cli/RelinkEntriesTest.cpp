/*
 * Checks ReadRelinkEntries, which reads an M3U playlist through the given file system. It returns
 * the file entries with their EXTINF names, their paths resolved against the playlist's folder and
 * a missing flag, or nothing plus an error text. CountingFileSystem wraps the memory file system
 * to count its looks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/RelinkEntries.h"
#include "platform/MemoryFileSystem.h"
#include "support/CountingFileSystem.h"

namespace {

// Every file entry in its place with its name, the missing ones marked; the playlist is read once.
TEST(RelinkEntriesTest, EveryFileEntryComesInOrderFromOneRead) {
  platform::MemoryFileSystem memory;
  memory.addFile("/music/here.mp3", "x");
  memory.addFile("/lists/list.m3u",
                 "#EXTM3U\n"
                 "#EXTINF:1,Ann - Gone\n/gone/one.mp3\n"
                 "#EXTINF:1,Here\n/music/here.mp3\n"
                 "http://radio.example/stream.mp3\n"
                 "../gone/two.mp3\n");
  CountingFileSystem fs(memory);
  std::string error;
  // The stream URL is not a file entry, so four entries yield three. The relative one is joined to
  // /lists/ as written, with no ".." folded, and an entry without EXTINF gets an empty name.
  const auto entries = ReadRelinkEntries("/lists/list.m3u", fs, error);
  ASSERT_TRUE(entries) << error;
  EXPECT_EQ(fs.looks, 1);
  ASSERT_EQ(entries->size(), 3u);
  const std::vector<RelinkEntry> expected = {{"Ann - Gone", "/gone/one.mp3", true},
                                             {"Here", "/music/here.mp3", false},
                                             {"", "/lists/../gone/two.mp3", true}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ((*entries)[i].name, expected[i].name) << i;
    EXPECT_EQ((*entries)[i].path, expected[i].path) << i;
    EXPECT_EQ((*entries)[i].missing, expected[i].missing) << i;
  }
}

TEST(RelinkEntriesTest, AnUnreadablePlaylistIsAnError) {
  platform::MemoryFileSystem fs;
  // Three NUL bytes are not a playlist the reader accepts, so it must return nothing and set an
  // error text.
  fs.addFile("/lists/list.m3u", std::string(3, '\0'));
  std::string error;
  EXPECT_FALSE(ReadRelinkEntries("/lists/list.m3u", fs, error));
  EXPECT_NE(error, "");
}

}  // namespace
