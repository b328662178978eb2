/*
 * Turns a loudness and a peak into whole global gain steps of 1.5 dB, optionally capped by the
 * peak.
 */
#include "loudness/GainSteps.h"

#include <algorithm>
#include <cmath>

namespace {

int TargetSteps(double loudness, double target) {
  if (!std::isfinite(loudness)) return 0;
  return static_cast<int>(std::lround((target - loudness) / kDecibelsPerGainStep));
}

// The most steps that keep the peak at or below 1.0.
int PeakLimit(double peak) {
  if (peak <= 0.0) return 255;
  // Each step scales by 2^(1/4), so at most -4*log2(peak) steps keep the peak at 1.0; a peak of
  // 0.5 gives 4. The 1e-9 keeps exact cases from rounding down.
  return static_cast<int>(std::floor(-4.0 * std::log2(peak) + 1e-9));
}

}  // namespace

int GainSteps(double loudness, double peak, double target, bool avoidClipping) {
  const int steps = TargetSteps(loudness, target);
  if (!avoidClipping) return steps;
  return std::min(steps, PeakLimit(peak));
}

bool HeldBackByPeak(double loudness, double peak, double target) {
  return GainSteps(loudness, peak, target, true) < TargetSteps(loudness, target);
}

double LevelledPeak(double peak, int steps) { return peak * std::exp2(steps / 4.0); }
