#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// Audio as a CD holds it: 44.1 kHz, 16-bit, two channels.
inline constexpr std::int32_t kCdSampleRate = 44'100;

// The stereo samples at 44.1 kHz that `samples` per channel at `rate` become (what the
// resampler yields for them); 0 for an unknown rate.
std::int64_t CdSamples(std::int64_t samples, std::int32_t rate);

struct CdAudio {
  bool decoded = false;               // false: not a single frame decoded, or cancelled
  std::vector<std::int16_t> samples;  // left, right, left, ... in the machine's byte order
  std::int64_t sourceSamples = 0;     // per channel, as decoded, before resampling
  std::int32_t sourceRate = 0;

  std::int64_t stereoSamples() const { return static_cast<std::int64_t>(samples.size() / 2); }
};

// Decodes MPEG audio held in memory (a whole file) gaplessly to CD audio: a mono source on both
// channels, another sample rate resampled (libsoxr, high quality) to exactly
// CdSamples(sourceSamples, sourceRate). `cancelled` is asked between frames.
CdAudio DecodeForCd(std::span<const std::uint8_t> file,
                    const std::function<bool()>& cancelled = {});

// The exact decoded length of a file, per channel, and its rate, by decoding it; zeros when
// nothing decodes.
struct DecodedLength {
  std::int64_t samples = 0;
  std::int32_t rate = 0;
};
DecodedLength CountDecodedSamples(std::span<const std::uint8_t> file);
