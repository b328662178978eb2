#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ParsedArguments.h"
#include "platform/FileSystem.h"

// The arguments of `songloom-cli loudness FILE... [--target LUFS] [--store PATH]`.
struct LoudnessArguments {
  std::vector<std::string> files;
  double target = -18.0;  // LUFS, the ReplayGain 2.0 reference
  std::optional<std::string> store{};  // where results are kept: an unchanged file is decoded once
};

// The arguments after "loudness"; the misfit when they do not fit (then the usage is shown).
Parsed<LoudnessArguments> ParseLoudnessArguments(const std::vector<std::string>& args);

// Measures the files on as many threads as the machine has cores and prints a header line, then
// one tab-separated line per file in the order given: path, integrated loudness (LUFS, one
// decimal; -inf for silence), sample peak (1.0 = full scale) and the gain steps that bring it
// to the target without clipping. A file that cannot be measured keeps its path with empty
// fields, is named on err, and makes the status 1.
int RunLoudnessCommand(const LoudnessArguments& arguments, std::ostream& out, std::ostream& err,
                       platform::FileSystem& fs = platform::localFileSystem());
