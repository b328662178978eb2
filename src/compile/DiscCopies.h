#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "compile/CompilationTargets.h"
#include "compile/CompilationTrack.h"
#include "compile/DiscPlan.h"

// A name the target's rules changed: where the copy would have gone in a plain folder, and the
// name it gets instead (both below the disc's folder; `to` without the subfolder, which stays).
struct RenamedCopy {
  std::string from;
  std::string to;
};

// What goes into one disc's folder.
struct DiscCopies {
  std::vector<std::string> subfolders;  // to make inside the folder before the copy, in order
  std::vector<CompilationCopy> copies;  // in playlist order
  std::vector<RenamedCopy> renamed;     // in playlist order
};

// The name of subfolder index (from 1) of count: "01", … "99", "100" when there are more.
std::string SubfolderName(std::size_t index, std::size_t count);

// Where each track of the plan goes, disc by disc. A copy's name is its position, zero-padded
// to the digits of the count it numbers, a blank, and the source's file name (with trackNames
// the track name and the source's extension, see TrackNamedFile) as the target's rules make it
// (see DeviceFolderNames). Positions restart at 1 on each disc, or with
// continueNumbering go on through the whole playlist. Copies beyond profile.folderFiles go into
// numbered subfolders "01", "02", ... of that many files each, numbered on through them.
std::vector<DiscCopies> PlanCopies(std::span<const CompilationTrack> tracks, const DiscPlan& plan,
                                   const TargetProfile& profile, bool continueNumbering,
                                   bool trackNames = false);
