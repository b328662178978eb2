#include "metadata/GenreText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(GenreText, ReferencesAreTheGenresTheyNameAndTextRefinesThem) {
  struct Case {
    std::string tcon;
    std::string shown;
  };
  const Case cases[] = {
      {"(13)", "Pop"},
      {"13", "Pop"},  // the bare number of version 2.4
      {"(17)Rock", "Rock"},
      {"(17)(6)", "Rock/Grunge"},
      {"(17)(6)Grunge Rock", "Grunge Rock"},
      {"(RX)", "Remix"},
      {"(CR)", "Cover"},
      {"(17) Rock", " Rock"},  // the refinement as it stands
      {"Rock", "Rock"},
      {"Rock (Live)", "Rock (Live)"},
      {"((Not a reference)", "(Not a reference)"},
      {"(200)", "(200)"},  // beyond the table: shown as it stands
      {"200", "200"},
      {"(x)Rock", "(x)Rock"},
      {"13\0Rock"s, "Pop/Rock"},  // a version 2.4 list
      {"RX\0(17)"s, "Remix/Rock"},
      {" 13 \0 Rock\n"s, "Pop/Rock"},  // each value trimmed
      {"\x01\0Rock\0\n"s, "Rock"},     // a blank value is none
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tcon);
    EXPECT_EQ(GenreDisplayText(c.tcon), c.shown);
  }
}

TEST(GenreText, AVersion24ListBecomesReferencesOrNames) {
  EXPECT_EQ(Genre24As23("13\0"s "17"s), "(13)(17)");
  EXPECT_EQ(Genre24As23("RX\0"s "CR"s), "(RX)(CR)");
  EXPECT_EQ(Genre24As23("13\0"s "Synthwave"s), "Pop/Synthwave");
  // Converted, a list shows what it showed before.
  for (const std::string& list : {"\x01\0]((\0\n"s, " 13\0 \0"s, "\t\0Rock \0 17"s}) {
    EXPECT_EQ(GenreDisplayText(Genre24As23(list)), GenreDisplayText(list)) << list;
  }
}

}  // namespace
