#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "compile/CompilationOptions.h"
#include "compile/CompilationTargets.h"
#include "compile/CompilationTrack.h"
#include "compile/DiscImageSize.h"

// One disc of a plan: a run of tracks in playlist order and what they take of it. A target that
// is not a disc has a single one holding every track.
struct PlannedDisc {
  std::size_t first = 0;        // index of its first track
  std::size_t count = 0;        // tracks on it
  std::int64_t bytes = 0;       // as the disc counts them: whole sectors where it has sectors
  std::int64_t durationMs = 0;  // playing time; an Audio CD's: the time its sectors take
  std::int64_t sectors = 0;     // an Audio CD's: tracks, pregap and pauses
};

enum class PlanProblem {
  None,
  TrackTooLarge,  // `track` alone exceeds a disc, or the largest file the medium holds
  TooManyFiles,   // more entries than one folder of the medium holds
};

struct DiscPlan {
  std::vector<PlannedDisc> discs;  // none for an empty playlist or when the plan failed
  PlanProblem problem = PlanProblem::None;
  std::size_t track = 0;  // TrackTooLarge: the index of the track
  AudioGap gap = AudioGap::TwoSeconds;  // what an Audio CD's plan assumed between tracks
};

// The tracks split over the target's discs at track boundaries, in playlist order, each disc
// filled as far as it goes before the next starts. A disc holds its byte, sector and track
// limits exactly. An Audio CD counts sectors (see AudioCdLayout): each track's exact length
// rounded up to whole sectors, the first track's pregap and, with `gap` TwoSeconds, a pause
// before every later track. A data disc counts the image it is burnt from (see DiscImageSize):
// each file in whole sectors, the lists inside that `lists` names, and the file system's
// directories, descriptors and padding, so a disc said to hold its tracks masters to an image
// that fits; a disc's bytes are its image's. Linear and without file access: it runs on every
// edit of a long playlist.
DiscPlan PlanDiscs(std::span<const CompilationTrack> tracks, const TargetProfile& profile,
                   const DiscLists& lists = {}, AudioGap gap = AudioGap::TwoSeconds);
DiscPlan PlanDiscs(std::span<const CompilationTrack> tracks, const TargetProfile& profile,
                   AudioGap gap);

// The plan for the options: their target with their disc size, the lists they write and the
// gap they assume.
DiscPlan PlanDiscs(std::span<const CompilationTrack> tracks, const CompilationOptions& options);

// The bytes a file of `size` takes of a disc of the profile.
std::int64_t StoredBytes(std::int64_t size, const TargetProfile& profile);

// The numbered subfolders `files` copies go into: 0 when they fit one folder; else the files
// fill folders of profile.folderFiles each, in order.
std::size_t SubfolderCount(std::size_t files, const TargetProfile& profile);
