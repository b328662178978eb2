#include "compile/DiscPlan.h"

#include <algorithm>

#include <optional>

#include "compile/DiscSizes.h"

namespace {

bool Exceeds(std::int64_t value, std::int64_t limit) { return limit > 0 && value > limit; }

// Whether a track goes onto the disc as it is, the disc then taking `bytes` in all.
bool Fits(const PlannedDisc& disc, std::int64_t bytes, std::int64_t durationMs,
          const TargetProfile& profile) {
  return !Exceeds(bytes, profile.discBytes) &&
         !Exceeds(disc.durationMs + durationMs, profile.discMs) &&
         !Exceeds(static_cast<std::int64_t>(disc.count) + 1, profile.discTracks);
}

bool TooLarge(std::int64_t size, std::int64_t bytes, std::int64_t durationMs,
              const TargetProfile& profile) {
  return Exceeds(size, profile.fileBytes) || Exceeds(bytes, profile.discBytes) ||
         Exceeds(durationMs, profile.discMs);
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
                   const DiscLists& lists) {
  DiscPlan plan;
  std::optional<DiscImageSize> image;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const CompilationTrack& track = tracks[i];
    const std::int64_t durationMs = std::max<std::int64_t>(track.durationMs, 0);
    bool tooLarge = Exceeds(track.size, profile.fileBytes);
    if (!tooLarge && (plan.discs.empty() ||
                      !Fits(plan.discs.back(), BytesWith(plan.discs.back(), image, track, profile),
                            durationMs, profile))) {
      // A track that does not fit a fresh disc fits none.
      plan.discs.push_back(PlannedDisc{.first = i});
      if (HoldsImage(profile)) image.emplace(profile, lists, tracks.size());
      tooLarge = TooLarge(track.size, BytesWith(plan.discs.back(), image, track, profile),
                          durationMs, profile);
    }
    if (tooLarge) {
      plan.discs.clear();
      plan.problem = PlanProblem::TrackTooLarge;
      plan.track = i;
      return plan;
    }
    PlannedDisc& disc = plan.discs.back();
    disc.bytes = BytesWith(disc, image, track, profile);
    if (image) image->add(track);
    ++disc.count;
    disc.durationMs += durationMs;
  }
  if (Exceeds(static_cast<std::int64_t>(TopFolderEntries(tracks.size(), profile)),
              profile.folderEntries)) {
    plan.discs.clear();
    plan.problem = PlanProblem::TooManyFiles;
  }
  return plan;
}

DiscPlan PlanDiscs(std::span<const CompilationTrack> tracks, const CompilationOptions& options) {
  return PlanDiscs(tracks, EffectiveProfile(options),
                   DiscLists{.m3u = EffectiveM3u(options), .tracklist = EffectiveTracklist(options)});
}
