#include "compile/DiscPlan.h"

#include <algorithm>

namespace {

bool Exceeds(std::int64_t value, std::int64_t limit) { return limit > 0 && value > limit; }

// Whether a track of these measures goes onto the disc as it is.
bool Fits(const PlannedDisc& disc, std::int64_t bytes, std::int64_t durationMs,
          const TargetProfile& profile) {
  return !Exceeds(disc.bytes + bytes, profile.discBytes) &&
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

DiscPlan PlanDiscs(std::span<const CompilationTrack> tracks, const TargetProfile& profile) {
  DiscPlan plan;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const std::int64_t bytes = StoredBytes(tracks[i].size, profile);
    const std::int64_t durationMs = std::max<std::int64_t>(tracks[i].durationMs, 0);
    if (TooLarge(tracks[i].size, bytes, durationMs, profile)) {
      plan.discs.clear();
      plan.problem = PlanProblem::TrackTooLarge;
      plan.track = i;
      return plan;
    }
    if (plan.discs.empty() || !Fits(plan.discs.back(), bytes, durationMs, profile))
      plan.discs.push_back(PlannedDisc{.first = i});
    PlannedDisc& disc = plan.discs.back();
    ++disc.count;
    disc.bytes += bytes;
    disc.durationMs += durationMs;
  }
  if (Exceeds(static_cast<std::int64_t>(TopFolderEntries(tracks.size(), profile)),
              profile.folderEntries)) {
    plan.discs.clear();
    plan.problem = PlanProblem::TooManyFiles;
  }
  return plan;
}
