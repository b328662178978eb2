#pragma once

#include <optional>

#include "compile/CompilationTarget.h"

// How copies are levelled: to `target` LUFS, with the peak kept at or below full scale unless
// told otherwise.
inline constexpr double kDefaultLoudnessTarget = -18.0;  // the ReplayGain 2.0 reference
// The targets the window offers, in LUFS.
inline constexpr double kLoudnessTargets[] = {-14.0, -16.0, -18.0, -23.0};

struct LevelChoice {
  double target = kDefaultLoudnessTarget;
  bool avoidClipping = true;

  friend bool operator==(const LevelChoice&, const LevelChoice&) = default;
};

// What a burn puts before each Audio CD track after the first: a 2-second pause, as most burning
// programs do by default (track-at-once), or nothing (disc-at-once, gapless).
enum class AudioGap { TwoSeconds, None };

// How a compilation is made, beyond the playlist and the destination. The choices left unset
// follow the target.
struct CompilationOptions {
  CompilationTarget target = CompilationTarget::Folder;
  bool split = false;              // a playlist that needs several discs goes on without asking
  bool continueNumbering = false;  // disc 2 starts where disc 1 ended instead of at 1
  std::optional<bool> verify, m3u, tracklist;  // unset: the target's default
  bool retag = false;
  bool level = false;  // off: the copies keep their sources' loudness
  LevelChoice levelling{};
  AudioGap gap = AudioGap::TwoSeconds;  // an Audio CD's pauses between tracks
  bool image = false;  // a disc target also gets a disc image beside the compilation folder

  friend bool operator==(const CompilationOptions&, const CompilationOptions&) = default;
};

// Whether each copy is read back and compared with its source: by default for everything but a
// folder, whose copies stay on the disk they were made on.
inline bool EffectiveVerify(const CompilationOptions& options) {
  return options.verify.value_or(options.target != CompilationTarget::Folder);
}

// The disc targets: a burnt disc is read away from this machine, so it carries its own lists.
inline bool IsDiscTarget(CompilationTarget target) {
  return target == CompilationTarget::AudioCd || target == CompilationTarget::DataCd ||
         target == CompilationTarget::Dvd;
}

// Whether the M3U8 playlist is written into the compilation: by default for disc targets.
inline bool EffectiveM3u(const CompilationOptions& options) {
  return options.m3u.value_or(IsDiscTarget(options.target));
}

// Whether the printable track list is written into the compilation: by default for disc targets.
inline bool EffectiveTracklist(const CompilationOptions& options) {
  return options.tracklist.value_or(IsDiscTarget(options.target));
}
