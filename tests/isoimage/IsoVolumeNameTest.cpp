/*
 * Checks that IsoVolumeName keeps whole characters up to 32, puts one underscore for each
 * character Joliet cannot hold, each control character and each broken byte, and gives SONGLOOM
 * when nothing but blanks is left.
 */
#include "isoimage/IsoVolumeName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(IsoVolumeNameTest, TheNameIsCutToWholeCharactersThatJolietHolds) {
  // Worked cuts: 31 'a' plus 'ö' is already 32 characters, so ' and more' goes; 31 'a' plus ' b'
  // cuts to a trailing space, which is dropped, leaving 31.
  const std::pair<std::string, std::string> cases[] = {
      {"Road Trip", "Road Trip"},
      {"Björk – Greatest", "Björk – Greatest"},
      {std::string(40, 'a'), std::string(32, 'a')},
      {std::string(31, 'a') + "ö and more", std::string(31, 'a') + "ö"},
      {"Party 🎉 Mix", "Party _ Mix"},
      {"Line\nBreak", "Line_Break"},
      {"broken \xff byte", "broken _ byte"},
      {std::string(31, 'a') + " b", std::string(31, 'a')},
      {"", "SONGLOOM"},
      {"   ", "SONGLOOM"},
  };
  for (const auto& [name, volume] : cases) EXPECT_EQ(IsoVolumeName(name), volume) << name;
}

}  // namespace
