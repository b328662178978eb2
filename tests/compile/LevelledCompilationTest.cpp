#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/SongloomCli.h"
#include "compile/LevelPlan.h"
#include "library/StoredLoudness.h"
#include "loudness/LoudnessMeasure.h"
#include "support/EncodedSine.h"
#include "support/TempDir.h"
#include "support/TestData.h"

namespace {

std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::string Read(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(platform::readWholeFile(platform::localFileSystem(), path, bytes)) << path;
  return bytes;
}

// Three tracks 25 dB apart, levelled to -18 LUFS: each copy measures within 0.8 LU of it (half a
// step of 1.5 dB, and the encoder's own error), the loud one brought down, the quiet one up,
// while the sources stay byte for byte as they were.
TEST(LevelledCompilation, CopiesMeasureTheTargetAndSourcesStayAsTheyWere) {
  TempDir dir;
  const std::string quiet = EncodedSine(dir.path(), -33.0);
  if (quiet.empty()) GTEST_SKIP() << "the lame encoder is not installed";
  const std::string middle = EncodedSine(dir.path(), -20.0);
  const std::string loud = EncodedSine(dir.path(), -8.0);
  dir.write("music/1.mp3", quiet);
  dir.write("music/2.mp3", middle);
  dir.write("music/3.mp3", loud);
  dir.write("music/broken.mp3", std::string(3000, 'x'));
  const std::string list = dir.write("music/Even.m3u", "1.mp3\n2.mp3\n3.mp3\nbroken.mp3\n");
  const std::string dest = dir.mkdir("dest");

  std::ostringstream out, err;
  ASSERT_EQ(RunSongloomCli({"compile", list, dest, "--level", "-18", "--allow-unplayable"}, out,
                           err),
            0)
      << err.str();
  const std::string folder = dest + "/Even";
  for (const char* copy : {"/1 1.mp3", "/2 2.mp3", "/3 3.mp3"}) {
    const std::string bytes = Read(folder + copy);
    const Loudness levelled = MeasureLoudness(Bytes(bytes));
    ASSERT_TRUE(levelled.measured) << copy;
    EXPECT_NEAR(levelled.lufs, -18.0, 0.8) << copy;
    EXPECT_LE(levelled.peak, 1.0) << copy;
    // What is left to the ReplayGain reference after levelling: less than a step either way.
    const std::size_t gain = bytes.find("REPLAYGAIN_TRACK_GAIN");
    ASSERT_NE(gain, std::string::npos) << copy;
    const double rest = std::stod(bytes.substr(gain + 22, 10));
    EXPECT_LE(std::abs(rest), 0.8) << copy;
    EXPECT_NE(bytes.find("REPLAYGAIN_TRACK_PEAK"), std::string::npos) << copy;
  }
  EXPECT_EQ(Read(dir.file("music/1.mp3")), quiet);
  EXPECT_EQ(Read(dir.file("music/3.mp3")), loud);
  // A file it cannot level is copied as it is, and named.
  EXPECT_EQ(Read(folder + "/4 broken.mp3"), std::string(3000, 'x'));
  EXPECT_NE(err.str().find("These tracks could not be levelled and were copied as they are:"),
            std::string::npos)
      << err.str();
}

// The copy whose name starts with its number in the compilation ("3 Title.mp3").
std::string NumberedCopy(const std::string& folder, std::size_t number) {
  const std::string prefix = std::to_string(number) + " ";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix)) return entry.path().string();
  }
  ADD_FAILURE() << "no copy numbered " << number << " in " << folder;
  return folder + "/" + prefix;
}

