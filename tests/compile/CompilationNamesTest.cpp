/*
 * Checks the names a compilation derives: each copy's numbered file name, the folder's base name
 * from the playlist caption, the folder path, and a file named after its track. A copy's number is
 * padded with zeros to as many digits as the track count has, and only the source's last path
 * component follows it.
 */
#include "compile/CompilationNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CompilationNamesTest, TargetNamesArePaddedToTheDigitsOfTheCount) {
  struct Case {
    int row, count;
    std::string source, name;
  };
  // For example, row 7 of 1000 takes PrefixWidth(1000) = 4 digits, giving "0007 ". Dots in folder
  // names and in the file name are kept, since only the last component is used.
  const Case cases[] = {
      {1, 9, "/music/First.mp3", "1 First.mp3"},
      {9, 9, "/music/Last.mp3", "9 Last.mp3"},
      {1, 10, "/music/First.mp3", "01 First.mp3"},
      {10, 10, "/music/Last.mp3", "10 Last.mp3"},
      {1, 12, "/a/b/c/First.mp3", "01 First.mp3"},
      {1, 150, "/music/First.mp3", "001 First.mp3"},
      {99, 150, "/music/x.mp3", "099 x.mp3"},
      {150, 150, "/music/Last.mp3", "150 Last.mp3"},
      {1, 1, "/music/Only One.MP3", "1 Only One.MP3"},
      {7, 1000, "relative.mp3", "0007 relative.mp3"},
      {2, 3, "/mus.ic/track.name.mp3", "2 track.name.mp3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TargetName(c.row, c.count, c.source), c.name) << c.row << " of " << c.count;
}

TEST(CompilationNamesTest, PrefixWidthIsTheNumberOfDigits) {
  // The width is the number of decimal digits in the count, so 99 tracks need 2 and 100 need 3.
  const std::pair<int, int> cases[] = {{1, 1},   {9, 1},   {10, 2},  {99, 2},
                                       {100, 3}, {150, 3}, {1000, 4}};
  for (const auto& [count, width] : cases) EXPECT_EQ(PrefixWidth(count), width) << count;
}

// The caption's name, with the separator replaced: a playlist file's name without folder and
// extension, a typed name whole.
TEST(CompilationNamesTest, BaseNameFollowsThePlaylistCaption) {
  // A file's name loses its folder and only its last extension, so "Mix.2024.m3u" keeps
  // "Mix.2024", and a name without an extension stays whole. An empty typed name falls back to
  // "Untitled", and "/" becomes "_" while other punctuation stays.
  const std::pair<PlaylistName, std::string> cases[] = {
      {PlaylistName(), "Untitled"},
      {PlaylistName::OfFile("/x/Road Trip.m3u"), "Road Trip"},
      {PlaylistName::OfFile("/x/lists.d/party"), "party"},
      {PlaylistName::OfFile("Mix.2024.m3u"), "Mix.2024"},
      {PlaylistName::Typed("My Mix"), "My Mix"},
      {PlaylistName::Typed("Summer Road Trip Vol. 2"), "Summer Road Trip Vol. 2"},
      {PlaylistName::Typed("Road Trip: Summer/2024 | Vol. 1"), "Road Trip: Summer_2024 | Vol. 1"},
      {PlaylistName::Typed(""), "Untitled"},
  };
  for (const auto& [name, base] : cases) EXPECT_EQ(CompilationBaseName(name), base) << name.text();
}

TEST(CompilationNamesTest, FolderPathHasOneSeparator) {
  // A trailing separator on the parent is not doubled, and the root gives "/Untitled".
  EXPECT_EQ(CompilationFolderPath("/media/stick", "Untitled"), "/media/stick/Untitled");
  EXPECT_EQ(CompilationFolderPath("/media/stick/", "Untitled"), "/media/stick/Untitled");
  EXPECT_EQ(CompilationFolderPath("/", "Untitled"), "/Untitled");
}

}  // namespace

namespace {

// The track name with the source's extension; "/" and control characters cannot stand in one
// file name on one line; without a name, the file's own.
TEST(CompilationNamesTest, TrackNamedFilesTakeTheNameAndTheSourcesExtension) {
  struct Case {
    std::string name, source, expected;
  };
  // A blank-only name counts as none, so the source's file name is used. A source with no
  // extension adds nothing, and a source named only ".mp3" gives ".mp3" as the extension. CR, LF
  // and DEL each become one "_".
  const Case cases[] = {
      {"Björk - Pluto", "/music/05 Pluto.mp3", "Björk - Pluto.mp3"},
      {"AC/DC - T.N.T.", "/music/tnt.MP3", "AC_DC - T.N.T..MP3"},
      {"Two\r\nLines\x7f", "/m/a.mp3", "Two__Lines_.mp3"},
      {"", "/music/05 Pluto.mp3", "05 Pluto.mp3"},
      {"  ", "/music/05 Pluto.mp3", "05 Pluto.mp3"},
      {"No Extension", "/music/track", "No Extension"},
      {"Hidden", "/music/.mp3", "Hidden.mp3"},
  };
  for (const Case& c : cases) {
    // Only source and name are set; the rest of the track stays default.
    CompilationTrack track;
    track.source = c.source;
    track.name = c.name;
    EXPECT_EQ(TrackNamedFile(track), c.expected) << c.name;
  }
}

}  // namespace
