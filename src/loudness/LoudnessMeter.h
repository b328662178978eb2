#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "loudness/KWeighting.h"
#include "loudness/Mp3Decoder.h"

// Integrated loudness (ITU-R BS.1770-4 / EBU R128, gated) and sample peak of samples fed in
// blocks. A mono stream counts as played on both speakers (dual mono), as on a stereo player.
//
// One pass over the samples: each is K-weighted and its square summed into its 100 ms; the
// gating blocks of 400 ms (every 100 ms) are sums of four of those, made at the end. So a sample
// costs its two filters and one addition, and the meter costs little beside the decoding.
class LoudnessMeter {
 public:
  // The first block sets the format; false when the meter cannot take the block (a format of
  // other than one or two channels, or another format than the first).
  bool add(const PcmFormat& format, std::span<const float> samples);
  bool empty() const { return channels_ == 0; }
  // LUFS, -inf for silence or less than 400 ms; false when nothing was fed.
  bool loudness(double& lufs) const;
  double samplePeak() const { return peak_; }  // 1.0 = full scale

 private:
  // The two filters' states of one channel (transposed direct form II).
  struct ChannelState {
    double shelf1 = 0.0, shelf2 = 0.0, pass1 = 0.0, pass2 = 0.0;
  };

  bool start(const PcmFormat& format);
  // Filters frames that all belong to the 100 ms under way.
  void filter(const float* samples, std::size_t frames);

  int channels_ = 0;
  long rate_ = 0;
  KWeighting weighting_;
  ChannelState states_[2];
  std::size_t subblockFrames_ = 0;  // frames in 100 ms
  std::size_t framesInSubblock_ = 0;
  double subblockEnergy_ = 0.0;     // the channels' weighted sums of squares so far
  std::vector<double> subblocks_;   // the same for every whole 100 ms
  float peak_ = 0.0F;
};
