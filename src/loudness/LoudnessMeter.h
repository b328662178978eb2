#pragma once

#include <memory>
#include <span>

#include "loudness/Mp3Decoder.h"

// Integrated loudness (ITU-R BS.1770-4 / EBU R128, gated) and sample peak of samples fed in
// blocks. A mono stream counts as played on both speakers (dual mono), as on a stereo player.
class LoudnessMeter {
 public:
  LoudnessMeter();
  ~LoudnessMeter();
  LoudnessMeter(const LoudnessMeter&) = delete;
  LoudnessMeter& operator=(const LoudnessMeter&) = delete;

  // The first block sets the format; false when the meter cannot take the block.
  bool add(const PcmFormat& format, std::span<const float> samples);
  bool empty() const { return !state_; }
  // LUFS, -inf for silence; false when nothing was fed.
  bool loudness(double& lufs) const;
  double samplePeak() const;  // 1.0 = full scale

 private:
  struct State;  // the meter library's state, kept out of this header
  struct StateDeleter {
    void operator()(State* state) const;
  };
  std::unique_ptr<State, StateDeleter> state_;
  int channels_ = 0;
  float peak_ = 0.0F;
};
