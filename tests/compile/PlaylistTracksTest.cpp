/*
 * Checks that PlaylistTracks builds the compilation's tracks from the playlist grid's rows alone,
 * taking each name, size and duration from its row. It also checks that a row whose name was
 * cleared is still named.
 */
#include "compile/PlaylistTracks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tracks/PlaylistFixture.h"
#include "tracks/TrackColumns.h"

namespace {

using PlaylistTracksTest = PlaylistFixture;

TEST_F(PlaylistTracksTest, EachRowGivesItsNameSizeAndTimeWithoutReadingFiles) {
  // An empty playlist still has one blank row, which gives no track.
  EXPECT_TRUE(PlaylistTracks(tables).empty());  // the blank row of the empty playlist
  const std::vector<std::string> paths = FillTracks({1, 2.5});
  const std::string other = dir.write("notes.wav", std::string(1234, 'x'));
  Fill({{"Typed name", paths[0]}, {"", other}});
  // Any read from here on fails, so the values below must come from the rows.
  fs.failOpenRead = true;  // nothing may be read again

  const std::vector<CompilationTrack> tracks = PlaylistTracks(tables);
  ASSERT_EQ(tracks.size(), 4u);
  struct Expected {
    std::string source, name;
    std::int64_t size, durationMs;
  };
  // The fixture's tracks take 16,000 bytes a second, so 1 s is 16,000 bytes and 2.5 s is 40,000.
  // The WAV row has no duration and is named after its file.
  const Expected expected[] = {
      {paths[0], "1", 16'000, 1'000},
      {paths[1], "2", 40'000, 2'500},
      {paths[0], "Typed name", 16'000, 1'000},
      {other, "notes.wav", 1234, 0},
  };
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    EXPECT_EQ(tracks[i].source, expected[i].source) << i;
    EXPECT_EQ(tracks[i].name, expected[i].name) << i;
    EXPECT_EQ(tracks[i].size, expected[i].size) << i;
    EXPECT_EQ(tracks[i].durationMs, expected[i].durationMs) << i;
  }
}

// A name typed away: the lists beside the copies name the track after its file.
TEST_F(PlaylistTracksTest, ARowWithoutANameIsNamedAfterItsFile) {
  FillTracks({1});
  editor.grdPlaylistCellValidate(1, kPlaylistTrackNameColumn, "");
  const std::vector<CompilationTrack> tracks = PlaylistTracks(tables);
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_EQ(tracks[0].name, "1");
}

}  // namespace
