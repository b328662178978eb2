/*
 * Tests three text helpers. IsUtf8 accepts well-formed UTF-8 and rejects stray high bytes, cut-off
 * sequences, overlong forms and surrogates. Windows1252ToUtf8 maps each byte through the code
 * page. TextAsUtf8 and PathAsUtf8 convert only what is not already UTF-8, at different
 * granularity.
 */
#include "metadata/LegacyText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

TEST(LegacyTextTest, TellsUtf8) {
  // The empty string and an embedded NUL both count as valid. The s literals keep the NUL inside
  // the string's length.
  for (const std::string& valid :
       {""s, "abc"s, "a\0b"s, "Bj\xC3\xB6rk \xE2\x82\xAC \xF0\x9F\x8E\xB5"s})
    EXPECT_TRUE(IsUtf8(valid)) << valid;
  for (const std::string& invalid : {"Bj\xF6rk"s, "\x80"s, "\xC3"s, "\xE2\x82"s, "\xC0\xAF"s,
                                     "\xED\xA0\x80"s, "\xF4\x90\x80\x80"s})
    EXPECT_FALSE(IsUtf8(invalid)) << invalid;
}

TEST(LegacyTextTest, Windows1252IsLatin1WithItsOwnHighControls) {
  EXPECT_EQ(Windows1252ToUtf8("Caf\xE9 \xE6\xF8\xE5 \xFF"),
            "Caf\xC3\xA9 \xC3\xA6\xC3\xB8\xC3\xA5 \xC3\xBF");
  // The high control range maps to characters of two or three UTF-8 bytes, so the output is longer
  // than the input.
  EXPECT_EQ(Windows1252ToUtf8("\x80\x85\x8A\x91\x92\x93\x94\x96\x97\x99\x9F"),
            "\xE2\x82\xAC\xE2\x80\xA6\xC5\xA0\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D"
            "\xE2\x80\x93\xE2\x80\x94\xE2\x84\xA2\xC5\xB8");
  // The five bytes the code page leaves unassigned keep their number.
  EXPECT_EQ(Windows1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D");
  // The NUL passes through unchanged rather than ending the conversion.
  EXPECT_EQ(Windows1252ToUtf8("a\0b"s), "a\0b"s);
}

TEST(LegacyTextTest, TextAndPathsAsUtf8) {
  struct Case {
    std::string bytes;
    std::string text;  // TextAsUtf8
    std::string path;  // PathAsUtf8
  };
  // The fourth case shows how the two functions differ. TextAsUtf8 judges the whole string: it is
  // not UTF-8 as a whole, so every byte is converted and the UTF-8 folder gets encoded twice.
  // PathAsUtf8 judges each slash-separated part on its own.
  const std::vector<Case> cases = {
      {"/music/a.mp3", "/music/a.mp3", "/music/a.mp3"},
      {"/Caf\xC3\xA9/Bj\xC3\xB6rk.mp3", "/Caf\xC3\xA9/Bj\xC3\xB6rk.mp3",
       "/Caf\xC3\xA9/Bj\xC3\xB6rk.mp3"},
      {"Bj\xF6rk.mp3", "Bj\xC3\xB6rk.mp3", "Bj\xC3\xB6rk.mp3"},
      // Each part by itself: the UTF-8 folder stays as it is.
      {"/Caf\xC3\xA9/Bj\xF6rk/", "/Caf\xC3\x83\xC2\xA9/Bj\xC3\xB6rk/",
       "/Caf\xC3\xA9/Bj\xC3\xB6rk/"},
      {"a\x80", "a\xE2\x82\xAC", "a\xE2\x82\xAC"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextAsUtf8(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(PathAsUtf8(c.bytes), c.path) << c.bytes;
  }
}

}  // namespace
