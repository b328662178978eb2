/*
 * Checks loudness measurement at three levels. LoudnessMeter on raw float samples is checked
 * against libebur128 and a sine of known level. MeasureLoudness on MP3 bytes is checked against
 * ffmpeg's ebur128 filter and against cancellation. Levelling through GainSteps and
 * ApplyGlobalGainToFile must yield a file that decodes to the source scaled by 2^(steps/4). Test
 * MP3s come from peer data files or from EncodedSine, which returns an empty string when the lame
 * encoder is missing; the tests skip in that case.
 */
#include "loudness/LoudnessMeasure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <ebur128.h>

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

// A failed read fails the current test but still returns, so the caller goes on with the string as
// it stands.
std::string ReadAll(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(platform::readWholeFile(platform::localFileSystem(), path, bytes)) << path;
  return bytes;
}

// Views the string's bytes without copying, so the span is valid only while s lives unchanged.
std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Appends every sample block the decoder hands over, whatever its format. The callback always
// returns true, and an outcome other than Done fails the test.
std::vector<float> Decoded(const std::string& file) {
  std::vector<float> all;
  const DecodeOutcome outcome = DecodeMp3(Bytes(file), [&](const PcmFormat&, auto samples) {
    all.insert(all.end(), samples.begin(), samples.end());
    return true;
  });
  EXPECT_EQ(outcome, DecodeOutcome::Done);
  return all;
}

// A sine at -23 dBFS on two channels for 20 s must read -23 LUFS within 0.1. Its sample peak must
// be 10^(-23/20), about 0.0708.
TEST(LoudnessMeter, SineAtMinus23DbfsOnBothChannelsIsMinus23Lufs) {
  LoudnessMeter meter;
  ASSERT_TRUE(meter.add(PcmFormat{kRate, 2}, Sine(-23.0, 20.0)));
  double lufs = 0.0;
  ASSERT_TRUE(meter.loudness(lufs));
  EXPECT_NEAR(lufs, -23.0, 0.1);
  EXPECT_NEAR(meter.samplePeak(), std::pow(10.0, -23.0 / 20.0), 1e-3);
}

// The reference: libebur128 on the same samples (a mono stream counted on both speakers).
double ReferenceLufs(const PcmFormat& format, const std::vector<float>& samples) {
  ebur128_state* state = ebur128_init(static_cast<unsigned>(format.channels),
                                      static_cast<unsigned long>(format.rate), EBUR128_MODE_I);
  if (format.channels == 1) ebur128_set_channel(state, 0, EBUR128_DUAL_MONO);
  // ebur128_add_frames_float takes a count of frames, so the interleaved sample count is divided
  // by the channel count.
  ebur128_add_frames_float(state, samples.data(),
                           samples.size() / static_cast<std::size_t>(format.channels));
  double lufs = 0.0;
  ebur128_loudness_global(state, &lufs);
  ebur128_destroy(&state);
  return lufs;
}

// Noise whose level changes every half second, so that both gates have blocks to drop.
std::vector<float> SteppedNoise(const PcmFormat& format, double seconds) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> noise(-1.0F, 1.0F);
  const std::size_t frames = static_cast<std::size_t>(seconds * static_cast<double>(format.rate));
  std::vector<float> samples;
  for (std::size_t i = 0; i < frames; ++i) {
    // step counts half-seconds. The level falls 7 dB per step and wraps modulo 90 dB: steps 0, 1
    // and 2 give 0, -7 and -14 dB, and step 13 gives 91 % 90 = 1, so -1 dB.
    const std::size_t step = i / static_cast<std::size_t>(format.rate / 2);
    const float level = std::pow(10.0F, -static_cast<float>((step * 7) % 90) / 20.0F);
    // Channel c is scaled by 1/(c+1), so the two stereo channels carry different levels.
    for (int c = 0; c < format.channels; ++c) samples.push_back(level * noise(random) / (c + 1));
  }
  return samples;
}

TEST(LoudnessMeter, MeasuresAsTheReferenceLibraryInEveryFormat) {
  const PcmFormat formats[] = {{44100, 2}, {48000, 2}, {22050, 1}, {32000, 2}, {8000, 1},
                               {11025, 2}};
  for (const PcmFormat& format : formats) {
    SCOPED_TRACE(std::to_string(format.rate) + " Hz, " + std::to_string(format.channels));
    const std::vector<float> samples = SteppedNoise(format, 12.3);
    LoudnessMeter meter;
    // In uneven blocks, as a decoder hands them over.
    const std::size_t block = 1152 * static_cast<std::size_t>(format.channels) + 2 * 7;
    for (std::size_t at = 0; at < samples.size(); at += block) {
      const std::size_t end = std::min(samples.size(), at + block);
      ASSERT_TRUE(meter.add(format, std::span(samples).subspan(at, end - at)));
    }
    double lufs = 0.0;
    ASSERT_TRUE(meter.loudness(lufs));
    EXPECT_NEAR(lufs, ReferenceLufs(format, samples), 1e-6);
    float peak = 0.0F;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    // Exact equality: the meter's peak must be the largest absolute sample itself.
    EXPECT_EQ(meter.samplePeak(), peak);
  }
}

