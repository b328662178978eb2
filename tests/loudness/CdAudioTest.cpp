/*
 * Tests how MP3 bytes are decoded for an audio CD. It covers CountDecodedSamples, the sample count
 * that TMPEGaudio reads from the file's header, and DecodeForCd, which yields 16-bit left-right
 * pairs at 44100 Hz. The encoded cases make sine files at -6 dB and skip when lame is missing. The
 * last two tests need no encoder.
 */
#include "loudness/CdAudio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

#include "metadata/MPEGaudio.h"
#include "platform/MemoryFileSystem.h"
#include "support/EncodedSine.h"
#include "support/TempDir.h"

namespace {

// Views the string's bytes without copying them.
std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// The header's count of a file, as the playlist gathers it without decoding.
std::int64_t HeaderSamples(const std::string& bytes) {
  platform::MemoryFileSystem fs;
  fs.addFile("/a.mp3", bytes);
  TMPEGaudio analyser(fs);
  analyser.AnalyzeFile("/a.mp3");
  return analyser.ExactSampleCount();
}

struct LengthCase {
  Encoding how;
  double seconds;
};

class ExactLength : public testing::TestWithParam<LengthCase> {};

// The encoder's header tells the length the decoder yields: the input's, whatever the rate,
// channels or bit-rate mode, without the Info frame or the encoder's delay and padding.
TEST_P(ExactLength, HeaderCountIsTheDecodedCountAndTheInputLength) {
  const LengthCase& c = GetParam();
  TempDir dir;
  const std::string mp3 = EncodedSine(dir.path(), -6.0, c.how, c.seconds);
  if (mp3.empty()) GTEST_SKIP() << "lame is not installed";
  // The input length in samples per channel: 3.0 s at 44100 Hz is 132300.
  const auto input = static_cast<std::int64_t>(c.seconds * static_cast<double>(c.how.rate));
  const DecodedLength decoded = CountDecodedSamples(Bytes(mp3));
  EXPECT_EQ(decoded.samples, input);
  EXPECT_EQ(decoded.rate, c.how.rate);
  EXPECT_EQ(HeaderSamples(mp3), input);
  const CdAudio cd = DecodeForCd(Bytes(mp3));
  ASSERT_TRUE(cd.decoded);
  EXPECT_EQ(cd.sourceSamples, input);
  // CdSamples maps the source count to 44100 Hz, so 2.0 s at 48000 Hz gives 88200.
  EXPECT_EQ(cd.stereoSamples(), CdSamples(input, c.how.rate));
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, ExactLength,
    testing::Values(LengthCase{{"cbr44", 44100, 2, false, 192}, 3.0},
                    LengthCase{{"vbr44", 44100, 2, false, 0, 2}, 3.0},
                    LengthCase{{"mono44", 44100, 1, false, 128}, 2.5},
                    LengthCase{{"cbr48", 48000, 2, false, 192}, 2.0},
                    LengthCase{{"vbr22", 22050, 2, false, 0, 4}, 2.0},
                    LengthCase{{"cbr8", 8000, 1, false, 32}, 1.5}),
    [](const auto& info) { return std::string(info.param.how.name); });

TEST(ExactLength, CbrAndVbrOfTheSameAudioGiveTheSameLength) {
  TempDir dir;
  const std::string cbr = EncodedSine(dir.path(), -6.0, {"cbr", 44100, 2, false, 320}, 4.0);
  if (cbr.empty()) GTEST_SKIP() << "lame is not installed";
  const std::string vbr = EncodedSine(dir.path(), -6.0, {"vbr", 44100, 2, false, 0, 0}, 4.0);
  // The same audio encoded as CBR and as VBR must give the same header count and the same CD
  // length.
  EXPECT_EQ(HeaderSamples(cbr), HeaderSamples(vbr));
  EXPECT_EQ(DecodeForCd(Bytes(cbr)).stereoSamples(), DecodeForCd(Bytes(vbr)).stereoSamples());
}

TEST(CdAudio, MonoIsOnBothChannelsAndOtherRatesAreResampled) {
  TempDir dir;
  const std::string mono = EncodedSine(dir.path(), -6.0, {"mono", 48000, 1, false, 128}, 1.0);
  if (mono.empty()) GTEST_SKIP() << "lame is not installed";
  const CdAudio cd = DecodeForCd(Bytes(mono));
  ASSERT_TRUE(cd.decoded);
  EXPECT_EQ(cd.sourceRate, 48000);
  // One second at 48000 Hz becomes 44100 stereo samples.
  ASSERT_EQ(cd.stereoSamples(), 44100);
  std::int16_t peak = 0;
  // This steps over left and right pairs, since mono must land equally on both channels.
  for (std::size_t i = 0; i < cd.samples.size(); i += 2) {
    EXPECT_EQ(cd.samples[i], cd.samples[i + 1]);
    peak = std::max(peak, cd.samples[i]);
  }
  EXPECT_NEAR(peak, 16422, 1200);  // about -6 dBFS after encoding, decoding and resampling
}

TEST(CdAudio, NothingDecodesFromBytesThatAreNoAudio) {
  const std::string junk(4000, 'x');
  // Bytes that hold no audio give no decode and a count of zero.
  EXPECT_FALSE(DecodeForCd(Bytes(junk)).decoded);
  EXPECT_EQ(CountDecodedSamples(Bytes(junk)).samples, 0);
}

TEST(CdAudio, CdSamplesRoundsToTheNearestSample) {
  // 48000 samples at 48000 Hz is one second, which is 44100 at the CD rate; 1 sample at 48000 Hz
  // is 0.92, rounded to 1; a rate of 0 gives 0.
  EXPECT_EQ(CdSamples(44100, 44100), 44100);
  EXPECT_EQ(CdSamples(48000, 48000), 44100);
  EXPECT_EQ(CdSamples(1, 48000), 1);
  EXPECT_EQ(CdSamples(100, 0), 0);
}

}  // namespace
