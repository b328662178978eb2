/*
 * Turns a DiscPlan into one list of copies per planned disc. Each disc's tracks go either straight
 * into the compilation folder or into numbered subfolders of at most profile.folderFiles tracks
 * each. Every file gets a position prefix and a name that DeviceFolderNames makes safe and unique
 * within its folder. Each name that differs from prefix plus plain name is recorded as a rename.
 */
#include "compile/DiscCopies.h"

#include <algorithm>

#include "compile/CompilationNames.h"
#include "compile/DeviceNames.h"

namespace {

// The copies of tracks[first … first + count - 1] into `folder` ("" or "02/"), the first at
// `position` of `numbered`.
void AddFolder(std::span<const CompilationTrack> tracks, std::size_t first, std::size_t count,
               const std::string& folder, int position, int numbered, const TargetProfile& profile,
               bool trackNames, DiscCopies& disc) {
  std::vector<DeviceNameParts> entries;
  entries.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    entries.push_back({PositionPrefix(position + static_cast<int>(i), numbered),
                       trackNames ? TrackNamedFile(tracks[first + i])
                                  : SourceFileName(tracks[first + i].source)});
  }
  // Names are made unique per call, so each subfolder is its own name space.
  const std::vector<std::string> names = DeviceFolderNames(entries, profile);
  for (std::size_t i = 0; i < count; ++i) {
    disc.copies.push_back(CompilationCopy{.track = tracks[first + i],
                                          .relativePath = folder + names[i],
                                          .position = position + static_cast<int>(i)});
    const std::string plain = entries[i].prefix + entries[i].name;
    // Both paths carry the folder, so a rename is reported with its subfolder.
    if (names[i] != plain) disc.renamed.push_back(RenamedCopy{folder + plain, names[i]});
  }
}

}  // namespace

std::string SubfolderName(std::size_t index, std::size_t count) {
  constexpr std::size_t kMinDigits = 2;
  std::string name = std::to_string(index);
  const std::size_t width = std::max(kMinDigits, std::to_string(count).size());
  // Pads to width: index 3 of 12 gives "03", and index 3 of 150 gives "003". A name already as
  // wide as width is left unchanged.
  name.insert(0, width - std::min(width, name.size()), '0');
  return name;
}

std::vector<DiscCopies> PlanCopies(std::span<const CompilationTrack> tracks, const DiscPlan& plan,
                                   const TargetProfile& profile, bool continueNumbering,
                                   bool trackNames) {
  std::vector<DiscCopies> discs;
  discs.reserve(plan.discs.size());
  for (const PlannedDisc& planned : plan.discs) {
    DiscCopies& disc = discs.emplace_back();
    // Example with continueNumbering: a disc whose first track is tracks[20] starts at position
    // 21, and each prefix is numbered against the whole playlist. Without it, every disc starts
    // again at position 1.
    const int numbered = static_cast<int>(continueNumbering ? tracks.size() : planned.count);
    const int firstPosition = continueNumbering ? static_cast<int>(planned.first) + 1 : 1;
    const std::size_t subfolders = SubfolderCount(planned.count, profile);
    // Example: with 600 tracks and folderFiles 255, the loop makes chunks of 255, 255 and 90,
    // starting at 0, 255 and 510, in folders k = 1, 2 and 3. Without subfolders, the whole disc
    // forms a single chunk.
    const std::size_t perFolder =
        subfolders > 0 ? static_cast<std::size_t>(profile.folderFiles) : planned.count;
    for (std::size_t start = 0, k = 1; start < planned.count; start += perFolder, ++k) {
      const std::string folder = subfolders > 0 ? SubfolderName(k, subfolders) : "";
      if (!folder.empty()) disc.subfolders.push_back(folder);
      // A copy in the top folder gets no "/" before its name, and positions keep advancing across
      // chunks by start.
      AddFolder(tracks, planned.first + start, std::min(perFolder, planned.count - start),
                folder.empty() ? folder : folder + "/", firstPosition + static_cast<int>(start),
                numbered, profile, trackNames, disc);
    }
  }
  return discs;
}
