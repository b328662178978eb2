#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "compile/CompilationOptions.h"

// The disc size a --disc value names for the options' target, set in options (left unset
// without a value); false after telling err that there is no such size, or that the target
// takes another, and which it takes.
bool DiscArgument(const std::optional<std::string>& name, CompilationOptions& options,
                  std::ostream& err);

// False after telling err that --image was given for a target that writes no disc image.
bool ImageArgument(const CompilationOptions& options, std::ostream& err);
