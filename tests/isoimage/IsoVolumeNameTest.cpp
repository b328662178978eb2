#include "isoimage/IsoVolumeName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(IsoVolumeNameTest, TheNameIsCutToWholeCharactersThatJolietHolds) {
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

TEST(IsoVolumeNameTest, ThePrimaryIdHasOnlyDCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"Road Trip", "ROAD_TRIP"},
      {"Björk 2024", "BJ_RK_2024"},
      {std::string(40, 'z'), std::string(32, 'Z')},
      {"", "SONGLOOM"},
  };
  for (const auto& [name, id] : cases) EXPECT_EQ(IsoPrimaryVolumeId(name), id) << name;
}

}  // namespace
