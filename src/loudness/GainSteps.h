#pragma once

// Each global gain step scales the decoded audio by 2^(1/4): 1.5 dB.
inline constexpr double kDecibelsPerGainStep = 1.5;

// The gain steps that bring a track of `loudness` LUFS to `target`: round((target - loudness)
// / 1.5); with `avoidClipping`, lowered so that the levelled sample peak (peak * 2^(n/4)) stays at
// or below full scale. 0 for a silent track (its loudness is -inf).
int GainSteps(double loudness, double peak, double target, bool avoidClipping);

// True when avoiding clipping lowered the steps below those the target asks for.
bool HeldBackByPeak(double loudness, double peak, double target);

// The sample peak after n steps.
double LevelledPeak(double peak, int steps);
