/*
 * Builds the two K-weighting biquads for a sample rate from analog prototype parameters by the
 * bilinear transform, where k = tan(pi f / rate) prewarps each corner frequency.
 */
#include "loudness/KWeighting.h"

#include <cmath>
#include <numbers>

namespace {

// The analog prototypes' parameters that give the recommendation's 48 kHz coefficients.
constexpr double kShelfFrequency = 1681.974450955533;
constexpr double kShelfGainDb = 3.999843853973347;
constexpr double kShelfQ = 0.7071752369554196;
constexpr double kShelfBandExponent = 0.4996667741545416;
constexpr double kHighPassFrequency = 38.13547087602444;
constexpr double kHighPassQ = 0.5003270373238773;

Biquad Shelf(double rate) {
  const double k = std::tan(std::numbers::pi * kShelfFrequency / rate);
  const double vh = std::pow(10.0, kShelfGainDb / 20.0);
  const double vb = std::pow(vh, kShelfBandExponent);
  // Every coefficient is divided by a0, so each section is normalised to the leading denominator
  // term of 1 that Biquad's form assumes.
  const double a0 = 1.0 + k / kShelfQ + k * k;
  return {(vh + vb * k / kShelfQ + k * k) / a0, 2.0 * (k * k - vh) / a0,
          (vh - vb * k / kShelfQ + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
          (1.0 - k / kShelfQ + k * k) / a0};
}

// The numerator stays 1, -2, 1 as the recommendation writes it; its gain is in the -0.691.
Biquad HighPass(double rate) {
  const double k = std::tan(std::numbers::pi * kHighPassFrequency / rate);
  const double a0 = 1.0 + k / kHighPassQ + k * k;
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / kHighPassQ + k * k) / a0};
}

}  // namespace

KWeighting KWeightingFor(double rate) { return {Shelf(rate), HighPass(rate)}; }
