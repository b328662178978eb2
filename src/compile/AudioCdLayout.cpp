/*
 * Converts track lengths and disc capacities into whole CD sectors and back.
 */
#include "compile/AudioCdLayout.h"

#include <algorithm>

#include "loudness/CdAudio.h"

std::int64_t SectorsOfSamples(std::int64_t stereoSamples) {
  // Rounds up, with a negative count taken as zero: one sample more than a sector takes two
  // sectors.
  return (std::max<std::int64_t>(stereoSamples, 0) + kCdSectorSamples - 1) / kCdSectorSamples;
}

std::int64_t TrackSectors(const CompilationTrack& track) {
  // The sample count is used when known; without it or a rate, the duration in milliseconds is
  // rounded up to whole sectors.
  if (track.samples > 0 && track.sampleRate > 0)
    return SectorsOfSamples(CdSamples(track.samples, track.sampleRate));
  const std::int64_t ms = std::max<std::int64_t>(track.durationMs, 0);
  return (ms * kCdSectorsPerSecond + 999) / 1000;
}

std::int64_t SectorsBefore(std::size_t position, AudioGap gap) {
  // The first track always gets the pause; later ones only with two-second gaps.
  return position == 0 || gap == AudioGap::TwoSeconds ? kCdPauseSectors : 0;
}

std::int64_t DiscSectors(const TargetProfile& profile) {
  return profile.discMs * kCdSectorsPerSecond / 1000;
}

std::int64_t SectorsMs(std::int64_t sectors) { return sectors * 1000 / kCdSectorsPerSecond; }

std::string GapText(AudioGap gap) { return gap == AudioGap::TwoSeconds ? "2 s pauses" : "no pauses"; }