// Real files of other programs (MPEG-1 and MPEG-2, with and without tags, from 1 s to 3 s of
// music) and a made MPEG-2.5 mono one, levelled to -18 LUFS: each copy within 0.8 LU of it, or
// below where its peak holds it back; a silent file and one that cannot be decoded are copied as
// they are; every source stays byte for byte as it was.
TEST(LevelledCompilation, RealFilesAreLevelledToTheTargetAndStayAsTheyWere) {
  SKIP_WITHOUT_PEER_DATA();
  TempDir dir;
  const std::string made = EncodedSine(dir.path(), -30.0, Encoding{"mono", 11025, 1, false, 32});
  if (made.empty()) GTEST_SKIP() << "the lame encoder is not installed";
  const std::vector<std::string> names = {
      "apev2-lyricsv2",  "audacious-trailing-id32-apev2", "bad-TYER-frame", "vbri",
      "silence-44-s",    "bad-POPM-frame",                "made"};
  std::vector<std::string> sources;
  std::string list;
  for (const std::string& name : names) {
    sources.push_back(name == "made" ? made : Read(PeerDataDir() + "/" + name + ".mp3"));
    dir.write("music/" + name + ".mp3", sources.back());
    list += name + ".mp3\n";
  }
  const std::string dest = dir.mkdir("dest");
  std::ostringstream out, err;
  ASSERT_EQ(RunSongloomCli({"compile", dir.write("music/Real.m3u", list), dest, "--level", "-18",
                            "--allow-unplayable"},
                           out, err),
            0)
      << err.str();

  int levelled = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(Read(dir.file("music/" + names[i] + ".mp3")), sources[i]);
    const std::string copy = Read(NumberedCopy(dest + "/Real", i + 1));
    const Loudness before = MeasureLoudness(Bytes(sources[i]));
    if (!before.measured || !std::isfinite(before.lufs)) {
      EXPECT_EQ(copy, sources[i]);
      continue;
    }
    const Loudness after = MeasureLoudness(Bytes(copy));
    ASSERT_TRUE(after.measured);
    EXPECT_LE(after.lufs, -18.0 + 0.8);
    EXPECT_LE(after.peak, 1.0);
    // Held back: one step more (1.5 dB) would have clipped.
    if (after.lufs < -18.0 - 0.8) {
      EXPECT_GT(after.peak * std::pow(2.0, 0.25), 1.0);
    }
    ++levelled;
  }
  EXPECT_EQ(levelled, 5);
}

TEST(LevelledCompilation, APeakNearFullScaleHoldsTheGainBackAndIsNamed) {
  TempDir dir;
  const std::string nearFull = EncodedSine(dir.path(), -1.0);
  if (nearFull.empty()) GTEST_SKIP() << "the lame encoder is not installed";
  const std::string path = dir.write("loud.mp3", nearFull);
  CompilationCopy copy;
  copy.track.source = path;
  copy.track.name = "Loud";
  std::vector<CompilationCopy> copies{copy};
  // A -1 dBFS sine measures about -1 LUFS: a target of 0 LUFS asks for one step up, which clips.
  LevelNotes notes = PlanLevelling(copies, LevelChoice{0.0, true}, platform::localFileSystem());
  EXPECT_LE(copies[0].gainSteps, 0);
  EXPECT_EQ(notes.heldBack, (std::vector<std::string>{"Loud"}));
  notes = PlanLevelling(copies, LevelChoice{0.0, false}, platform::localFileSystem());
  EXPECT_GT(copies[0].gainSteps, 0);
  EXPECT_TRUE(notes.heldBack.empty());
}

// Levelling keeps what it measured, and takes what was kept for a file that did not change
// instead of decoding it again.
TEST(LevelledCompilation, AKeptLoudnessIsUsedAndANewOneKept) {
  TempDir dir;
  const std::string sine = EncodedSine(dir.path(), -20.0);
  if (sine.empty()) GTEST_SKIP() << "the lame encoder is not installed";
  platform::FileSystem& fs = platform::localFileSystem();
  const std::string path = dir.write("sine.mp3", sine);
  CompilationCopy copy;
  copy.track.source = path;
  copy.track.name = "Sine";
  std::vector<CompilationCopy> copies{copy};
  StoredLoudness memory;
  PlanLevelling(copies, LevelChoice{-18.0, false}, fs, {}, &memory);
  const std::optional<Loudness> kept = memory.recall(path, *fs.fileStamp(path));
  ASSERT_TRUE(kept);
  EXPECT_NEAR(kept->lufs, -20.0, 0.5);
  EXPECT_EQ(copies[0].gainSteps, 1);

  // Kept as far louder: the plan follows what was kept, so nothing was decoded.
  Loudness loud = *kept;
  loud.lufs = -6.0;
  memory.keep(path, *fs.fileStamp(path), loud);
  PlanLevelling(copies, LevelChoice{-18.0, false}, fs, {}, &memory);
  EXPECT_EQ(copies[0].gainSteps, -8);
}

}  // namespace
