#pragma once

#include <vector>

#include "compile/CompilationTrack.h"
#include "platform/FileSystem.h"

// Gives the tracks whose headers did not tell their exact length (samples 0) the length their
// decoding yields, decoding on every core; a file that cannot be read or decoded keeps 0, so its
// playing time stands in.
void CountUnknownLengths(std::vector<CompilationTrack>& tracks, platform::FileSystem& fs);
