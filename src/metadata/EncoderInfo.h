#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// What an encoder tells in the first frame of its stream ("Xing" for VBR, "Info" for CBR): how
// many audio frames follow that frame, and, in a LAME tag, the silence it added at the start
// (delay) and at the end (padding). That frame holds no audio itself.
struct EncoderInfo {
  bool found = false;
  std::int64_t frames = 0;  // audio frames after the header's own; 0 when not given
  bool gapless = false;     // a LAME tag gave delay and padding
  int delay = 0;            // samples
  int padding = 0;          // samples
};

// Reads an Xing or Info header starting at `at` of `bytes` (its flags decide which fields
// follow), and the LAME tag after it.
EncoderInfo ReadEncoderInfo(std::span<const std::uint8_t> bytes, std::size_t at);

// The samples per channel a decoder yields: frames of samplesPerFrame less delay and padding;
// 0 when the header gives no frame count.
std::int64_t ExactSamples(const EncoderInfo& info, std::uint32_t samplesPerFrame);
