#pragma once

#include <cstdint>
#include <string>

#include "compile/CompilationOptions.h"
#include "tracks/GridChangeMark.h"
#include "tracks/TrackTable.h"

// The target and options the window makes its compilations with, and the capacity line of the
// playlist for that target. The line is worked out again only after the playlist grid reported a
// change or the target changed: refreshing the window (player ticks, selections) costs nothing.
class CompilationChoice {
 public:
  explicit CompilationChoice(TrackTables& tables);

  // What Create MP3 Compilation is given. It never splits unasked: the window asks first.
  const CompilationOptions& options() const { return options_; }
  CompilationTarget target() const { return options_.target; }
  // Another target: verify, the two lists and the track names go back to its defaults.
  void setTarget(CompilationTarget target);
  void setVerify(bool on) { options_.verify = on; }
  // The lists inside a data disc take its space: the line is worked out again.
  void setM3u(bool on);
  void setTracklist(bool on);
  // The disc size the plan assumes (kept when another target does not take it).
  void setDiscSize(DiscSize size);
  void setImage(bool on) { options_.image = on; }
  void setTrackNames(bool on) { options_.trackNames = on; }
  void setRetag(bool on) { options_.retag = on; }
  void setContinueNumbering(bool on) { options_.continueNumbering = on; }
  // Copies levelled to the loudness target (kept while levelling is off).
  void setLevel(bool on) { options_.level = on; }
  void setLevelTarget(double lufs) { options_.levelling.target = lufs; }
  // An Audio CD's pauses: the capacity line says which it assumes.
  void setGap(AudioGap gap);
  // Numbering on through the discs means something only where there are discs.
  bool continueNumberingApplies() const { return IsDiscTarget(options_.target); }
  // Everything at once, as remembered; split is left off.
  void setOptions(const CompilationOptions& options);

  // How the playlist fits the target ("" when there is nothing to say).
  const std::string& capacityLine();
  // How often the line was worked out: a refresh without a change leaves it alone.
  std::int64_t lineComputations() const { return computations_; }

 private:
  TrackTables& tables_;
  CompilationOptions options_;
  std::string line_;
  GridChangeMark lineChanges_;
  std::int64_t computations_ = 0;
};
