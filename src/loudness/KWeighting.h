#pragma once

// The K-weighting of ITU-R BS.1770-4 at any sample rate: a high shelf of about +4 dB above
// 1.5 kHz (the head), then a high-pass at about 38 Hz (RLB), both from their analog prototypes
// by the bilinear transform, so that at 48 kHz they are the coefficients the recommendation
// lists.

// One second-order section: y = b0 x + b1 x1 + b2 x2 - a1 y1 - a2 y2.
struct Biquad {
  double b0 = 1.0, b1 = 0.0, b2 = 0.0;
  double a1 = 0.0, a2 = 0.0;
};

struct KWeighting {
  Biquad shelf;
  Biquad highPass;
};

KWeighting KWeightingFor(double rate);
