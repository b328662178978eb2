/*
 * Tests ApplyGlobalGain. It walks the Layer III frames of an MP3 byte stream and adds a number of
 * steps to the 8-bit global gain of every granule and channel. Each result is held between 0 and
 * 255, and a correct check word is kept correct. Stream builds frames with known gains from the
 * LayerIIIGeometry of their header, and the checks read the gains back the same way and compare
 * every other byte. Further tests cover a wrong check word, an info frame, noise and tags around
 * the audio, streams it refuses and tags at the start.
 */
#include "loudness/GlobalGain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loudness/LayerIIIFrame.h"
#include "metadata/MPEGTables.h"
#include "support/Mp3Builder.h"

namespace {

constexpr int kFrames = 3;

std::span<std::uint8_t> Bytes(std::string& s) {
  return {reinterpret_cast<std::uint8_t*>(s.data()), s.size()};
}

// Decodes the four header bytes that start at the offset at.
MPEGFrameInfo HeaderOf(const std::string& s, std::size_t at) {
  const auto* b = reinterpret_cast<const std::uint8_t*>(s.data() + at);
  return DecodeFrameHeader(b[0], b[1], b[2], b[3]);
}

// kFrames frames whose bodies hold a pattern no sync can come from, every global gain at
// `gain`, with a right check word when `crc`.
std::string Stream(const MpegFrame& frame, bool crc, int gain) {
  std::string stream;
  for (int i = 0; i < kFrames; ++i) {
    std::string one = Mp3Frame(frame);
    // Every body byte from the fourth on gets the pattern, and the header is left as it was built.
    for (std::size_t b = 4; b < one.size(); ++b) one[b] = '\x5A';
    // A clear protection bit marks the frame as carrying a check word in the two bytes after the
    // header.
    if (crc) one[1] = static_cast<char>(one[1] & ~1);
    // Where the side info and each gain field lie depends on the version and the channel mode.
    const LayerIIIGeometry g = *LayerIIIGeometryOf(HeaderOf(one, 0));
    auto side = Bytes(one).subspan(g.sideInfoStart, g.sideInfoSize);
    for (int gr = 0; gr < g.granules; ++gr) {
      for (int ch = 0; ch < g.channels; ++ch) {
        WriteBits(side, g.gainBit(gr, ch), 8, static_cast<std::uint32_t>(gain));
      }
    }
    if (crc) {
      // Computed after the gains are written, so the word covers their final values.
      const std::uint16_t word = LayerIIICheckWord(Bytes(one), g);
      one[4] = static_cast<char>(word >> 8);
      one[5] = static_cast<char>(word & 0xFF);
    }
    stream += one;
  }
  return stream;
}

struct GainCase {
  const char* name;
  MpegFrame frame;
  bool crc;
  int gain;
  int steps;
  int expected;
  bool clamped;
};

class GlobalGainTable : public testing::TestWithParam<GainCase> {};

TEST_P(GlobalGainTable, EveryGranuleAndChannelChangesAndNothingElse) {
  const GainCase& c = GetParam();
  const std::string before = Stream(c.frame, c.crc, c.gain);
  std::string after = before;
  const GainReport report = ApplyGlobalGain(Bytes(after), c.steps);

  // The outcome is Levelled even when values were clamped.
  EXPECT_EQ(report.outcome, GainOutcome::Levelled);
  EXPECT_EQ(report.frames, kFrames);
  const std::size_t length = Mp3FrameLength(c.frame);
  for (int i = 0; i < kFrames; ++i) {
    // Every frame made from one MpegFrame has the same length, so frame i starts at i times that
    // length.
    const std::size_t at = static_cast<std::size_t>(i) * length;
    const LayerIIIGeometry g = *LayerIIIGeometryOf(HeaderOf(after, at));
    auto frame = Bytes(after).subspan(at, length);
    auto side = frame.subspan(g.sideInfoStart, g.sideInfoSize);
    for (int gr = 0; gr < g.granules; ++gr) {
      for (int ch = 0; ch < g.channels; ++ch) {
        EXPECT_EQ(ReadBits(side, g.gainBit(gr, ch), 8), static_cast<std::uint32_t>(c.expected));
      }
    }
    if (c.crc) {
      EXPECT_EQ(LayerIIICheckWord(frame, g), (frame[4] << 8) | frame[5]);
    }
    // Each value that was held counts: for AtZeroHeld that is 3 frames × 2 granules × 2 channels =
    // 12.
    EXPECT_EQ(report.clampedValues, c.clamped ? kFrames * g.granules * g.channels : 0);
    // Only the bytes between the header and the end of the side info may change, the check word
    // among them; the header and every byte after the side info must not.
    const std::size_t touchedEnd = at + g.sideInfoStart + g.sideInfoSize;
    EXPECT_EQ(after.substr(at, 4), before.substr(at, 4));
    EXPECT_EQ(after.substr(touchedEnd, at + length - touchedEnd),
              before.substr(touchedEnd, at + length - touchedEnd));
  }
}

MpegFrame Frame(MpegVersion version, int hz, int kbps, int mode) {
  MpegFrame f;
  f.version = version;
  f.hz = hz;
  f.kbps = kbps;
  f.channelMode = mode;
  return f;
}

// In AtZeroHeld, 2 − 5 would be −3 and is held at 0; in At255Held, 254 + 3 = 257 and is held at
// 255.
INSTANTIATE_TEST_SUITE_P(
    Frames, GlobalGainTable,
    testing::Values(
        GainCase{"Mpeg1Stereo", Frame(MpegVersion::Mpeg1, 44100, 128, 1), false, 150, 4, 154,
                 false},
        GainCase{"Mpeg1MonoCrc", Frame(MpegVersion::Mpeg1, 44100, 64, kMono), true, 150, -6, 144,
                 false},
        GainCase{"Mpeg2StereoCrc", Frame(MpegVersion::Mpeg2, 22050, 64, 0), true, 200, 2, 202,
                 false},
        GainCase{"Mpeg25Mono", Frame(MpegVersion::Mpeg25, 11025, 32, kMono), false, 100, -3, 97,
                 false},
        GainCase{"AtZeroHeld", Frame(MpegVersion::Mpeg1, 48000, 192, 0), true, 2, -5, 0, true},
        GainCase{"At255Held", Frame(MpegVersion::Mpeg2, 24000, 80, kMono), false, 254, 3, 255,
                 true}),
    [](const testing::TestParamInfo<GainCase>& info) { return std::string(info.param.name); });

TEST(GlobalGain, CheckWordIsTheMpegCrc16) {
  const std::string text = "123456789";
  // A standard check-value test: the CRC over the digits 1 to 9 from a start value of 0xFFFF.
  EXPECT_EQ(MpegCrc16(0xFFFF, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}),
            0xAEE7);
}

