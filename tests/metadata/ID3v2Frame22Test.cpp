/*
 * Tests Frame22As23, which maps an ID3v2.2 three-letter frame id and its payload to a version 2.3
 * frame, or to nullopt. Most frames keep their payload under a four-letter id. PIC's three-letter
 * image format becomes a MIME type followed by a zero byte, and the frame id inside LNK is widened
 * as well.
 */
#include "metadata/ID3v2Frame22.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace std::string_literals;

// An image format of "-->" is kept as it stands but still gains the zero byte. An unknown id, the
// encrypted meta frame, and a PIC payload too short to hold its format all give nullopt.
TEST(ID3v2Frame22, EachFrameBecomesItsVersion23Counterpart) {
  struct Case {
    const char* id;
    std::string payload;
    std::optional<ID3v2Frame> expected;
  };
  const std::string jpeg = "\xFF\xD8\xFF\xE0 jpeg data\0\xFF"s;
  const Case cases[] = {
      {"TT2", "\0Title"s, ID3v2Frame{"TIT2", 0, "\0Title"s}},
      {"TP2", "\x01\xFF\xFE" "A\0"s, ID3v2Frame{"TPE2", 0, "\x01\xFF\xFE" "A\0"s}},
      {"TPA", "\0" "1/2"s, ID3v2Frame{"TPOS", 0, "\0" "1/2"s}},
      {"TBP", "\0" "120"s, ID3v2Frame{"TBPM", 0, "\0" "120"s}},
      {"TCP", "\0" "1"s, ID3v2Frame{"TCMP", 0, "\0" "1"s}},
      {"TT1", "\0G"s, ID3v2Frame{"TIT1", 0, "\0G"s}},
      {"TT3", "\0S"s, ID3v2Frame{"TIT3", 0, "\0S"s}},
      {"TSP", "\0Beatles, The"s, ID3v2Frame{"TSOP", 0, "\0Beatles, The"s}},
      {"COM", "\0eng\0hi"s, ID3v2Frame{"COMM", 0, "\0eng\0hi"s}},
      {"ULT", "\0engdesc\0words"s, ID3v2Frame{"USLT", 0, "\0engdesc\0words"s}},
      {"TXX", "\0key\0value"s, ID3v2Frame{"TXXX", 0, "\0key\0value"s}},
      {"PIC", "\0JPG\x03" "Cover\0"s + jpeg,
       ID3v2Frame{"APIC", 0, "\0image/jpeg\0\x03" "Cover\0"s + jpeg}},
      {"PIC", "\0PNG\x03\0"s, ID3v2Frame{"APIC", 0, "\0image/png\0\x03\0"s}},
      {"PIC", "\0-->\x03\0http://x"s, ID3v2Frame{"APIC", 0, "\0-->\0\x03\0http://x"s}},
      {"LNK", "TT2http://x\0"s, ID3v2Frame{"LINK", 0, "TIT2http://x\0"s}},
      {"CRM", "owner\0data"s, std::nullopt},  // encrypted meta frame: no counterpart
      {"XYZ", "\0?"s, std::nullopt},
      {"PIC", "\0J"s, std::nullopt},  // cut short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Frame22As23(c.id, c.payload), c.expected);
  }
}

}  // namespace
