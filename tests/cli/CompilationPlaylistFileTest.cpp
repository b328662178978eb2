#include "cli/CompilationPlaylistFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "compile/PlaylistTracks.h"
#include "tracks/PlaylistFixture.h"

namespace {

using CompilationPlaylistFileTest = PlaylistFixture;

// The command line makes the same tracks of a playlist file as the window makes of its rows
// once the file is opened: names given and derived, sizes, playing times, "|" in names kept.
TEST_F(CompilationPlaylistFileTest, TracksAreTheWindowsTracksOfTheSameFile) {
  Track("one", 2);
  Track("two", 1.5);
  dir.write("notes.mp3.txt", std::string(1234, 'x'));
  const std::string list = dir.write(
      "Mix.m3u", "#EXTINF:2,AC|DC - Thrill\r\none.mp3\r\ntwo.mp3\r\nnotes.mp3.txt\r\ngone.mp3\r\n");
  std::ostringstream err;
  const std::optional<CompilationPlaylist> playlist = ReadCompilationPlaylist(list, err, fs);
  ASSERT_TRUE(playlist);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(playlist->name, PlaylistName::OfFile(list));
  EXPECT_EQ(playlist->missing, 1);
  EXPECT_EQ(playlist->missingFiles, std::vector<std::string>{dir.file("gone.mp3")});

  ASSERT_TRUE(document.OpenPlaylist(list));
  const std::vector<CompilationTrack> windows = PlaylistTracks(tables);
  ASSERT_EQ(windows.size(), 3u);
  EXPECT_EQ(windows[0].name, "AC|DC - Thrill");
  EXPECT_EQ(windows[1].name, "two");
  EXPECT_EQ(windows[2].size, 1234);
  EXPECT_EQ(playlist->tracks, windows);
}

}  // namespace
