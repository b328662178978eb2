/*
 * Checks how the disc size chosen in the options reshapes a target's profile through
 * EffectiveProfile. It also checks which sizes each target accepts and the command-line names of
 * the sizes.
 */
#include "compile/DiscSizes.h"

#include <gtest/gtest.h>

namespace {

using T = CompilationTarget;

TEST(DiscSizesTest, TheOptionsSizeIsAppliedToTheTargetsProfile) {
  struct Case {
    T target;
    std::optional<DiscSize> disc;
    std::int64_t bytes, ms;
    std::string_view caption;
  };
  // A CD sector holds 2,048 bytes, so 80 minutes is 360,000 sectors (737,280,000 bytes) and 74
  // minutes is 333,000. A size that does not suit the target falls back to the target's default.
  // An Audio CD is measured in time only, and targets that are not discs get no capacity.
  const Case cases[] = {
      {T::DataCd, std::nullopt, 360'000LL * 2'048, 0, "80 min"},
      {T::DataCd, DiscSize::Cd74, 333'000LL * 2'048, 0, "74 min"},
      {T::DataCd, DiscSize::Dvd, 360'000LL * 2'048, 0, "80 min"},  // not a CD's: the default
      {T::AudioCd, std::nullopt, 0, 80 * 60'000, "80 min"},
      {T::AudioCd, DiscSize::Cd74, 0, 74 * 60'000, "74 min"},
      {T::Dvd, std::nullopt, 2'295'104LL * 2'048, 0, "4.7 GB"},
      {T::Dvd, DiscSize::Cd74, 2'295'104LL * 2'048, 0, "4.7 GB"},
      {T::UsbStick, DiscSize::Cd74, 0, 0, ""},
  };
  for (const Case& c : cases) {
    CompilationOptions options;
    options.target = c.target;
    options.disc = c.disc;
    const TargetProfile profile = EffectiveProfile(options);
    EXPECT_EQ(profile.discBytes, c.bytes) << profile.caption;
    EXPECT_EQ(profile.discMs, c.ms) << profile.caption;
    EXPECT_EQ(profile.discCaption, c.caption) << profile.caption;
    // Only the capacity changes; the sector size stays the base profile's.
    EXPECT_EQ(profile.sectorBytes, ProfileOf(c.target).sectorBytes);
  }
}

TEST(DiscSizesTest, EachTargetTakesItsOwnSizes) {
  EXPECT_TRUE(DiscSizeSuits(DiscSize::Cd80, T::AudioCd));
  EXPECT_TRUE(DiscSizeSuits(DiscSize::Cd74, T::DataCd));
  EXPECT_FALSE(DiscSizeSuits(DiscSize::Dvd, T::AudioCd));
  EXPECT_FALSE(DiscSizeSuits(DiscSize::Dvd, T::DataCd));
  EXPECT_TRUE(DiscSizeSuits(DiscSize::Dvd, T::Dvd));
  EXPECT_FALSE(DiscSizeSuits(DiscSize::Cd80, T::Dvd));
  EXPECT_FALSE(DiscSizeSuits(DiscSize::Dvd, T::Folder));
  EXPECT_EQ(DefaultDiscSize(T::AudioCd), DiscSize::Cd80);
  EXPECT_EQ(DefaultDiscSize(T::Dvd), DiscSize::Dvd);
}

TEST(DiscSizesTest, CommandNamesGoBothWays) {
  for (const DiscSize size : {DiscSize::Cd80, DiscSize::Cd74, DiscSize::Dvd})
    EXPECT_EQ(FindDiscSizeByCommandName(DiscSizeCommandName(size)), size);
  EXPECT_EQ(FindDiscSizeByCommandName("cd90"), std::nullopt);
  EXPECT_EQ(DiscSizeCommandNames(), "cd80, cd74, dvd");
}

}  // namespace
