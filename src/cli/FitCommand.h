#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ParsedArguments.h"
#include "compile/CompilationOptions.h"
#include "platform/FileSystem.h"

// The arguments of `songloom-cli fit PLAYLIST --target NAME [--disc SIZE] [--gap 2|0]`.
struct FitArguments {
  std::string playlist;
  std::string target;               // a command-line name of CompilationTargets
  std::optional<std::string> disc;  // a command-line name of DiscSizes; unset: the target's
  AudioGap gap = AudioGap::TwoSeconds;  // --gap: an Audio CD's pauses
};

// The arguments after "fit", the option before or after the playlist; the misfit when they do
// not fit (then the usage is shown).
Parsed<FitArguments> ParseFitArguments(const std::vector<std::string>& args);

// How the playlist file PLAYLIST (M3U or PLS) fits the target, without copying: the capacity
// line of the window's totals, which names the disc assumed and an Audio CD's pauses ("fits on
// 1 Audio CD (80 min) with 2 s pauses, 12:34 left", "needs 2 Audio CDs (80 min) with 2 s
// pauses"; none for a target that is not a disc); a data disc counts the lists the compile
// command writes inside by default; then where the tracks go, a line per disc or folder ("Disc
// 1: tracks 1-17, 1:19:12"), on out; status 0. Missing tracks are left out and counted on err. A
// plan that fails (a track too large, which the message names) is told on err with status 1, as
// are an unknown target or disc size, a size the target does not take, and an unreadable
// playlist. For an Audio CD, the tracks whose headers do not tell their exact length are decoded
// to count it.
int RunFitCommand(const FitArguments& arguments, std::ostream& out, std::ostream& err,
                  platform::FileSystem& fs = platform::localFileSystem());
