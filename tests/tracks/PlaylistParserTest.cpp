#include "tracks/PlaylistParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Taken {
  std::string line;
  std::string name;
  bool operator==(const Taken&) const = default;
};

std::vector<Taken> Parse(const std::vector<PlaylistLine>& lines) {
  PlaylistParser parser;
  for (const PlaylistLine& line : lines) parser.line(line);
  std::vector<Taken> taken;
  for (const RawPlaylistEntry& entry : parser.finish())
    taken.push_back({std::string(entry.utf8()), entry.name});
  return taken;
}

PlaylistLine Line(std::string_view text) { return {text, text}; }

// The lines of an entry are kept as the file holds them, the name with them; nothing is looked
// for on disk, so missing files and web addresses are entries too.
TEST(PlaylistParserTest, EntriesKeepTheirLinesAndNames) {
  const std::vector<Taken> taken =
      Parse({Line("#EXTM3U"), Line("#EXTINF:1,AC|DC - Thrill"), Line("C:\\gone|x.MP3"),
             Line("notes.txt"), Line("http://radio/live"), Line("#EXTINF:2,Unused"),
             Line("#EXTINF:3,Last"), Line("File9=z.mp3")});
  EXPECT_EQ(taken, (std::vector<Taken>{{"C:\\gone|x.MP3", "AC|DC - Thrill"},
                                       {"http://radio/live", ""},
                                       {"File9=z.mp3", "Last"}}));
}

// PLS entries take the places PLS entries took, in the order of their numbers, each with its
// title wherever that stands; lines of an M3U among them stay where they were.
TEST(PlaylistParserTest, PlsEntriesByNumberWithTheirTitles) {
  const std::vector<Taken> taken =
      Parse({Line("File3=c.mp3"), Line("#EXTINF:1,M3U"), Line("b.mp3"), Line("Title3=Three"),
             Line("#EXTINF:1,Before"), Line("File1=a.mp3"), Line("File2=d.mp3"),
             Line("Title1=One")});
  EXPECT_EQ(taken, (std::vector<Taken>{{"File1=a.mp3", "One"},
                                       {"b.mp3", "M3U"},
                                       {"File2=d.mp3", ""},
                                       {"File3=c.mp3", "Three"}}));
}

// A line read as another encoding keeps its bytes beside its text.
TEST(PlaylistParserTest, BytesAndTextOfALine) {
  PlaylistParser parser;
  parser.line({"Bj\xF6rk.mp3", "Bj\xC3\xB6rk.mp3"});
  parser.line(Line("a.mp3"));
  const std::vector<RawPlaylistEntry> entries = parser.finish();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].bytes, "Bj\xF6rk.mp3");
  EXPECT_EQ(entries[0].text, "Bj\xC3\xB6rk.mp3");
  EXPECT_EQ(entries[1].bytes, "a.mp3");
  EXPECT_EQ(entries[1].text, "");
  EXPECT_EQ(entries[1].utf8(), "a.mp3");
}

}  // namespace
