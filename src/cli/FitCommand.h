#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ParsedArguments.h"
#include "compile/CompilationOptions.h"
#include "platform/FileSystem.h"

// The arguments of `songloom-cli fit PLAYLIST --target NAME [--gap 2|0]`.
struct FitArguments {
  std::string playlist;
  std::string target;  // a command-line name of CompilationTargets
  AudioGap gap = AudioGap::TwoSeconds;  // --gap: an Audio CD's pauses
};

// The arguments after "fit", the option before or after the playlist; the misfit when they do
// not fit (then the usage is shown).
Parsed<FitArguments> ParseFitArguments(const std::vector<std::string>& args);

// How the playlist file PLAYLIST (M3U or PLS) fits the target, without copying: the capacity
// line of the window's totals ("fits on 1 Audio CD with 2 s pauses, 12:34 left", "needs 2 Audio
// CDs with 2 s pauses"; none for a target that is not a disc), then where the tracks go, a line per disc or folder ("Disc 1:
// tracks 1-17, 1:19:12"), on out; status 0. Missing tracks are left out and counted on err. A
// plan that fails (a track too large, which the message names) is told on err with status 1, as
// are an unknown target and an unreadable playlist. For an Audio CD, the tracks whose headers do
// not tell their exact length are decoded to count it.
int RunFitCommand(const FitArguments& arguments, std::ostream& out, std::ostream& err,
                  platform::FileSystem& fs = platform::localFileSystem());
