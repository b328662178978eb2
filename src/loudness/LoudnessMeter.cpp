#include "loudness/LoudnessMeter.h"

#include <algorithm>
#include <cmath>

#include <ebur128.h>

struct LoudnessMeter::State {
  ebur128_state* meter = nullptr;
};

void LoudnessMeter::StateDeleter::operator()(State* state) const {
  ebur128_destroy(&state->meter);
  delete state;
}

LoudnessMeter::LoudnessMeter() = default;
LoudnessMeter::~LoudnessMeter() = default;

bool LoudnessMeter::add(const PcmFormat& format, std::span<const float> samples) {
  if (!state_) {
    if (format.channels <= 0 || format.rate <= 0) return false;
    ebur128_state* meter = ebur128_init(static_cast<unsigned>(format.channels),
                                        static_cast<unsigned long>(format.rate),
                                        EBUR128_MODE_I);
    if (!meter) return false;
    state_.reset(new State{meter});
    channels_ = format.channels;
    if (channels_ == 1) ebur128_set_channel(meter, 0, EBUR128_DUAL_MONO);
  }
  if (format.channels != channels_) return false;
  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels_);
  // The sample peak is a plain maximum: kept here, it costs less than the meter's own pass.
  for (const float sample : samples) peak_ = std::max(peak_, std::abs(sample));
  return ebur128_add_frames_float(state_->meter, samples.data(), frames) == EBUR128_SUCCESS;
}

bool LoudnessMeter::loudness(double& lufs) const {
  return state_ && ebur128_loudness_global(state_->meter, &lufs) == EBUR128_SUCCESS;
}

double LoudnessMeter::samplePeak() const { return peak_; }
