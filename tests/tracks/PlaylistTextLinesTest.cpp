/*
 * Feeds byte strings to PlaylistTextLines in pieces of several sizes and collects the bytes and
 * the text of each line it reports. The cases cover line endings, byte order marks, UTF-16 in both
 * byte orders, characters split across pieces, zero characters, an M3U8 reader that only accepts
 * UTF-8, and the line length limit.
 */
#include "tracks/PlaylistTextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/Utf16Text.h"
#include "tracks/PlaylistFile.h"

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::pair<std::string, std::string>>;  // bytes, text

// The lines of bytes fed in pieces of `piece` bytes.
Lines LinesOf(const std::string& bytes, std::size_t piece, bool utf8Only = false,
              bool* heldZero = nullptr) {
  // finish must follow the last feed, or a final line without an ending, such as "d" or "z", would
  // not be reported.
  Lines lines;
  PlaylistTextLines reader(utf8Only, [&lines](const PlaylistLine& line) {
    lines.emplace_back(std::string(line.bytes), std::string(line.text));
  });
  // The last piece may be shorter: for example, 10 bytes in pieces of 3 go in as 3, 3, 3 and 1.
  for (std::size_t at = 0; at < bytes.size(); at += piece) reader.feed(bytes.substr(at, piece));
  reader.finish();
  if (heldZero) *heldZero = reader.heldZero();
  return lines;
}

TEST(PlaylistTextLinesTest, EncodingsInPiecesOfAnySize) {
  struct Case {
    const char* what;
    std::string bytes;
    Lines lines;
  };
  const std::string music = "\xF0\x9F\x8E\xB5";  // outside the first plane: two UTF-16 units
  const std::string bom = "\xEF\xBB\xBF";
  const std::string bad = "\xEF\xBF\xBD";                  // U+FFFD
  const std::string high = "\x3D\xD8", low = "\x00\xDE"s;  // UTF-16LE halves of a pair
  // "\r\n", "\r" and "\n" each end one line, and an empty line between two endings is kept. A
  // final "\n" adds no empty line, and a byte order mark counts only at the very start.
  const std::vector<Case> cases = {
      {"UTF-8",
       "a\r\nB\xC3\xB6\rc\n\nd",
       {{"a", "a"}, {"B\xC3\xB6", "B\xC3\xB6"}, {"c", "c"}, {"", ""}, {"d", "d"}}},
      {"UTF-8 mark dropped", bom + "a\n", {{"a", "a"}}},
      {"a mark later is text", "a\n" + bom + "b\n", {{"a", "a"}, {bom + "b", bom + "b"}}},
      {"Windows-1252 line by line",
       "Bj\xF6rk\nBj\xC3\xB6rk\n",
       {{"Bj\xF6rk", "Bj\xC3\xB6rk"}, {"Bj\xC3\xB6rk", "Bj\xC3\xB6rk"}}},
      {"UTF-16LE",
       "\xFF\xFE" + Utf16Text("x" + music + "\r\n\xC3\xA9", false),
       {{"x" + music, "x" + music}, {"\xC3\xA9", "\xC3\xA9"}}},
      {"UTF-16BE", "\xFE\xFF" + Utf16Text("a\nb", true), {{"a", "a"}, {"b", "b"}}},
      {"UTF-16 lone halves and an odd last byte",
       "\xFF\xFE" + high + "a\0"s + low + "b\0"s + high + "c",
       {{bad + "a" + bad + "b" + bad, bad + "a" + bad + "b" + bad}}},
      {"short files", "a", {{"a", "a"}}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) {
    // Pieces of 1 split every multibyte character and surrogate pair, while pieces of 1000 hold
    // the whole input.
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{1000}}) {
      SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(piece));
      EXPECT_EQ(LinesOf(c.bytes, piece), c.lines);
    }
  }
}

TEST(PlaylistTextLinesTest, AnM3u8FileIsUtf8Only) {
  // A byte that is not valid UTF-8 stays in the bytes but becomes the replacement character in the
  // text.
  EXPECT_EQ(LinesOf("Caf\xE9\n", 7, true), (Lines{{"Caf\xE9", "Caf\xEF\xBF\xBD"}}));
}

TEST(PlaylistTextLinesTest, ZeroCharactersAreNoted) {
  // heldZero starts true, so the first check shows that LinesOf actually wrote false.
  bool heldZero = true;
  LinesOf("a\nb\n", 4, false, &heldZero);
  EXPECT_FALSE(heldZero);
  LinesOf("a\0b\n"s, 4, false, &heldZero);
  EXPECT_TRUE(heldZero);
  // A zero character counts in UTF-16 too, where it takes two bytes.
  LinesOf("\xFF\xFE" + Utf16Text("a"s + '\0', false), 4, false, &heldZero);
  EXPECT_TRUE(heldZero);
}

TEST(PlaylistTextLinesTest, LinesOverTheLimitAreSkipped) {
  const std::string atLimit(kMaxPlaylistLine, 'x');
  // A line of exactly kMaxPlaylistLine bytes is kept, one byte longer is skipped whole, and the
  // following line is read as usual.
  const Lines lines = LinesOf(atLimit + "\n" + atLimit + "y\nz", 4096);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].first, atLimit);
  EXPECT_EQ(lines[1].first, "z");
}

}  // namespace
