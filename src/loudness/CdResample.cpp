#include "loudness/CdResample.h"

#include <soxr.h>

#include "loudness/CdAudio.h"

std::vector<std::int16_t> ResampleToCd(std::span<const float> stereo, std::int32_t rate,
                                       std::int64_t length) {
  constexpr unsigned kChannels = 2;
  std::vector<std::int16_t> out(static_cast<std::size_t>(length) * kChannels, 0);
  // Without dither: the same source always gives the same bytes, and a mono source the same on
  // both channels.
  soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_INT16_I);
  io.flags |= SOXR_NO_DITHER;
  const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
  std::size_t used = 0;
  std::size_t made = 0;
  const soxr_error_t error =
      soxr_oneshot(rate, kCdSampleRate, kChannels, stereo.data(), stereo.size() / kChannels, &used,
                   out.data(), static_cast<std::size_t>(length), &made, &io, &quality, nullptr);
  if (error) return {};
  return out;
}
