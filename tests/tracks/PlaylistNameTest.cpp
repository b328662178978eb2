/*
 * Checks how a PlaylistName made from a file path or from typed text is shown, offered for
 * editing, proposed as a file name and compared.
 */
#include "tracks/PlaylistName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// How each kind of name is shown, offered for editing and proposed as a file name.
TEST(PlaylistNameTest, AFilesPathAndATypedNameAreShownTheirOwnWay) {
  struct Case {
    PlaylistName name;
    std::string shown, editable, proposed;
  };
  // A file's name is shown without its folder and its ".m3u", and proposed as its own path. A
  // typed name gets ".m3u" unless it already ends so in any case, and "/" becomes "_". An empty
  // typed name shows as "Untitled".
  const Case cases[] = {
      {PlaylistName(), "Untitled", "", ""},
      {PlaylistName::OfFile("/lists/Road Trip.m3u"), "Road Trip", "Road Trip",
       "/lists/Road Trip.m3u"},
      {PlaylistName::OfFile("/lists/Vol. 2.m3u"), "Vol. 2", "Vol. 2", "/lists/Vol. 2.m3u"},
      {PlaylistName::Typed("Summer Road Trip Vol. 2"), "Summer Road Trip Vol. 2",
       "Summer Road Trip Vol. 2", "Summer Road Trip Vol. 2.m3u"},
      {PlaylistName::Typed("Road Trip: Summer/2024 | Vol. 1"), "Road Trip: Summer/2024 | Vol. 1",
       "Road Trip: Summer/2024 | Vol. 1", "Road Trip: Summer_2024 | Vol. 1.m3u"},
      {PlaylistName::Typed("Mix.M3U"), "Mix.M3U", "Mix.M3U", "Mix.M3U"},
      {PlaylistName::Typed(""), "Untitled", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.text());
    EXPECT_EQ(c.name.shown(), c.shown);
    EXPECT_EQ(c.name.editable(), c.editable);
    EXPECT_EQ(c.name.proposedFileName(), c.proposed);
  }
}

// Whether the name was typed is part of equality, so the same text made both ways differs.
TEST(PlaylistNameTest, TheSameTextTypedOrAsAPathIsNotTheSameName) {
  EXPECT_NE(PlaylistName::Typed("a.m3u"), PlaylistName::OfFile("a.m3u"));
  EXPECT_EQ(PlaylistName::Typed("a"), PlaylistName::Typed("a"));
  EXPECT_TRUE(PlaylistName::Typed("a").typed());
  EXPECT_FALSE(PlaylistName::OfFile("a").typed());
}

}  // namespace
