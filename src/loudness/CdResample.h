#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Interleaved stereo floats at `rate` resampled (libsoxr, high quality, not dithered) to 16-bit
// stereo at 44.1 kHz, exactly `length` stereo samples long (the tail padded with silence
// should the resampler yield fewer). Empty when the resampler fails.
std::vector<std::int16_t> ResampleToCd(std::span<const float> stereo, std::int32_t rate,
                                       std::int64_t length);
