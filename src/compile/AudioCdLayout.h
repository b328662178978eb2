#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "compile/CompilationOptions.h"
#include "compile/CompilationTargets.h"
#include "compile/CompilationTrack.h"

// How an Audio CD lays out its tracks: whole sectors of 1/75 s (588 stereo samples, 2,352
// bytes), a 2-second pregap before the first track, and before each later one the pause the
// gap choice puts there.
inline constexpr std::int64_t kCdSectorSamples = 588;
inline constexpr std::int64_t kCdSectorBytes = 2'352;
inline constexpr std::int64_t kCdSectorsPerSecond = 75;
inline constexpr std::int64_t kCdPauseSectors = 150;  // 2 s: the first pregap, and each pause

// The sectors a track's audio takes: its exact length where known, else its playing time.
std::int64_t TrackSectors(const CompilationTrack& track);
// The sectors of 588 stereo samples that `stereoSamples` fill, the last one padded.
std::int64_t SectorsOfSamples(std::int64_t stereoSamples);

// The silence before the track at `position` (0-based) on its disc.
std::int64_t SectorsBefore(std::size_t position, AudioGap gap);

// The sectors an Audio CD of the profile holds (75 a second of its playing time); 0 for a
// target that does not count time.
std::int64_t DiscSectors(const TargetProfile& profile);

// The playing time of a count of sectors, in milliseconds.
std::int64_t SectorsMs(std::int64_t sectors);

// "2 s pauses", "no pauses": how the capacity line names the choice.
std::string GapText(AudioGap gap);