// 0.3 s is shorter than one 400 ms gating block, and 5 s of zeros falls under the absolute gate.
// Both give -infinity while loudness() still returns true; a meter that was never fed returns
// false.
TEST(LoudnessMeter, SilenceAndLessThanABlockAreMinusInfinity) {
  for (const double seconds : {0.3, 5.0}) {
    LoudnessMeter meter;
    const std::vector<float> samples(static_cast<std::size_t>(seconds * 48000) * 2, 0.0F);
    ASSERT_TRUE(meter.add(PcmFormat{48000, 2}, samples));
    double lufs = 0.0;
    ASSERT_TRUE(meter.loudness(lufs));
    EXPECT_EQ(lufs, -std::numeric_limits<double>::infinity()) << seconds;
  }
  LoudnessMeter unfed;
  double lufs = 0.0;
  EXPECT_FALSE(unfed.loudness(lufs));
}

// The -23 dBFS sine encoded to MP3 must still measure -23 LUFS, within 0.2 instead of the 0.1 used
// on raw samples.
TEST(LoudnessMeasure, TheSameSineThroughAnMp3) {
  TempDir dir;
  const std::string mp3 = EncodedSine(dir.path(), -23.0);
  if (mp3.empty()) GTEST_SKIP() << "the lame encoder is not installed";
  const Loudness loudness = MeasureLoudness(Bytes(mp3));
  ASSERT_TRUE(loudness.measured) << loudness.error;
  EXPECT_NEAR(loudness.lufs, -23.0, 0.2);
}

// What ffmpeg's ebur128 filter says of a file, mono counted on both speakers as here: the
// integrated loudness (-70.0 for silence) and the sample peak in dBFS, each with one decimal;
// nullopt when it finds no audio.
struct OtherMeasure {
  double lufs;
  double peakDb;
};

// Runs ffmpeg through the shell with the path in single quotes and reads the combined stdout and
// stderr. A popen failure or a missing summary gives nullopt.
std::optional<OtherMeasure> FfmpegMeasure(const std::string& path) {
  const std::string command = "ffmpeg -hide_banner -nostats -i '" + path +
                              "' -af ebur128=peak=sample:dualmono=true -f null - 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, n);
  pclose(pipe);
  // The summary comes last.
  const std::size_t integrated = output.rfind("I:");
  const std::size_t peak = output.rfind("Peak:");
  if (integrated == std::string::npos || peak == std::string::npos) return std::nullopt;
  // The +2 and +5 step past the labels "I:" and "Peak:". strtod skips the leading spaces and stops
  // at the first character that is not part of a number.
  return OtherMeasure{std::strtod(output.c_str() + integrated + 2, nullptr),
                      std::strtod(output.c_str() + peak + 5, nullptr)};
}

void ExpectMeasuredAsFfmpegDoes(const std::string& path) {
  SCOPED_TRACE(path);
  const std::optional<OtherMeasure> other = FfmpegMeasure(path);
  ASSERT_TRUE(other);
  const Loudness ours = MeasureLoudness(Bytes(ReadAll(path)));
  ASSERT_TRUE(ours.measured) << ours.error;
  // ffmpeg shows no loudness below the absolute gate; it rounds to a tenth.
  if (other->lufs <= -70.0) {
    EXPECT_EQ(ours.lufs, -std::numeric_limits<double>::infinity());
  } else {
    EXPECT_NEAR(ours.lufs, other->lufs, 0.1);
  }
  // Far below full scale the peaks are the decoders' rounding, which differs.
  const double peakDb = 20.0 * std::log10(ours.peak);
  if (other->peakDb > -60.0) {
    EXPECT_NEAR(peakDb, other->peakDb, 0.1);
  } else {
    // Below -60 dB only an upper bound is checked, with 1 dB of slack.
    EXPECT_LE(peakDb, -59.0);
  }
}

