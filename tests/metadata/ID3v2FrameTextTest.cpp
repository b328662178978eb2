/*
 * Checks the decoders that turn a kept frame payload into UTF-8 text for plain texts, track
 * numbers, genres, comments and links. The Kept helper builds the FrameText each decoder takes, so
 * every case also passes through the clipping to kFrameTextBytes. Each test feeds raw payload
 * bytes, including odd encodings and cut or malformed layouts, and compares the decoded string.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "metadata/ID3v2FrameText.h"

namespace {

using namespace std::string_literals;

// The kept part of a payload, as the loader keeps it.
FrameText Kept(const std::string& payload) {
  FrameText frame;
  frame.present = true;
  // Longer payloads are clipped to the fixed buffer, and cut records that bytes were lost.
  frame.length = std::min(payload.size(), kFrameTextBytes);
  frame.cut = payload.size() > kFrameTextBytes;
  std::copy_n(payload.begin(), frame.length, frame.bytes.begin());
  return frame;
}

struct Case {
  std::string payload;
  std::string expected;
};

TEST(ID3v2FrameText, TextsAreDecodedAndTrimmed) {
  // The first byte picks the encoding: 0 is Latin-1 converted to UTF-8 (E9 becomes C3 A9), 1 is
  // UTF-16 with either byte-order mark, 2 is UTF-16 big-endian without one, and 3 is UTF-8. Spaces
  // and trailing zeros are trimmed, and an inner zero between values becomes a slash. A first byte
  // above 3 means the whole payload is text.
  const std::vector<Case> cases = {
      {"\0Title"s, "Title"},
      {"\0  Title \0\0"s, "Title"},
      {"\0pi\0man"s, "pi/man"s},  // two values, as version 2.4 writes them
      {"\0Caf\xE9"s, "Caf\xC3\xA9"},
      {"\x01\xFF\xFEH\0i\0\0\0"s, "Hi"},
      {"\x01\xFE\xFF\0H\0i"s, "Hi"},
      {"\x02\0H\0i"s, "Hi"},
      {"\x03h\xC3\xA4st\0"s, "h\xC3\xA4st"},
      {"Title"s, "Title"},  // no encoding byte: the payload is the text
      {""s, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TextOfFrame(Kept(c.payload)), c.expected) << c.payload;
}

TEST(ID3v2FrameText, TrackIsTheNumberBeforeTheSlash) {
  // The value wraps to one byte, so 300 gives 44 and -1 gives 255. Non-digits, a space before the
  // slash, an empty part before it or a number too long give 0, while surrounding spaces and a
  // plus sign are accepted.
  const std::vector<std::pair<std::string, int>> cases = {
      {"5/12", 5}, {"05", 5},    {"300", 44}, {"A1", 0},          {"", 0}, {" 7 ", 7}, {"-1", 255},
      {"+3", 3},   {"5 /12", 0}, {"/3", 0},   {"99999999999", 0},
  };
  for (const auto& [text, track] : cases) {
    EXPECT_EQ(TrackOfFrame(Kept("\0"s + text)), track) << text;
  }
  // The same rule holds under UTF-16: the digits 0 and 3 after an FF FE mark give 3.
  EXPECT_EQ(TrackOfFrame(Kept("\x01\xFF\xFE"
                              "0\0"
                              "3\0"s)),
            3);
}

// The rules themselves are GenreDisplayText's; here, that the frame's text reaches them.
TEST(ID3v2FrameText, GenreIsWhatItsReferencesAndTextStandFor) {
  // A reference alone becomes its name, and text after references wins while keeping its own
  // leading space. A zero-separated second value is joined with a slash, so 13 and Rock give
  // Pop/Rock.
  const std::vector<Case> cases = {
      {"(17)Rock", "Rock"},   {"(17)", "Rock"},     {"Rock", "Rock"},
      {"(17) Rock", " Rock"}, {"(1)(2)Pop", "Pop"}, {"Relaxation..? :)", "Relaxation..? :)"},
      {"13\0Rock"s, "Pop/Rock"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GenreOfFrame(Kept("\0"s + c.payload)), c.expected) << c.payload;
  }
}

TEST(ID3v2FrameText, CommentSkipsLanguageAndDescription) {
  // The encoding byte, three language bytes and a terminated description are skipped before the
  // trimmed text. A payload that ends before the terminator or within the language gives nothing.
  // Under encoding 1 each part carries its own byte-order mark, and zero bytes inside the language
  // are still skipped as language.
  const std::vector<Case> cases = {
      {"\0eng"
       "desc\0"
       "The text"s,
       "The text"},
      {"\0eng\0 The text \0"s, "The text"},
      {"\0eng"
       "desc only"s,
       ""},
      {"\0en"s, ""},
      {"\x03   \0h\xC3\xA4st"s, "h\xC3\xA4st"},
      // UTF-16: the terminator is two zero bytes at an even distance.
      {"\x01"
       "eng"
       "\xFF\xFE"
       "d\0\0\0"
       "\xFF\xFE"
       "T\0x\0"s,
       "Tx"},
      {"\x01"
       "eng"
       "\xFF\xFE\0\0"
       "\xFF\xFE"
       "\0\x01"s,
       "\xC4\x80"},
      {"\x01"
       "\0e\0"
       "\xFF\xFE\0\0"
       "\xFF\xFE"
       "R\0i\0"s,
       "Ri"},
      {"\x01\0\0\0"
       "\0\0"
       "\xFF\xFE"
       "F\0u\0"s,
       "Fu"},
      {"\x02"
       "eng"
       "\0d\0\0"
       "\0T"s,
       "T"},
  };
  for (const auto& c : cases) EXPECT_EQ(CommentOfFrame(Kept(c.payload)), c.expected);
}

TEST(ID3v2FrameText, CommentCutOffBeforeItsTerminatorKeepsTheDescription) {
  const std::string description(300, 'd');
  // Unlike the uncut case that gives nothing, a cut payload without a terminator returns its
  // description: 246 is what the clipped buffer holds after the encoding byte and three language
  // bytes.
  EXPECT_EQ(CommentOfFrame(Kept("\0eng"s + description)), std::string(246, 'd'));
}

TEST(ID3v2FrameText, LinkIsTheLatin1UrlAfterTheDescription) {
  // The URL after the description is read as Latin-1 whatever the encoding byte says; that byte
  // governs only the description and its terminator.
  const std::vector<Case> cases = {
      {"\0\0http://a.b/\xE9"s, "http://a.b/\xC3\xA9"},
      {"\0site\0http://a.b"s, "http://a.b"},
      {"\x01\xFF\xFEs\0\0\0http://a.b"s, "http://a.b"},
      {"\0\0"s, ""},
      {"\0"s, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LinkOfFrame(Kept(c.payload)), c.expected);
}

}  // namespace
