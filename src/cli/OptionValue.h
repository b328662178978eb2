#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli/ParsedArguments.h"

// The misfit when no value follows the option at args[i].
std::optional<Misfit> ValueMissing(const std::vector<std::string>& args, std::size_t i);

// Takes the value after the option at args[i], for an option that may be given once: sets
// value and moves i onto it. The misfit when no value follows or the option was given before.
std::optional<Misfit> TakeOptionValue(const std::vector<std::string>& args, std::size_t& i,
                                      std::optional<std::string>& value);

// The same for an option that may be given again and again: appends each value.
std::optional<Misfit> TakeRepeatedOptionValue(const std::vector<std::string>& args, std::size_t& i,
                                              std::vector<std::string>& values);
