/*
 * Parses the Xing or Info header and an optional LAME-style tag, then turns the frame count and
 * gaps into an exact sample count. ReadEncoderInfo skips the optional fields in flag order and
 * reads only the frame count. Delay and padding are read only when a LAME mark follows.
 */
#include "metadata/EncoderInfo.h"

#include <cstring>

namespace {

constexpr std::uint32_t kFramesFlag = 1;
constexpr std::uint32_t kBytesFlag = 2;
constexpr std::uint32_t kTocFlag = 4;
constexpr std::uint32_t kQualityFlag = 8;
constexpr std::size_t kTocBytes = 100;
constexpr std::size_t kGapOffset = 21;  // within the LAME tag: 12 bits delay, 12 bits padding

std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

bool Starts(std::span<const std::uint8_t> bytes, std::size_t at, const char* mark) {
  const std::size_t n = std::strlen(mark);
  return at + n <= bytes.size() && std::memcmp(bytes.data() + at, mark, n) == 0;
}

// LAME and the encoders built on it (ffmpeg's "Lavc"/"Lavf") write the same tag.
bool IsLameTag(std::span<const std::uint8_t> bytes, std::size_t at) {
  return Starts(bytes, at, "LAME") || Starts(bytes, at, "Lavc") || Starts(bytes, at, "Lavf");
}

}  // namespace

EncoderInfo ReadEncoderInfo(std::span<const std::uint8_t> bytes, std::size_t at) {
  EncoderInfo info;
  if (!Starts(bytes, at, "Xing") && !Starts(bytes, at, "Info")) return info;
  // found is set once the flags are in range, so a header that is cut off before its frame count
  // still counts as found, with frames 0.
  if (at + 8 > bytes.size()) return info;
  info.found = true;
  const std::uint32_t flags = BigEndian32(bytes.data() + at + 4);
  std::size_t p = at + 8;
  if (flags & kFramesFlag) {
    if (p + 4 > bytes.size()) return info;
    info.frames = BigEndian32(bytes.data() + p);
    p += 4;
  }
  if (flags & kBytesFlag) p += 4;
  if (flags & kTocFlag) p += kTocBytes;
  if (flags & kQualityFlag) p += 4;
  if (!IsLameTag(bytes, p) || p + kGapOffset + 3 > bytes.size()) return info;
  const std::uint8_t* gap = bytes.data() + p + kGapOffset;
  info.gapless = true;
  // The three bytes 0x24 0x01 0x2C give delay 0x240 = 576 and padding 0x12C = 300.
  info.delay = (gap[0] << 4) | (gap[1] >> 4);
  info.padding = ((gap[1] & 0x0F) << 8) | gap[2];
  return info;
}

std::int64_t ExactSamples(const EncoderInfo& info, std::uint32_t samplesPerFrame) {
  if (!info.found || info.frames <= 0) return 0;
  const std::int64_t all = info.frames * samplesPerFrame;
  if (!info.gapless) return all;
  // A tag whose gaps exceed the audio (seen from broken encoders) is not believed.
  const std::int64_t left = all - info.delay - info.padding;
  // For example, 100 frames of 1152 samples with delay 576 and padding 300 leave 115200 - 876 =
  // 114324 samples.
  return left > 0 ? left : all;
}
