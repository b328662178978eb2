/*
 * Holds the compilation options and a cached capacity line. Every setter that can change the line
 * marks the change mark on the playlist grid stale. capacityLine works the line out again only
 * while that mark is not fresh, then marks it fresh and counts the computation.
 */
#include "window/CompilationChoice.h"

#include <vector>

#include "compile/CompilationTargets.h"
#include "compile/DiscPlan.h"
#include "compile/DiscPlanTexts.h"
#include "compile/DiscSizes.h"
#include "compile/PlaylistTracks.h"

CompilationChoice::CompilationChoice(TrackTables& tables)
    : tables_(tables), lineChanges_(tables.grid(GridId::Playlist)) {}

void CompilationChoice::setTarget(CompilationTarget target) {
  // The same target again keeps the person's verify, list and track-name choices.
  if (target == options_.target) return;
  options_.target = target;
  options_.verify.reset();
  options_.m3u.reset();
  options_.tracklist.reset();
  options_.trackNames.reset();
  lineChanges_.markStale();
}

void CompilationChoice::setM3u(bool on) {
  options_.m3u = on;
  lineChanges_.markStale();
}

void CompilationChoice::setTracklist(bool on) {
  options_.tracklist = on;
  lineChanges_.markStale();
}

void CompilationChoice::setDiscSize(DiscSize size) {
  options_.disc = size;
  lineChanges_.markStale();
}

void CompilationChoice::setGap(AudioGap gap) {
  if (gap == options_.gap) return;
  options_.gap = gap;
  lineChanges_.markStale();
}

void CompilationChoice::setOptions(const CompilationOptions& options) {
  // The comparison runs before split is forced off, so any differing field, split included, makes
  // the line stale.
  if (options != options_) lineChanges_.markStale();
  options_ = options;
  options_.split = false;
}

const std::string& CompilationChoice::capacityLine() {
  if (lineChanges_.fresh()) return line_;
  const TargetProfile profile = EffectiveProfile(options_);
  // The track list is read once and shared by the disc plan and the line built from it.
  const std::vector<CompilationTrack> tracks = PlaylistTracks(tables_);
  line_ = CapacityLine(tracks, PlanDiscs(tracks, options_), profile);
  lineChanges_.markFresh();
  ++computations_;
  return line_;
}
