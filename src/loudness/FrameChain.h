#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "metadata/MPEGaudio.h"

// One audio frame of a stream: where it starts, its length and its decoded header.
struct ChainedFrame {
  std::size_t offset = 0;
  std::size_t length = 0;  // may run past the bytes when the stream is cut short
  MPEGFrameInfo header;
};

struct FrameChain {
  std::vector<ChainedFrame> frames;
  bool freeFormatSeen = false;  // a frame header without a bit rate: its length is unknown
};

// The audio frames of a stream, found as a chain: a header counts as a frame when the frame it
// starts is followed by another header of the same version, layer and sample rate, or when it
// starts where the frame before it ended. A sync pattern inside a tag, a picture or noise
// between frames is passed over, so nothing but audio frames is ever touched.
FrameChain FindFrameChain(std::span<const std::uint8_t> bytes);

// True when the frame holds a Xing, Info or VBRI header instead of audio.
bool IsStreamInfoFrame(std::span<const std::uint8_t> bytes, const ChainedFrame& frame);
