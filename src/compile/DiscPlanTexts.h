#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "compile/CompilationTargets.h"
#include "compile/CompilationTrack.h"
#include "compile/DiscCopies.h"
#include "compile/DiscPlan.h"

// What a person reads about a disc plan. "\r\n" is the message box's line break.

// How the playlist fits the target, for the playlist's totals line: "fits on 1 Audio CD (80 min),
// 12:34 left" (time for an Audio CD, else space, as the totals line writes sizes; the disc size
// assumed in brackets), "needs 3 Audio CDs (80 min)", or what stops the plan ("\"Live Set\" does not fit on one Audio CD"). "" for a target
// that is not a disc, unless something stops its plan.
std::string CapacityLine(std::span<const CompilationTrack> tracks, const DiscPlan& plan,
                         const TargetProfile& profile);

// Where the tracks go, a line per disc ("Disc 1: tracks 1-17, 79:12"; a data disc gives the
// space taken), or per folder on other targets ("Folder: tracks 1-300, 1.20 GB"; the car's
// subfolders "Folder 01: tracks 1-255, 1.02 GB"). Empty when the plan failed.
std::vector<std::string> PlacementLines(std::span<const CompilationTrack> tracks,
                                        const DiscPlan& plan, const TargetProfile& profile);

// What stops a plan, naming the track and its file.
std::string PlanProblemMessage(std::span<const CompilationTrack> tracks, const DiscPlan& plan,
                               const TargetProfile& profile);

// "3 Audio CDs", "1 DVD".
std::string DiscCountText(std::size_t discs, const TargetProfile& profile);

// Asked before a compilation that needs several discs is made.
std::string SplitQuestion(std::size_t discs, const TargetProfile& profile);

// " (Disc 2)": what a disc's folder name ends in.
std::string DiscFolderSuffix(std::size_t disc);

// The names the target's rules changed, one "old → new" a line (the old name's line breaks as
// blanks), at most kMaxListedFiles of them; "" when none were.
std::string RenamedNamesMessage(const std::vector<RenamedCopy>& renamed,
                                const TargetProfile& profile);
