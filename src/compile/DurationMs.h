#pragma once

#include <cmath>
#include <cstdint>

// A playing time in seconds, as the lists and the file analysis give it, in whole milliseconds:
// truncated as the lists show times; one that no clock can show (NaN, infinite, negative, beyond
// thirty thousand years) counts as unknown, 0.
inline std::int64_t DurationMs(double seconds) {
  constexpr double kMsPerSecond = 1000.0;
  constexpr double kLongestMs = 1.0e15;
  const double ms = seconds * kMsPerSecond;
  return std::isfinite(ms) && ms > 0 && ms < kLongestMs ? static_cast<std::int64_t>(ms) : 0;
}
