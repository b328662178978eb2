/*
 * Runs tables of input lines through the three helpers that read playlist keys: ExtInfName,
 * ParsePlsLine and StartsWithKey, and compares each result with the expected one.
 */
#include "tracks/PlaylistKeys.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// The name starts after the first comma outside double quotes. Commas inside attribute quotes are
// skipped, quotes after the comma are kept, an unclosed quote lets the first comma count, text
// with no comma is all name, and a trailing comma gives an empty name.
TEST(PlaylistKeysTest, ExtInfNameFollowsTheFirstCommaOutsideQuotes) {
  struct Case {
    std::string info;  // what follows "#EXTINF:"
    std::string name;
  };
  const std::vector<Case> cases = {
      {" 215,Artist - Title", "Artist - Title"},
      {"215,A, B", "A, B"},
      {"-1 tvg-name=\"A, B\" group-title=\"G\",Artist - Title", "Artist - Title"},
      {"-1 a=\"x,y\" b=\"1,2\",\"Quoted, name\"", "\"Quoted, name\""},
      {"5,Say \"hi, there\"", "Say \"hi, there\""},
      {"-1 tvg-name=\"A,B", "B"},  // a quote left open: the first comma
      {"Just a name", "Just a name"},
      {"", ""},
      {"1,", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ExtInfName(c.info), c.name) << c.info;
}

// Key letters may be in any case, and the number is the digits up to '=', with leading zeros
// allowed (FILE007 gives 7) and too many digits capped at the uint64 maximum. The value is
// everything after the first '='. Lines with no digits, junk after the digits, no '=', other keys
// or extra letters are rejected.
TEST(PlaylistKeysTest, PlsLinesOfNumberedEntries) {
  using Key = PlsLine::Key;
  struct Case {
    std::string line;
    bool isPls;
    Key key = Key::File;
    std::uint64_t number = 0;
    std::string value;
  };
  const std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
  const std::vector<Case> cases = {
      {"File1=a.mp3", true, Key::File, 1, "a.mp3"},
      {"file10=C:\\x=y.mp3", true, Key::File, 10, "C:\\x=y.mp3"},
      {"FILE007=", true, Key::File, 7, ""},
      {"Title2=Two = 2", true, Key::Title, 2, "Two = 2"},
      {"TITLE99999999999999999999999=x", true, Key::Title, kLargest, "x"},
      {"File=1.mp3", false, Key::File, 0, ""},
      {"File1a=x", false, Key::File, 0, ""},
      {"File1", false, Key::File, 0, ""},
      {"Length1=200", false, Key::File, 0, ""},
      {"NumberOfEntries=2", false, Key::File, 0, ""},
      {"./File1=a.mp3", false, Key::File, 0, ""},
      {"Files2=x", false, Key::File, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<PlsLine> line = ParsePlsLine(c.line);
    // ASSERT_EQ ends the whole test at the first wrong case, so later cases are not checked.
    ASSERT_EQ(line.has_value(), c.isPls);
    if (!line) continue;
    EXPECT_EQ(line->key, c.key);
    EXPECT_EQ(line->number, c.number);
    EXPECT_EQ(line->value, c.value);
  }
}

// The match ignores case but needs the line to be at least as long as the key, and every byte to
// match, the colon included.
TEST(PlaylistKeysTest, KeysInAnyCaseOfTheirLetters) {
  EXPECT_TRUE(StartsWithKey("FiLe:x", "file:"));
  EXPECT_FALSE(StartsWithKey("file\x1A", "file:"));
  EXPECT_FALSE(StartsWithKey("fil", "file"));
}

}  // namespace
