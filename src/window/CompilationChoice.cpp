#include "window/CompilationChoice.h"

#include <vector>

#include "compile/CompilationTargets.h"
#include "compile/DiscPlan.h"
#include "compile/DiscPlanTexts.h"
#include "compile/PlaylistTracks.h"

CompilationChoice::CompilationChoice(TrackTables& tables)
    : tables_(tables), lineChanges_(tables.grid(GridId::Playlist)) {}

void CompilationChoice::setTarget(CompilationTarget target) {
  if (target == options_.target) return;
  options_.target = target;
  options_.verify.reset();
  options_.m3u.reset();
  options_.tracklist.reset();
  lineChanges_.markStale();
}

void CompilationChoice::setGap(AudioGap gap) {
  if (gap == options_.gap) return;
  options_.gap = gap;
  lineChanges_.markStale();
}

void CompilationChoice::setOptions(const CompilationOptions& options) {
  if (options.target != options_.target || options.gap != options_.gap) lineChanges_.markStale();
  options_ = options;
  options_.split = false;
}

const std::string& CompilationChoice::capacityLine() {
  if (lineChanges_.fresh()) return line_;
  const TargetProfile& profile = ProfileOf(options_.target);
  const std::vector<CompilationTrack> tracks = PlaylistTracks(tables_);
  line_ = CapacityLine(tracks, PlanDiscs(tracks, profile, options_.gap), profile);
  lineChanges_.markFresh();
  ++computations_;
  return line_;
}
