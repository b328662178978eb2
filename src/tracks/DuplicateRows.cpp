/*
 * Finds repeated playlist entries in one pass. It remembers each normalized file path and, for
 * each case-folded artist and title, every playing time seen so far. An entry is flagged when its
 * file, or a near playing time under its name, was met before. RepeatedFileCount makes the file
 * check alone, so three entries of one file count 2.
 */
#include "tracks/DuplicateRows.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "metadata/TextCodec.h"

namespace {

// Trims, then lower-cases A to Z only; every other byte, UTF-8 included, stays as it is.
std::string Folded(std::string_view text) {
  std::string folded = TrimText(text);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

}  // namespace

std::string SameFileKey(std::string_view path) {
  return std::filesystem::path(std::string(path)).lexically_normal().string();
}

std::vector<std::size_t> DuplicateIndices(const std::vector<TrackIdentity>& tracks) {
  std::set<std::string> files;
  // The playing times seen so far of each artist and title.
  std::map<std::pair<std::string, std::string>, std::vector<double>> seen;
  std::vector<std::size_t> duplicates;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const TrackIdentity& track = tracks[i];
    // The path is recorded for every entry, even one flagged here or one without a name.
    bool duplicate = !files.insert(SameFileKey(track.path)).second;
    std::pair<std::string, std::string> name{Folded(track.artist), Folded(track.title)};
    if (!name.first.empty() && !name.second.empty()) {
      std::vector<double>& durations = seen[std::move(name)];
      for (double other : durations) {
        if (std::fabs(other - track.duration) <= kSameTrackSeconds) duplicate = true;
      }
      // Durations of flagged entries are kept too, so matches chain: 180, 181.9 and 183.8 seconds
      // are all flagged after the first, though the last lies 3.8 from it.
      durations.push_back(track.duration);
    }
    if (duplicate) duplicates.push_back(i);
  }
  return duplicates;
}

std::size_t RepeatedFileCount(const std::vector<std::string>& paths) {
  std::set<std::string> files;
  std::size_t repeated = 0;
  for (const std::string& path : paths) {
    if (!files.insert(SameFileKey(path)).second) ++repeated;
  }
  return repeated;
}
