/*
 * Locates and edits the fields of a Layer III frame that a global gain change needs.
 * LayerIIIGeometryOf derives from the header whether there is a check word, the side info size,
 * and the numbers of granules and channels. gainBit turns a granule and a channel into a bit
 * offset. ReadBits and WriteBits move bit fields, and MpegCrc16 and LayerIIICheckWord compute the
 * frame's CRC again.
 */
#include "loudness/LayerIIIFrame.h"

#include "metadata/MPEGTables.h"

namespace {

constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kCheckWordSize = 2;
constexpr std::size_t kGainInBlock = 21;  // part2_3_length (12) and big_values (9) come first

}  // namespace

std::size_t LayerIIIGeometry::gainBit(int granule, int channel) const {
  const bool mpeg1 = granules == 2;
  // main_data_begin and private bits, then (MPEG-1 only) four scfsi bits a channel.
  const std::size_t lead = mpeg1 ? (channels == 1 ? 18 : 20) : (channels == 1 ? 9 : 10);
  const std::size_t block = mpeg1 ? 59 : 63;  // the granule/channel fields, in bits
  const auto index = static_cast<std::size_t>(granule * channels + channel);
  // Example: MPEG-1 stereo, granule 1, channel 0 gives index 2, so the offset is 20 + 2*59 + 21 =
  // 159.
  return lead + index * block + kGainInBlock;
}

std::optional<LayerIIIGeometry> LayerIIIGeometryOf(const MPEGFrameInfo& header) {
  if (header.layerBits != kLayerBitsIII || header.versionBits == 1) return std::nullopt;
  LayerIIIGeometry g;
  // The protection bit is 0 when a CRC follows the header.
  g.hasCheckWord = (header.headerBytes[1] & 0x01) == 0;
  g.sideInfoStart = kHeaderSize + (g.hasCheckWord ? kCheckWordSize : 0);
  const bool mono = header.channelMode == kChannelModeMono;
  g.channels = mono ? 1 : 2;
  if (header.versionBits == kVersionBitsMpeg1) {
    g.granules = 2;
    g.sideInfoSize = mono ? 17 : 32;
  } else {
    g.granules = 1;
    g.sideInfoSize = mono ? 9 : 17;
  }
  return g;
}

std::uint16_t MpegCrc16(std::uint16_t crc, std::span<const std::uint8_t> bytes) {
  for (const std::uint8_t byte : bytes) {
    for (int bit = 7; bit >= 0; --bit) {
      const bool in = ((byte >> bit) & 1) != 0;
      const bool top = (crc & 0x8000) != 0;
      crc = static_cast<std::uint16_t>(crc << 1);
      // Shifts in one message bit at a time against the top bit, the unreflected form of the
      // polynomial.
      if (in != top) crc ^= 0x8005;
    }
  }
  return crc;
}

std::uint16_t LayerIIICheckWord(std::span<const std::uint8_t> frame, const LayerIIIGeometry& g) {
  // Header bytes 2 and 3 come first, then the side information; the stored check word between them
  // is left out.
  const std::uint16_t afterHeader = MpegCrc16(0xFFFF, frame.subspan(2, 2));
  return MpegCrc16(afterHeader, frame.subspan(g.sideInfoStart, g.sideInfoSize));
}

std::uint32_t ReadBits(std::span<const std::uint8_t> bytes, std::size_t bit, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i, ++bit) {
    const std::uint8_t byte = bytes[bit / 8];
    value = (value << 1) | ((byte >> (7 - bit % 8)) & 1u);
  }
  return value;
}

void WriteBits(std::span<std::uint8_t> bytes, std::size_t bit, int count, std::uint32_t value) {
  for (int i = count - 1; i >= 0; --i, ++bit) {
    const auto mask = static_cast<std::uint8_t>(1u << (7 - bit % 8));
    if ((value >> i) & 1u) {
      bytes[bit / 8] |= mask;
    } else {
      bytes[bit / 8] &= static_cast<std::uint8_t>(~mask);
    }
  }
}