TEST(GlobalGain, AWrongCheckWordStaysWrong) {
  std::string stream = Stream(Frame(MpegVersion::Mpeg1, 44100, 128, 0), true, 120);
  // Flips one bit of the first frame's check word, so it no longer matches the frame.
  stream[4] = static_cast<char>(stream[4] ^ 0x40);
  const std::string damagedWord = stream.substr(4, 2);
  ApplyGlobalGain(Bytes(stream), 2);
  // The wrong word is left as it was found.
  EXPECT_EQ(stream.substr(4, 2), damagedWord);
}

TEST(GlobalGain, StreamInfoFrameTagsAndNoiseStayAsTheyAre) {
  const MpegFrame frame = Frame(MpegVersion::Mpeg1, 44100, 128, 1);
  const std::string xing = XingFrame(frame, XingFields{});
  // Junk that ends in the same three bytes that the tag below holds as a frame sync.
  const std::string noise = std::string("junk\xFF\xFB\x90", 7);
  // An ID3v1 tag whose text holds a frame sync: passed over, for no frame follows it.
  std::string tag = "TAG" + std::string(125, ' ');
  tag[40] = '\xFF';
  tag[41] = '\xFB';
  tag[42] = '\x90';
  const std::string audio = Stream(frame, false, 100);
  std::string file = noise + xing + audio + tag;
  const std::string before = file;
  // Only the three audio frames count; the info frame ahead of them is passed over.
  const GainReport report = ApplyGlobalGain(Bytes(file), 4);
  EXPECT_EQ(report.frames, kFrames);
  // The noise and the info frame are unchanged.
  EXPECT_EQ(file.substr(0, noise.size() + xing.size()), before.substr(0, noise.size() + xing.size()));
  EXPECT_EQ(file.substr(file.size() - tag.size()), tag);
  // The audio did change.
  EXPECT_NE(file, before);
}

TEST(GlobalGain, StreamsItCannotLevelAreLeftAlone) {
  struct Case {
    const char* name;
    std::string stream;
    GainOutcome outcome;
  };
  MpegFrame layer2 = Frame(MpegVersion::Mpeg1, 44100, 128, 0);
  layer2.layer = 2;
  MpegFrame free = Frame(MpegVersion::Mpeg1, 44100, 0, 0);
  // A bit rate of 0 with a length set by hand makes a free-format frame.
  free.length = 400;
  const std::vector<Case> cases = {
      {"layer II", Mp3Frames(layer2, 4), GainOutcome::NotLayerIII},
      {"free format", Mp3Frames(free, 4), GainOutcome::FreeFormat},
      {"no audio", std::string(2000, 'x'), GainOutcome::NoAudio},
  };
  for (const Case& c : cases) {
    std::string bytes = c.stream;
    const GainReport report = ApplyGlobalGain(Bytes(bytes), 3);
    EXPECT_EQ(report.outcome, c.outcome) << c.name;
    // A refused stream reports no frames and is left unwritten.
    EXPECT_EQ(report.frames, 0) << c.name;
    EXPECT_EQ(bytes, c.stream) << c.name;
  }
}

TEST(GlobalGain, LeadingTagsArePassedOver) {
  // A tag whose picture bytes look like a chain of frames must not be touched.
  const MpegFrame frame = Frame(MpegVersion::Mpeg1, 44100, 128, 1);
  const std::string fake = Stream(frame, false, 10);
  // The tag is built large enough to hold the fake frames, which are then copied in so that they
  // end 10 bytes before the tag's end.
  std::string tag = Id3v23TextTag(TrackTexts{"T", "A"}, 0, fake.size() + 20);
  tag.replace(tag.size() - fake.size() - 10, fake.size(), fake);
  std::string file = tag + Stream(frame, false, 100);
  // The file form passes over the leading tag, so only the three real frames change.
  const GainReport report = ApplyGlobalGainToFile(Bytes(file), -2);
  EXPECT_EQ(report.frames, kFrames);
  EXPECT_EQ(file.substr(0, tag.size()), tag);
}

}  // namespace
