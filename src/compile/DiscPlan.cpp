#include "compile/DiscPlan.h"

#include <algorithm>
#include <optional>

#include "compile/AudioCdLayout.h"
#include "compile/DiscSizes.h"

namespace {

bool Exceeds(std::int64_t value, std::int64_t limit) { return limit > 0 && value > limit; }

// What one track takes of a disc beyond its bytes: sectors of audio on an Audio CD.
struct TrackMeasure {
  std::int64_t sectors = 0;
  std::int64_t durationMs = 0;
  bool audio = false;  // on an Audio CD, which counts sectors
};

TrackMeasure Measure(const CompilationTrack& track, const TargetProfile& profile) {
  return TrackMeasure{.sectors = DiscSectors(profile) > 0 ? TrackSectors(track) : 0,
                      .durationMs = std::max<std::int64_t>(track.durationMs, 0),
                      .audio = DiscSectors(profile) > 0};
}

// The sectors the track adds to the disc: its own and the silence before it.
std::int64_t AddedSectors(const PlannedDisc& disc, const TrackMeasure& track, AudioGap gap) {
  return track.audio ? SectorsBefore(disc.count, gap) + track.sectors : 0;
}

// Whether a track of these measures goes onto the disc as it is, the disc then taking `bytes`.
bool Fits(const PlannedDisc& disc, std::int64_t bytes, const TrackMeasure& track, AudioGap gap,
          const TargetProfile& profile) {
  return !Exceeds(bytes, profile.discBytes) &&
         !Exceeds(disc.sectors + AddedSectors(disc, track, gap), DiscSectors(profile)) &&
         !Exceeds(static_cast<std::int64_t>(disc.count) + 1, profile.discTracks);
}

void Add(PlannedDisc& disc, std::int64_t bytes, const TrackMeasure& track, AudioGap gap) {
  disc.sectors += AddedSectors(disc, track, gap);
  ++disc.count;
  disc.bytes = bytes;
  disc.durationMs = track.audio ? SectorsMs(disc.sectors) : disc.durationMs + track.durationMs;
}

// The entries of the folder the copies go into: the files, or their subfolders.
std::size_t TopFolderEntries(std::size_t files, const TargetProfile& profile) {
  const std::size_t subfolders = SubfolderCount(files, profile);
  return subfolders > 0 ? subfolders : files;
}

// A data disc is burnt as a file system image, which the disc must hold whole.
bool HoldsImage(const TargetProfile& profile) { return profile.disc && profile.sectorBytes > 1; }

// What a disc takes with one track more: its image, or its files' bytes.
std::int64_t BytesWith(const PlannedDisc& disc, const std::optional<DiscImageSize>& image,
                       const CompilationTrack& track, const TargetProfile& profile) {
  return image ? image->bytesWith(track) : disc.bytes + StoredBytes(track.size, profile);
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
                   const DiscLists& lists, AudioGap gap) {
  DiscPlan plan;
  plan.gap = gap;
  std::optional<DiscImageSize> image;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const CompilationTrack& track = tracks[i];
    const TrackMeasure measure = Measure(track, profile);
    bool tooLarge = Exceeds(track.size, profile.fileBytes);
    if (!tooLarge &&
        (plan.discs.empty() ||
         !Fits(plan.discs.back(), BytesWith(plan.discs.back(), image, track, profile), measure,
               gap, profile))) {
      // A track that does not fit a fresh disc fits none.
      plan.discs.push_back(PlannedDisc{.first = i});
      if (HoldsImage(profile)) image.emplace(profile, lists, tracks.size());
      tooLarge = !Fits(plan.discs.back(), BytesWith(plan.discs.back(), image, track, profile),
                       measure, gap, profile);
    }
    if (tooLarge) {
      plan.discs.clear();
      plan.problem = PlanProblem::TrackTooLarge;
      plan.track = i;
      return plan;
    }
    PlannedDisc& disc = plan.discs.back();
    Add(disc, BytesWith(disc, image, track, profile), measure, gap);
    if (image) image->add(track);
  }
  if (Exceeds(static_cast<std::int64_t>(TopFolderEntries(tracks.size(), profile)),
              profile.folderEntries)) {
    plan.discs.clear();
    plan.problem = PlanProblem::TooManyFiles;
  }
  return plan;
}

DiscPlan PlanDiscs(std::span<const CompilationTrack> tracks, const TargetProfile& profile,
                   AudioGap gap) {
  return PlanDiscs(tracks, profile, DiscLists{}, gap);
}

DiscPlan PlanDiscs(std::span<const CompilationTrack> tracks, const CompilationOptions& options) {
  return PlanDiscs(tracks, EffectiveProfile(options),
                   DiscLists{.m3u = EffectiveM3u(options), .tracklist = EffectiveTracklist(options)},
                   options.gap);
}
