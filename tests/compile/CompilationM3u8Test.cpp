#include "compile/CompilationM3u8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compile/DeviceNames.h"
#include "support/TempDir.h"
#include "tracks/PlaylistFile.h"

namespace {

CompilationCopy Copy(const std::string& name, std::int64_t durationMs, const std::string& relative,
                     int position) {
  CompilationTrack track;
  track.source = "/music/" + name + ".mp3";
  track.name = name;
  track.durationMs = durationMs;
  return {track, relative, position};
}

const TargetProfile& kFolder = ProfileOf(CompilationTarget::Folder);

TEST(CompilationM3u8Test, NamedAfterTheFolder) {
  EXPECT_EQ(CompilationM3u8Name("/media/stick/Road Trip", kFolder), "Road Trip.m3u8");
  EXPECT_EQ(CompilationM3u8Name("/media/stick/Road Trip (Disc 2)/", kFolder),
            "Road Trip (Disc 2).m3u8");
}

// A folder's name takes the whole length a target allows: the playlist's name is cut before its
// ".m3u8", which stays, so that mastering and the stick keep it.
TEST(CompilationM3u8Test, ItsNameKeepsWithinTheTargetsLength) {
  const std::string longName(64, 'a');
  const std::string longWide = std::string(30, 'x') + "\xf0\x9d\x84\x9e";  // 32 units
  struct NameCase {
    CompilationTarget target;
    std::string folder, expected;
  };
  const NameCase cases[] = {
      {CompilationTarget::DataCd, longName, std::string(59, 'a') + ".m3u8"},
      {CompilationTarget::Dvd, longName, std::string(59, 'a') + ".m3u8"},
      {CompilationTarget::CarStereo, longName, std::string(59, 'a') + ".m3u8"},
      {CompilationTarget::UsbStick, longName, longName + ".m3u8"},
      {CompilationTarget::Folder, longName, longName + ".m3u8"},
      {CompilationTarget::CarStereo, longWide + longWide, longWide + std::string(27, 'x') + ".m3u8"},
  };
  for (const NameCase& c : cases) {
    const TargetProfile& profile = ProfileOf(c.target);
    const std::string name = CompilationM3u8Name("/media/" + c.folder, profile);
    EXPECT_EQ(name, c.expected) << profile.caption;
    if (profile.nameUnits > 0) {
      EXPECT_LE(Utf16Length(name), std::size_t(profile.nameUnits));
    }
  }
}

// Whole seconds (truncated, -1 when unknown), the name on one line, the relative path with "/",
// and "./" in front of a path a reader would take for another kind of line.
TEST(CompilationM3u8Test, TheTextListsEachCopyWithItsTimeNameAndRelativePath) {
  const std::vector<CompilationCopy> copies = {
      Copy("First", 61999, "1 First.mp3", 1),
      Copy("Two\r\nLines", 0, "02/2 Second.mp3", 2),
      Copy("Hit", 1000, "#3 Hit.mp3", 3),
  };
  EXPECT_EQ(CompilationM3u8Text(copies),
            "#EXTM3U\r\n"
            "#EXTINF:61,First\r\n1 First.mp3\r\n"
            "#EXTINF:-1,Two  Lines\r\n02/2 Second.mp3\r\n"
            "#EXTINF:1,Hit\r\n./#3 Hit.mp3\r\n");
  EXPECT_EQ(CompilationM3u8Text({}), "#EXTM3U\r\n");
}

// Our own reader finds every copy again, by its path inside the folder, under its name.
TEST(CompilationM3u8Test, OurReaderReadsItBack) {
  TempDir dir;
  const std::string folder = dir.mkdir("Road Trip");
  const std::vector<CompilationCopy> copies = {
      Copy("Motörhead – Ace of Spades", 169000, "01/001 Ace of Spades.mp3", 1),
      Copy("東京 Night", 200000, "01/002 東京.mp3", 2),
      Copy("Hit", 1000, "#3 Hit.mp3", 3),
      Copy("", 0, "004 untitled.MP3", 4),
  };
  for (const CompilationCopy& copy : copies) dir.write("Road Trip/" + copy.relativePath, "x");
  const std::string playlist =
      dir.write("Road Trip/" + CompilationM3u8Name(folder, kFolder), CompilationM3u8Text(copies));

  const PlaylistReadResult read = ReadPlaylistFile(playlist);
  EXPECT_FALSE(read.error);
  EXPECT_EQ(read.missing, 0);
  std::vector<PlaylistEntry> expected;
  for (const CompilationCopy& copy : copies)
    expected.push_back({copy.track.name, folder + "/" + copy.relativePath});
  EXPECT_EQ(read.entries, expected);
}

}  // namespace
