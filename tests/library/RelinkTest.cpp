/*
 * Tests RelinkIndex, which looks among library rows for the file that a missing track has become.
 * It matches by file name, in any case, and size first, then by artist, title and duration. It
 * reports Relinked with a path, Ambiguous when more than one row fits, or NotFound. It also checks
 * how SplitTrackName splits a track name into artist and title.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/Relink.h"

namespace {

// Fills both size fields with the same value; the cases use only the path, the size and these
// tags.
StoredTrack Row(const std::string& path, std::int64_t size, const std::string& artist,
                const std::string& title, double duration) {
  StoredTrack row;
  row.path = path;
  row.size = size;
  row.info.size = size;
  row.info.artist = artist;
  row.info.title = title;
  row.info.duration = duration;
  return row;
}

// twice.mp3 and TWICE.MP3 tie on name and size; live and live2 tie on artist and title in any
// case, 1.5 s apart; renamed.mp3 can be reached only by its tags.
const std::vector<StoredTrack> kRows = {
    Row("/new/Song.mp3", 1000, "Ann", "Song", 200.0),
    Row("/new/twice.mp3", 500, "", "", 0),
    Row("/other/TWICE.MP3", 500, "", "", 0),
    Row("/new/renamed.mp3", 700, "Bob", "Walk", 180.0),
    Row("/new/live.mp3", 800, "Cid", "Live", 100.0),
    Row("/other/live2.mp3", 801, "cid", "LIVE", 101.5),
    Row("/old/gone.mp3", 900, "Dee", "Gone", 50.0),  // the missing file's own, stale row
    Row("/new/björk.mp3", 300, "", "", 0),
};

// -1 for the size and -1.0 for the duration stand for not known, as the case names say.
MissingTrack Missing(const std::string& path, std::int64_t size = -1,
                     const std::string& artist = "", const std::string& title = "",
                     double duration = -1.0) {
  return {path, size, artist, title, duration};
}

struct Case {
  const char* what;
  MissingTrack missing;
  RelinkOutcome outcome;
  std::string path;
};

TEST(RelinkTest, MissingFilesAreFoundByNameAndSizeThenByArtistAndTitle) {
  using enum RelinkOutcome;
  // Durations: 181.9 is 1.9 s from 180 and fits, while 182.1 is 2.1 s off and does not; 99.0 is 1
  // s from live.mp3's 100 but 2.5 s from live2's 101.5, so only one row fits.
  const std::vector<Case> cases = {
      {"name and size, any case", Missing("/old/song.MP3", 1000), Relinked, "/new/Song.mp3"},
      {"name, size not known", Missing("/old/Song.mp3"), Relinked, "/new/Song.mp3"},
      {"name, other size, no tags", Missing("/old/Song.mp3", 999), NotFound, ""},
      {"name, other size, then the tags", Missing("/old/Song.mp3", 999, "ann", "SONG", 201.0),
       Relinked, "/new/Song.mp3"},
      {"name and size twice", Missing("/old/twice.mp3", 500), Ambiguous, ""},
      {"artist and title within 2 s", Missing("/old/walk.mp3", 1, "Bob", "Walk", 181.9), Relinked,
       "/new/renamed.mp3"},
      {"artist and title, 2.1 s off", Missing("/old/walk.mp3", 1, "Bob", "Walk", 182.1), NotFound,
       ""},
      {"artist and title, no time", Missing("/old/walk.mp3", -1, "Bob", "Walk"), Relinked,
       "/new/renamed.mp3"},
      {"artist and title twice", Missing("/old/x.mp3", -1, "Cid", "Live", 100.5), Ambiguous, ""},
      {"artist and title, one in time", Missing("/old/x.mp3", -1, "Cid", "Live", 99.0), Relinked,
       "/new/live.mp3"},
      {"its own row is no candidate", Missing("/old/gone.mp3", 900, "Dee", "Gone", 50.0), NotFound,
       ""},
      {"nothing alike", Missing("/old/none.mp3", 1, "Eve", "None", 1.0), NotFound, ""},
      {"a name beyond ASCII, any case", Missing("/old/BJÖRK.mp3", 300), Relinked, "/new/björk.mp3"},
  };
  const RelinkIndex index(kRows);
  for (const Case& c : cases) {
    const RelinkMatch match = index.find(c.missing);
    EXPECT_EQ(match.outcome, c.outcome) << c.what;
    EXPECT_EQ(match.path, c.path) << c.what;
  }
  // An Ambiguous result also counts the rows that fit.
  EXPECT_EQ(index.find(Missing("/old/twice.mp3", 500)).candidates, 2u);
}

TEST(RelinkTest, ATrackNameSplitsIntoArtistAndTitle) {
  std::string artist, title;
  // The split is at the first ' - ', and the rest, dashes and all, is the title; a name with no '
  // - ' leaves both empty.
  SplitTrackName("AC|DC - Thrill - Live", artist, title);
  EXPECT_EQ(artist, "AC|DC");
  EXPECT_EQ(title, "Thrill - Live");
  SplitTrackName("Untitled", artist, title);
  EXPECT_EQ(artist, "");
  EXPECT_EQ(title, "");
}

}  // namespace
