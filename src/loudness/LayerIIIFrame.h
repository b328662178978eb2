#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "metadata/MPEGaudio.h"

// Where the parts of a Layer III frame lie that a gain change touches: the optional check word
// after the header and the global gain of each granule and channel in the side information.
struct LayerIIIGeometry {
  bool hasCheckWord = false;      // a 16-bit CRC follows the header
  std::size_t sideInfoStart = 0;  // bytes from the frame's first byte
  std::size_t sideInfoSize = 0;   // 17/32 bytes (MPEG-1 mono/stereo), 9/17 (MPEG-2 and 2.5)
  int granules = 0;               // 2 for MPEG-1, 1 for MPEG-2 and 2.5
  int channels = 0;
  // Bit offset of a granule's and channel's global gain, counted from the side info's first bit.
  std::size_t gainBit(int granule, int channel) const;
};

// The geometry of a Layer III frame by its decoded header; nothing for other layers.
std::optional<LayerIIIGeometry> LayerIIIGeometryOf(const MPEGFrameInfo& header);

// CRC-16 with polynomial 0x8005, not reflected, continued from `crc` (start with 0xFFFF).
std::uint16_t MpegCrc16(std::uint16_t crc, std::span<const std::uint8_t> bytes);

// The frame check word over the header's last two bytes and the side information (CRC-16,
// polynomial 0x8005, start 0xFFFF), as stored after the header.
std::uint16_t LayerIIICheckWord(std::span<const std::uint8_t> frame, const LayerIIIGeometry& g);

// Bits read and written most significant first, as MPEG audio stores them.
std::uint32_t ReadBits(std::span<const std::uint8_t> bytes, std::size_t bit, int count);
void WriteBits(std::span<std::uint8_t> bytes, std::size_t bit, int count, std::uint32_t value);
