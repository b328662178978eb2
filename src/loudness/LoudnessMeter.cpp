/*
 * Measures gated integrated loudness and the sample peak of interleaved float blocks. The first
 * block fixes channels and rate through start; every later block must match them. add cuts each
 * block at 100 ms boundaries, so filter only ever sums within one subblock, and each whole
 * subblock's energy is appended to subblocks_. loudness later builds overlapping 400 ms blocks
 * from these and applies both gates; a trailing partial subblock is never counted.
 */
#include "loudness/LoudnessMeter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Consecutive 400 ms blocks share three of their four subblocks.
constexpr int kSubblocksPerBlock = 4;  // 400 ms blocks, one every 100 ms
constexpr double kAbsoluteGateLufs = -70.0;
constexpr double kRelativeGateLu = -10.0;
constexpr double kLoudnessOffset = -0.691;

// EnergyOf and LufsOf are inverses: a mean square e reads as -0.691 + 10·log10(e) LUFS.
double EnergyOf(double lufs) { return std::pow(10.0, (lufs - kLoudnessOffset) / 10.0); }
double LufsOf(double energy) { return kLoudnessOffset + 10.0 * std::log10(energy); }

// One sample through both filters: the K-weighted value.
inline double Weighted(const KWeighting& k, double x, double& s1, double& s2, double& p1,
                       double& p2) {
  // Shelf stage in transposed direct form II: the output uses the old s1, then both states advance
  // from x and y; the high-pass stage repeats this on y.
  const double y = k.shelf.b0 * x + s1;
  s1 = (k.shelf.b1 * x + s2) - k.shelf.a1 * y;
  s2 = k.shelf.b2 * x - k.shelf.a2 * y;
  const double z = k.highPass.b0 * y + p1;
  p1 = (k.highPass.b1 * y + p2) - k.highPass.a1 * z;
  p2 = k.highPass.b2 * y - k.highPass.a2 * z;
  return z;
}

// The weighted sum of squares of frames of kChannels interleaved channels; the states and the
// peak go on. The channels run side by side, so that their filters' chains overlap. A channel
// of mono counts twice (both speakers).
template <int kChannels, typename State>
double FilterFrames(const KWeighting& k, State* states, const float* samples, std::size_t frames,
                    float& peak) {
  // The states are copied into locals and written back after the loop, so the next call resumes
  // the filters exactly where this one stopped.
  double s1[kChannels], s2[kChannels], p1[kChannels], p2[kChannels], sums[kChannels];
  for (int c = 0; c < kChannels; ++c) {
    s1[c] = states[c].shelf1, s2[c] = states[c].shelf2;
    p1[c] = states[c].pass1, p2[c] = states[c].pass2;
    sums[c] = 0.0;
  }
  float top = peak;
  for (std::size_t i = 0; i < frames; ++i) {
    for (int c = 0; c < kChannels; ++c) {
      const float in = samples[i * kChannels + static_cast<std::size_t>(c)];
      top = std::max(top, std::fabs(in));
      const double z = Weighted(k, in, s1[c], s2[c], p1[c], p2[c]);
      sums[c] += z * z;
    }
  }
  for (int c = 0; c < kChannels; ++c) states[c] = {s1[c], s2[c], p1[c], p2[c]};
  peak = top;
  // Mono doubles its one channel's sum so that it reads as dual mono; stereo adds both channels
  // with equal weight.
  if constexpr (kChannels == 1) {
    return 2.0 * sums[0];
  } else {
    return sums[0] + sums[1];
  }
}

}  // namespace

bool LoudnessMeter::start(const PcmFormat& format) {
  // On rejection channels_ stays 0, so the meter stays empty and the next add tries start again
  // with that block's format.
  if (format.channels < 1 || format.channels > 2 || format.rate <= 0) return false;
  channels_ = format.channels;
  rate_ = format.rate;
  weighting_ = KWeightingFor(static_cast<double>(format.rate));
  // Rounds the 100 ms frame count half up: 44100 Hz gives 44105/10 = 4410, and 11025 Hz gives
  // 11030/10 = 1103.
  subblockFrames_ = static_cast<std::size_t>((format.rate + 5) / 10);
  return true;
}

bool LoudnessMeter::add(const PcmFormat& format, std::span<const float> samples) {
  if (empty() && !start(format)) return false;
  if (format.channels != channels_ || format.rate != rate_) return false;
  const std::size_t channels = static_cast<std::size_t>(channels_);
  std::size_t frames = samples.size() / channels;
  const float* at = samples.data();
  while (frames > 0) {
    // A chunk never crosses a subblock's end: with 4410 frames per subblock and 4000 already
    // counted, only 410 frames go in before it closes.
    const std::size_t chunk = std::min(frames, subblockFrames_ - framesInSubblock_);
    filter(at, chunk);
    at += chunk * channels;
    frames -= chunk;
    framesInSubblock_ += chunk;
    if (framesInSubblock_ == subblockFrames_) {
      subblocks_.push_back(subblockEnergy_);
      subblockEnergy_ = 0.0;
      framesInSubblock_ = 0;
    }
  }
  return true;
}

void LoudnessMeter::filter(const float* samples, std::size_t frames) {
  subblockEnergy_ += channels_ == 1
                         ? FilterFrames<1>(weighting_, states_, samples, frames, peak_)
                         : FilterFrames<2>(weighting_, states_, samples, frames, peak_);
}

bool LoudnessMeter::loudness(double& lufs) const {
  if (empty()) return false;
  // Each block's mean square, from its four 100 ms sums.
  std::vector<double> blocks;
  const double blockFrames = static_cast<double>(subblockFrames_ * kSubblocksPerBlock);
  // With fewer than four whole subblocks, blocks stays empty and the absolute gate below reports
  // -inf.
  for (std::size_t end = kSubblocksPerBlock; end <= subblocks_.size(); ++end) {
    const auto first = subblocks_.begin() + static_cast<std::ptrdiff_t>(end - kSubblocksPerBlock);
    blocks.push_back(std::accumulate(first, first + kSubblocksPerBlock, 0.0) / blockFrames);
  }
  const auto meanAbove = [&blocks](double gate, double& mean) {
    double sum = 0.0;
    std::size_t count = 0;
    for (const double energy : blocks)
      if (energy >= gate) sum += energy, ++count;
    mean = count ? sum / static_cast<double>(count) : 0.0;
    return count > 0;
  };
  double absoluteMean = 0.0;
  const double absoluteGate = EnergyOf(kAbsoluteGateLufs);
  if (!meanAbove(absoluteGate, absoluteMean)) {
    lufs = -std::numeric_limits<double>::infinity();
    return true;
  }
  // pow(10, -1) = 0.1, so the relative gate is one tenth of the absolute-gated mean energy.
  const double relativeGate = absoluteMean * std::pow(10.0, kRelativeGateLu / 10.0);
  double gatedMean = 0.0;
  // The result needs no check: the loudest block is at least the absolute-gated mean, which is at
  // least both gates, so some block always passes.
  meanAbove(std::max(absoluteGate, relativeGate), gatedMean);
  lufs = LufsOf(gatedMean);
  return true;
}
