#include "loudness/LoudnessMeasure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "loudness/GainSteps.h"
#include "loudness/GlobalGain.h"
#include "loudness/LoudnessMeter.h"
#include "loudness/Mp3Decoder.h"
#include "platform/FileSystem.h"
#include "support/EncodedSine.h"
#include "support/TempDir.h"
#include "support/TestData.h"

namespace {

constexpr long kRate = kSineRate;

std::string ReadAll(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(platform::readWholeFile(platform::localFileSystem(), path, bytes)) << path;
  return bytes;
}

std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::vector<float> Decoded(const std::string& file) {
  std::vector<float> all;
  const DecodeOutcome outcome = DecodeMp3(Bytes(file), [&](const PcmFormat&, auto samples) {
    all.insert(all.end(), samples.begin(), samples.end());
    return true;
  });
  EXPECT_EQ(outcome, DecodeOutcome::Done);
  return all;
}

TEST(LoudnessMeter, SineAtMinus23DbfsOnBothChannelsIsMinus23Lufs) {
  LoudnessMeter meter;
  ASSERT_TRUE(meter.add(PcmFormat{kRate, 2}, Sine(-23.0, 20.0)));
  double lufs = 0.0;
  ASSERT_TRUE(meter.loudness(lufs));
  EXPECT_NEAR(lufs, -23.0, 0.1);
  EXPECT_NEAR(meter.samplePeak(), std::pow(10.0, -23.0 / 20.0), 1e-3);
}

TEST(LoudnessMeasure, TheSameSineThroughAnMp3) {
  TempDir dir;
  const std::string mp3 = EncodedSine(dir.path(), -23.0);
  if (mp3.empty()) GTEST_SKIP() << "the lame encoder is not installed";
  const Loudness loudness = MeasureLoudness(Bytes(mp3));
  ASSERT_TRUE(loudness.measured) << loudness.error;
  EXPECT_NEAR(loudness.lufs, -23.0, 0.2);
}

TEST(LoudnessMeasure, AFileThatCannotBeDecodedIsNamedNotMeasured) {
  const std::string junk(5000, 'x');
  const Loudness loudness = MeasureLoudness(Bytes(junk));
  EXPECT_FALSE(loudness.measured);
  EXPECT_FALSE(loudness.error.empty());
}

TEST(LoudnessMeasure, ACancelledMeasureGivesNoResult) {
  SKIP_WITHOUT_PEER_DATA();
  int asked = 0;
  const std::string mp3 = ReadAll(PeerDataDir() + "/lame.mp3");
  const Loudness cancelled = MeasureLoudness(Bytes(mp3), [&] { return ++asked > 2; });
  EXPECT_FALSE(cancelled.measured);
  EXPECT_EQ(cancelled.error, "cancelled");
}

// The source decoded, and the levelled copy decoded: the copy is the source times 2^(n/4).
void ExpectLevelledDecodesToSourceTimesGain(const std::string& source) {
  std::string levelled = source;
  const int steps = -4;  // half the amplitude, so nothing can clip
  const GainReport report = ApplyGlobalGainToFile(
      {reinterpret_cast<std::uint8_t*>(levelled.data()), levelled.size()}, steps);
  ASSERT_EQ(report.outcome, GainOutcome::Levelled);
  ASSERT_GT(report.frames, 0);
  const std::vector<float> before = Decoded(source);
  const std::vector<float> after = Decoded(levelled);
  ASSERT_EQ(before.size(), after.size());
  ASSERT_FALSE(before.empty());
  const double factor = std::exp2(steps / 4.0);
  double worst = 0.0;
  double largest = 0.0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    worst = std::max(worst, static_cast<double>(std::abs(after[i] - before[i] * factor)));
    largest = std::max(largest, static_cast<double>(std::abs(before[i])));
  }
  EXPECT_GT(largest, 0.01);  // not silence, which any gain leaves alone
  EXPECT_LT(worst, 1e-4);
}

TEST(GlobalGain, ALevelledFileOfAnotherProgramDecodesToTheSourceTimesTheGain) {
  SKIP_WITHOUT_PEER_DATA();
  ExpectLevelledDecodesToSourceTimesGain(ReadAll(PeerDataDir() + "/lame.mp3"));
}

TEST(GlobalGain, LevelledFilesOfEveryVersionDecodeToTheSourceTimesTheGain) {
  const std::vector<Encoding> encodings = {
      {"MPEG-1 stereo", 44100, 2, false, 192},
      {"MPEG-1 mono with check words", 32000, 1, true, 96},
      {"MPEG-2 stereo with check words", 22050, 2, true, 64},
      {"MPEG-2 mono", 16000, 1, false, 32},
      {"MPEG-2.5 mono", 8000, 1, false, 16},
  };
  for (const Encoding& how : encodings) {
    SCOPED_TRACE(how.name);
    TempDir dir;
    const std::string mp3 = EncodedSine(dir.path(), -6.0, how);
    if (mp3.empty()) GTEST_SKIP() << "the lame encoder is not installed";
    ExpectLevelledDecodesToSourceTimesGain(mp3);
  }
}

TEST(GainSteps, TargetRoundedToStepsAndHeldBackByThePeak) {
  struct Case {
    double loudness, peak, target;
    bool avoidClipping;
    int steps;
    bool heldBack;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<Case> cases = {
      {-20.0, 0.5, -14.0, true, 4, false},   // peak lands exactly on full scale
      {-20.0, 0.6, -14.0, true, 2, true},    // 0.6 * 2^(3/4) = 1.01 would clip
      {-20.0, 0.6, -14.0, false, 4, true},
      {-10.0, 0.9, -18.0, true, -5, false},  // -5.33 rounds to -5
      {-18.7, 0.3, -18.0, true, 0, false},
      {-inf, 0.0, -18.0, true, 0, false},    // silence is left alone
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GainSteps(c.loudness, c.peak, c.target, c.avoidClipping), c.steps)
        << c.loudness << " " << c.peak;
    EXPECT_EQ(HeldBackByPeak(c.loudness, c.peak, c.target), c.heldBack) << c.loudness << " " << c.peak;
  }
}

TEST(GainSteps, AFileNearFullScaleDoesNotClipWhenLevelledUp) {
  TempDir dir;
  const std::string mp3 = EncodedSine(dir.path(), -1.0);
  if (mp3.empty()) GTEST_SKIP() << "the lame encoder is not installed";
  const Loudness loudness = MeasureLoudness(Bytes(mp3));
  ASSERT_TRUE(loudness.measured);
  const int steps = GainSteps(loudness.lufs, loudness.peak, -5.0, true);
  EXPECT_LE(steps, 0);
  std::string levelled = mp3;
  ApplyGlobalGainToFile({reinterpret_cast<std::uint8_t*>(levelled.data()), levelled.size()}, steps);
  EXPECT_LE(MeasureLoudness(Bytes(levelled)).peak, 1.0);
}

}  // namespace
