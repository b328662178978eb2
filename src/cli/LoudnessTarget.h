#pragma once

#include <optional>
#include <string>

// A loudness target as given on the command line: a number of LUFS from -70 to 0 ("-18",
// "-23.5"); nothing for any other text.
std::optional<double> LoudnessTargetValue(const std::string& text);

// What a person is told when a target does not read as one.
inline constexpr char kLoudnessTargetProblem[] = "needs a loudness in LUFS from -70 to 0, such as -18";
