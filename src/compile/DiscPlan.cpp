#include "compile/DiscPlan.h"

#include <algorithm>

#include "compile/AudioCdLayout.h"

namespace {

bool Exceeds(std::int64_t value, std::int64_t limit) { return limit > 0 && value > limit; }

// What one track takes of a disc: bytes on a data disc, sectors of audio on an Audio CD.
struct TrackMeasure {
  std::int64_t bytes = 0;
  std::int64_t sectors = 0;
  std::int64_t durationMs = 0;
  bool audio = false;  // on an Audio CD, which counts sectors
};

TrackMeasure Measure(const CompilationTrack& track, const TargetProfile& profile) {
  return TrackMeasure{.bytes = StoredBytes(track.size, profile),
                      .sectors = DiscSectors(profile) > 0 ? TrackSectors(track) : 0,
                      .durationMs = std::max<std::int64_t>(track.durationMs, 0),
                      .audio = DiscSectors(profile) > 0};
}

// The sectors the track adds to the disc: its own and the silence before it.
std::int64_t AddedSectors(const PlannedDisc& disc, const TrackMeasure& track, AudioGap gap) {
  return track.audio ? SectorsBefore(disc.count, gap) + track.sectors : 0;
}

// Whether a track of these measures goes onto the disc as it is.
bool Fits(const PlannedDisc& disc, const TrackMeasure& track, AudioGap gap,
          const TargetProfile& profile) {
  return !Exceeds(disc.bytes + track.bytes, profile.discBytes) &&
         !Exceeds(disc.sectors + AddedSectors(disc, track, gap), DiscSectors(profile)) &&
         !Exceeds(static_cast<std::int64_t>(disc.count) + 1, profile.discTracks);
}

// Whether the track does not fit even an empty disc.
bool TooLarge(std::int64_t size, const TrackMeasure& track, AudioGap gap,
              const TargetProfile& profile) {
  return Exceeds(size, profile.fileBytes) || !Fits(PlannedDisc{}, track, gap, profile);
}

void Add(PlannedDisc& disc, const TrackMeasure& track, AudioGap gap,
         const TargetProfile& profile) {
  disc.sectors += AddedSectors(disc, track, gap);
  ++disc.count;
  disc.bytes += track.bytes;
  disc.durationMs = DiscSectors(profile) > 0 ? SectorsMs(disc.sectors)
                                             : disc.durationMs + track.durationMs;
}

// The entries of the folder the copies go into: the files, or their subfolders.
std::size_t TopFolderEntries(std::size_t files, const TargetProfile& profile) {
  const std::size_t subfolders = SubfolderCount(files, profile);
  return subfolders > 0 ? subfolders : files;
}

}  // namespace

std::int64_t StoredBytes(std::int64_t size, const TargetProfile& profile) {
  size = std::max<std::int64_t>(size, 0);
  if (profile.sectorBytes <= 1) return size;
  return (size + profile.sectorBytes - 1) / profile.sectorBytes * profile.sectorBytes;
}

std::size_t SubfolderCount(std::size_t files, const TargetProfile& profile) {
  const auto perFolder = static_cast<std::size_t>(std::max(profile.folderFiles, 0));
  if (perFolder == 0 || files <= perFolder) return 0;
  return (files + perFolder - 1) / perFolder;
}

DiscPlan PlanDiscs(std::span<const CompilationTrack> tracks, const TargetProfile& profile,
                   AudioGap gap) {
  DiscPlan plan;
  plan.gap = gap;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const TrackMeasure track = Measure(tracks[i], profile);
    if (TooLarge(tracks[i].size, track, gap, profile)) {
      plan.discs.clear();
      plan.problem = PlanProblem::TrackTooLarge;
      plan.track = i;
      return plan;
    }
    if (plan.discs.empty() || !Fits(plan.discs.back(), track, gap, profile))
      plan.discs.push_back(PlannedDisc{.first = i});
    Add(plan.discs.back(), track, gap, profile);
  }
  if (Exceeds(static_cast<std::int64_t>(TopFolderEntries(tracks.size(), profile)),
              profile.folderEntries)) {
    plan.discs.clear();
    plan.problem = PlanProblem::TooManyFiles;
  }
  return plan;
}
