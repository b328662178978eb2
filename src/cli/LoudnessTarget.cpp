#include "cli/LoudnessTarget.h"

#include <charconv>
#include <cmath>

namespace {

// Targets further from full scale than this are not loudness targets anyone uses.
constexpr double kQuietestTarget = -70.0;

}  // namespace

std::optional<double> LoudnessTargetValue(const std::string& text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || rest != end || !std::isfinite(value)) return {};
  if (value > 0.0 || value < kQuietestTarget) return std::nullopt;
  return value;
}
