#include "tracks/PlaylistEntries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MemoryFileSystem.h"

namespace {

using Strings = std::vector<std::string>;
using Entries = std::vector<PlaylistEntry>;

class PlaylistEntriesTest : public ::testing::Test {
 protected:
  PlaylistEntriesTest() {
    fs_.addFolder("/pl");
    for (const char* name : {"/pl/a.mp3", "/pl/b.mp3", "/pl/c.mp3", "/pl/Bj\xF6rk.mp3",
                             "/pl/Bj\xC3\xB6rk.mp3", "/pl/\xC3\xA9.mp3"})
      fs_.addFile(name, "x");
  }

  // Each line given as its bytes and its text.
  PlaylistEntries Read(const std::vector<PlaylistLine>& lines) {
    PlaylistParser parser;
    for (const PlaylistLine& line : lines) parser.line(line);
    return ResolvePlaylistEntries(parser.finish(), playlist_, fs_);
  }

  static PlaylistLine Line(std::string_view text) { return {text, text}; }

  platform::MemoryFileSystem fs_;
  std::string playlist_ = "/pl/list.pls";
};

// A line read as Windows-1252 names the file of its own bytes first, then the file of its text.
TEST_F(PlaylistEntriesTest, BytesFirstThenText) {
  const PlaylistEntries entries =
      Read({{"Bj\xF6rk.mp3", "Bj\xC3\xB6rk.mp3"}, {"\xE9.mp3", "\xC3\xA9.mp3"}});
  EXPECT_EQ(entries.items, (Entries{{"", "/pl/Bj\xF6rk.mp3"}, {"", "/pl/\xC3\xA9.mp3"}}));
}

// PLS entries take the places PLS entries took, in the order of their numbers; lines of an M3U
// among them stay where they were.
TEST_F(PlaylistEntriesTest, PlsEntriesByNumberAmongOtherLines) {
  const PlaylistEntries entries =
      Read({Line("File3=c.mp3"), Line("#EXTINF:1,M3U"), Line("b.mp3"), Line("Title3=Three"),
            Line("File1=a.mp3"), Line("File2=gone.mp3"), Line("Title1=One|1")});
  EXPECT_EQ(entries.items,
            (Entries{{"One|1", "/pl/a.mp3"}, {"M3U", "/pl/b.mp3"}, {"Three", "/pl/c.mp3"}}));
  EXPECT_EQ(entries.missingFiles, Strings{"/pl/gone.mp3"});
}

// A file address is read as one only: a name with "=" is not cut at it, and web addresses are
// counted apart from missing files.
TEST_F(PlaylistEntriesTest, AddressesAreNotReadTheLenientWay) {
  const PlaylistEntries entries = Read(
      {Line("file:///elsewhere/x=a.mp3"), Line("http://radio/x"), Line("File1=ftp://f/a.mp3")});
  EXPECT_EQ(entries.items, Entries{});
  EXPECT_EQ(entries.missingFiles, Strings{"/elsewhere/x=a.mp3"});
  EXPECT_EQ(entries.webAddresses, 2);
}

}  // namespace
