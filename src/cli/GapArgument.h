#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli/ParsedArguments.h"
#include "compile/CompilationOptions.h"

// Takes `--gap 2` (2-second pauses, the default) or `--gap 0` (none) at args[i]: sets gap and
// moves i onto the value. The misfit when the value is missing or another.
std::optional<Misfit> TakeGapOption(const std::vector<std::string>& args, std::size_t& i,
                                    AudioGap& gap);
