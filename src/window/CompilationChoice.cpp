#include "window/CompilationChoice.h"

#include <vector>

#include "compile/CompilationTargets.h"
#include "compile/DiscPlan.h"
#include "compile/DiscPlanTexts.h"
#include "compile/PlaylistTracks.h"

CompilationChoice::CompilationChoice(TrackTables& tables) : tables_(tables) {
  tables_.grid(GridId::Playlist).addObserver(this);
}

CompilationChoice::~CompilationChoice() { tables_.grid(GridId::Playlist).removeObserver(this); }

void CompilationChoice::setTarget(CompilationTarget target) {
  if (target == options_.target) return;
  options_.target = target;
  options_.verify.reset();
  options_.m3u.reset();
  options_.tracklist.reset();
  stale();
}

void CompilationChoice::setOptions(const CompilationOptions& options) {
  if (options.target != options_.target) stale();
  options_ = options;
  options_.split = false;
}

const std::string& CompilationChoice::capacityLine() {
  if (lineValid_) return line_;
  const TargetProfile& profile = ProfileOf(options_.target);
  const std::vector<CompilationTrack> tracks = PlaylistTracks(tables_);
  line_ = CapacityLine(tracks, PlanDiscs(tracks, profile), profile);
  lineValid_ = true;
  ++computations_;
  return line_;
}
