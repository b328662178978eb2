#pragma once

#include <ostream>
#include <string>

#include "compile/CompilationTargets.h"

// The target a --target value names; nullptr after telling err that there is none of that name
// and which names there are.
const TargetProfile* TargetArgument(const std::string& name, std::ostream& err);
