#pragma once

#include <string>
#include <vector>

#include "compile/CompilationTargets.h"
#include "compile/CompilationTrack.h"

// The playlist written inside a compilation folder, so that a player finds the copies in order.

// Its name inside the folder: the folder's own name with ".m3u8" ("Road Trip.m3u8"), by the
// profile's name rules, so that it keeps within the target's length as the copies do (the
// folder's name is cut, the ".m3u8" stays).
std::string CompilationM3u8Name(const std::string& folder, const TargetProfile& profile);

// Its text, UTF-8, lines ended by CR LF: "#EXTM3U", then per copy "#EXTINF:<seconds>,<name>"
// (the track's whole seconds, -1 when unknown, and its name) and the copy's path relative to the
// folder, with "/" between folders.
std::string CompilationM3u8Text(const std::vector<CompilationCopy>& copies);

// The two lines of one copy in that text.
std::string CompilationM3u8Entry(const CompilationCopy& copy);