// Another program's decoder and meter on the same files: real files, and files of every MPEG
// version made here.
TEST(LoudnessMeasure, MeasuresAsFfmpegDoes) {
  // std::system returns non-zero when the shell cannot run ffmpeg, and the test is skipped.
  if (std::system("ffmpeg -version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ffmpeg";
  SKIP_WITHOUT_PEER_DATA();
  // Files with audio (not vbri.mp3: 0.44 s, one gating block, whose damaged first frame the
  // two decoders fill differently).
  for (const char* name : {"apev2-lyricsv2.mp3", "audacious-trailing-id32-apev2.mp3",
                           "bad-TYER-frame.mp3", "silence-44-s.mp3", "silence-44-s-mpeg2.mp3",
                           "silence-44-s-mpeg25.mp3", "97-unknown-23-update.mp3"})
    ExpectMeasuredAsFfmpegDoes(PeerDataDir() + "/" + name);
  TempDir dir;
  const Encoding encodings[] = {
      {"MPEG-1 stereo", 44100, 2, false, 192},
      {"MPEG-2 mono", 16000, 1, false, 32},
      {"MPEG-2.5 stereo", 11025, 2, false, 32},
  };
  for (const Encoding& how : encodings) {
    // An 8 s sine at -17 dBFS for each MPEG version. The bytes are written under the temp dir
    // because ffmpeg reads from a path.
    const std::string mp3 = EncodedSine(dir.path(), -17.0, how, 8.0);
    if (mp3.empty()) GTEST_SKIP() << "the lame encoder is not installed";
    ExpectMeasuredAsFfmpegDoes(dir.write(std::string(how.name) + ".mp3", mp3));
  }
}

TEST(LoudnessMeasure, AFileThatCannotBeDecodedIsNamedNotMeasured) {
  const std::string junk(5000, 'x');
  // 5000 bytes of 'x' must come back unmeasured, with a non-empty error naming the failure.
  const Loudness loudness = MeasureLoudness(Bytes(junk));
  EXPECT_FALSE(loudness.measured);
  EXPECT_FALSE(loudness.error.empty());
}

TEST(LoudnessMeasure, ACancelledMeasureGivesNoResult) {
  SKIP_WITHOUT_PEER_DATA();
  int asked = 0;
  const std::string mp3 = ReadAll(PeerDataDir() + "/lame.mp3");
  // The predicate says yes on its third call, so the measure stops early and reports the error
  // "cancelled" instead of a result.
  const Loudness cancelled = MeasureLoudness(Bytes(mp3), [&] { return ++asked > 2; });
  EXPECT_FALSE(cancelled.measured);
  EXPECT_EQ(cancelled.error, "cancelled");
}

// A cancel is seen within a frame of audio (26 ms at 44.1 kHz), which decodes in far less: the
// measure asks before each frame and asks no more once told to stop.
TEST(LoudnessMeasure, AsksWhetherCancelledAtEveryFrameAndStopsAtTheFirstYes) {
  TempDir dir;
  const double seconds = 4.0;
  const std::string mp3 =
      EncodedSine(dir.path(), -20.0, Encoding{"stereo", 44100, 2, false, 128}, seconds);
  if (mp3.empty()) GTEST_SKIP() << "the lame encoder is not installed";
  int asked = 0;
  // ++asked never goes negative, so the predicate never says yes and the measure finishes while
  // counting the asks. 4 s at 44.1 kHz is 153 frames of 1152 samples, so at least 151 asks are
  // expected.
  ASSERT_TRUE(MeasureLoudness(Bytes(mp3), [&] { return ++asked < 0; }).measured);
  EXPECT_GE(asked, static_cast<int>(seconds * 44100 / 1152) - 2);

  int askedAfterYes = 0;
  bool said = false;
  // Here the first ask already says yes. said makes every later ask count, and none may come.
  MeasureLoudness(Bytes(mp3), [&] {
    if (said) ++askedAfterYes;
    said = true;
    return true;
  });
  EXPECT_EQ(askedAfterYes, 0);
}

// The source decoded, and the levelled copy decoded: the copy is the source times 2^(n/4).
void ExpectLevelledDecodesToSourceTimesGain(const std::string& source) {
  std::string levelled = source;
  const int steps = -4;  // half the amplitude, so nothing can clip
  // Levels a copy in place. The report must say Levelled and count at least one frame.
  const GainReport report = ApplyGlobalGainToFile(
      {reinterpret_cast<std::uint8_t*>(levelled.data()), levelled.size()}, steps);
  ASSERT_EQ(report.outcome, GainOutcome::Levelled);
  ASSERT_GT(report.frames, 0);
  const std::vector<float> before = Decoded(source);
  const std::vector<float> after = Decoded(levelled);
  ASSERT_EQ(before.size(), after.size());
  ASSERT_FALSE(before.empty());
  // factor = 2^(-4/4) = 0.5. Every decoded sample of the copy must lie within 1e-4 of half the
  // source sample.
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

// Five encodings across MPEG-1, 2 and 2.5, in mono and stereo, with and without check words. Each
// is a -6 dBFS sine levelled by -4 steps.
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
  // HeldBackByPeak takes no avoidClipping flag, so it reports true for a peak of 0.6 even in the
  // case that ignores clipping and takes all 4 steps.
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

// The steps toward -5 LUFS with avoidClipping set must not be positive, and the levelled file must
// measure a peak of at most 1.0.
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
