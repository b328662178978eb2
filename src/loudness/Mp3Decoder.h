#pragma once

#include <cstdint>
#include <functional>
#include <span>

// The sample format of decoded audio: interleaved 32-bit floats, full scale ±1.0.
struct PcmFormat {
  long rate = 0;
  int channels = 0;
};

enum class DecodeOutcome { Done, Failed, Cancelled };

// Gets each block of decoded samples; returns false to stop decoding.
using PcmSink = std::function<bool(const PcmFormat&, std::span<const float>)>;

// Decodes MPEG audio held in memory (a whole file: tags are passed over), gaplessly where the
// encoder's header gives its delay and padding. Failed when not a single frame decodes or the
// stream changes its sample rate or channels midway.
DecodeOutcome DecodeMp3(std::span<const std::uint8_t> file, const PcmSink& sink);
