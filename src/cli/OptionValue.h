#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Takes the value after the option at args[i], for an option that may be given once: sets
// value and moves i onto it. False when no value follows or the option was given before.
bool TakeOptionValue(const std::vector<std::string>& args, std::size_t& i,
                     std::optional<std::string>& value);
