/*
 * Pins the target table row by row, the lookup of a target by its command name, and how the
 * verify, playlist and track-list options fall back to the target when they are not set. The rows
 * are compared by index, so the table's order is part of what is tested. ProfileOf must hand back
 * the table's own entry rather than a copy.
 */
#include "compile/CompilationTargets.h"

#include <gtest/gtest.h>

#include <string>

#include "compile/CompilationOptions.h"

namespace {

TEST(CompilationTargetsTest, TheTableHoldsEachTargetsLimitsAndNameRules) {
  struct Row {
    CompilationTarget target;
    std::string caption, commandName;
    bool disc;
    std::int64_t discBytes, discMs;
    int discTracks;
    std::int64_t sectorBytes, fileBytes;
    int folderEntries, folderFiles;
    NameRule names;
    int nameUnits;
  };
  // Expected rows in table order, each limit given exactly. For example, the two FAT targets share
  // a 4'294'967'295-byte file limit but differ in folderFiles and nameUnits.
  const Row rows[] = {
      {CompilationTarget::Folder, "Folder", "folder", false, 0, 0, 0, 0, 0, 0, 0,
       NameRule::AsToday, 0},
      {CompilationTarget::AudioCd, "Audio CD", "audio-cd", true, 0, 4'800'000, 99, 0, 0, 0, 0,
       NameRule::AsToday, 0},
      {CompilationTarget::DataCd, "Data CD", "data-cd", true, 737'280'000, 0, 0, 2048, 0, 0, 0,
       NameRule::Joliet, 64},
      {CompilationTarget::Dvd, "DVD", "dvd", true, 4'700'372'992, 0, 0, 2048, 0, 0, 0,
       NameRule::Joliet, 64},
      {CompilationTarget::UsbStick, "USB stick (FAT32)", "usb", false, 0, 0, 0, 0,
       4'294'967'295, 65'534, 0, NameRule::Fat, 255},
      {CompilationTarget::CarStereo, "Car stereo (USB)", "car", false, 0, 0, 0, 0,
       4'294'967'295, 65'534, 255, NameRule::Fat, 64},
  };
  // Stops the test before indexing past either table when their sizes differ.
  ASSERT_EQ(TargetProfiles().size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    const TargetProfile& p = TargetProfiles()[i];
    SCOPED_TRACE(row.caption);
    EXPECT_EQ(p.target, row.target);
    // Compared by address: the lookup must return the table's element itself.
    EXPECT_EQ(&ProfileOf(row.target), &p);
    EXPECT_EQ(p.caption, row.caption);
    EXPECT_EQ(p.commandName, row.commandName);
    EXPECT_EQ(p.disc, row.disc);
    EXPECT_EQ(p.discBytes, row.discBytes);
    EXPECT_EQ(p.discMs, row.discMs);
    EXPECT_EQ(p.discTracks, row.discTracks);
    EXPECT_EQ(p.sectorBytes, row.sectorBytes);
    EXPECT_EQ(p.fileBytes, row.fileBytes);
    EXPECT_EQ(p.folderEntries, row.folderEntries);
    EXPECT_EQ(p.folderFiles, row.folderFiles);
    EXPECT_EQ(p.names, row.names);
    EXPECT_EQ(p.nameUnits, row.nameUnits);
    // Disc capacities are whole sectors, so a disc filled to the byte is filled to the sector.
    if (p.sectorBytes > 0) {
      // For example, 737'280'000 / 2048 = 360'000 sectors and 4'700'372'992 / 2048 = 2'295'104
      // sectors, both with no remainder.
      EXPECT_EQ(p.discBytes % p.sectorBytes, 0);
    }
  }
}

TEST(CompilationTargetsTest, CommandNamesAreLookedUpExactly) {
  for (const TargetProfile& profile : TargetProfiles())
    EXPECT_EQ(FindTargetByCommandName(profile.commandName), &profile) << profile.commandName;
  // Lookup is exact: a different case, an added blank, a space for the hyphen, a short form or the
  // empty string all give nullptr.
  for (const char* unknown : {"", "USB", "cd", "audio cd", "Folder", "dvd "})
    EXPECT_EQ(FindTargetByCommandName(unknown), nullptr) << unknown;
  // The command names in table order, joined by ", ".
  EXPECT_EQ(TargetCommandNames(), "folder, audio-cd, data-cd, dvd, usb, car");
}

TEST(CompilationTargetsTest, VerifyPlaylistAndTrackListFollowTheTargetUnlessSet) {
  for (const TargetProfile& profile : TargetProfiles()) {
    SCOPED_TRACE(profile.caption);
    // With nothing set, verify is on for every target but Folder, and the playlist and track list
    // are on only for disc targets.
    CompilationOptions options;
    options.target = profile.target;
    EXPECT_EQ(EffectiveVerify(options), profile.target != CompilationTarget::Folder);
    EXPECT_EQ(EffectiveM3u(options), profile.disc);
    EXPECT_EQ(EffectiveTracklist(options), profile.disc);
    // Once set, the value wins for every target, whether off or on.
    options.verify = options.m3u = options.tracklist = false;
    EXPECT_FALSE(EffectiveVerify(options) || EffectiveM3u(options) || EffectiveTracklist(options));
    options.verify = options.m3u = options.tracklist = true;
    EXPECT_TRUE(EffectiveVerify(options) && EffectiveM3u(options) && EffectiveTracklist(options));
  }
}

}  // namespace
