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

// The disc a disc target's plan assumes: an 80-minute CD-R (360,000 sectors, 80:00), a 74-minute
// one (333,000 sectors, 74:00), or a single-layer DVD±R (2,295,104 sectors). The CD targets take
// the CD sizes, the DVD target the DVD (see DiscSizes).
enum class DiscSize { Cd80, Cd74, Dvd };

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
  // The copies named after the playlist's track names instead of their files' names; unset:
  // the target's default.
  std::optional<bool> trackNames;
  bool retag = false;
  bool level = false;  // off: the copies keep their sources' loudness
  LevelChoice levelling{};
  std::optional<DiscSize> disc;  // unset: the target's own (an 80-minute CD-R, a DVD±R)
  AudioGap gap = AudioGap::TwoSeconds;  // an Audio CD's pauses between tracks
  bool image = false;  // a disc target also gets a disc image per disc beside its folder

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

// Whether the copies are named after the track names: by default for the car stereo, whose
// display shows the file names.
inline bool EffectiveTrackNames(const CompilationOptions& options) {
  return options.trackNames.value_or(options.target == CompilationTarget::CarStereo);
}

// Whether the printable track list is written into the compilation: by default for disc targets.
inline bool EffectiveTracklist(const CompilationOptions& options) {
  return options.tracklist.value_or(IsDiscTarget(options.target));
}

// Whether each disc's folder is also mastered as an ISO image: asked for, on a data disc.
inline bool WritesIsoImage(const CompilationOptions& options) {
  return options.image &&
         (options.target == CompilationTarget::DataCd || options.target == CompilationTarget::Dvd);
}
