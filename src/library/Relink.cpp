/*
 * Finds the library row that likely holds a playlist entry's moved file. The constructor indexes
 * rows by upper-cased file name and, when both are present, by upper-cased artist and title. find
 * asks the name index first and the artist and title index only when the name index gives nothing;
 * candidates filters the rows under each key. findExisting also checks that a single match is
 * still on disk.
 */
#include "library/Relink.h"

#include <cmath>

#include "metadata/UpperCase.h"
#include "platform/PathParts.h"

namespace {

std::string NameKey(const std::string& path) { return UpperCaseText(FileNamePart(path)); }

// The newline keeps pairs apart: artist "A B" with title "C" and artist "A" with title "B C" give
// different keys.
std::string ArtistTitleKey(const std::string& artist, const std::string& title) {
  std::string key = UpperCaseText(artist);
  key += '\n';
  AppendUpperCase(key, title);
  return key;
}

}  // namespace

RelinkIndex::RelinkIndex(const std::vector<StoredTrack>& rows) : rows_(rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    byName_.emplace(NameKey(rows[i].path), i);
    const recMP3Info& info = rows[i].info;
    if (!info.artist.empty() && !info.title.empty())
      byArtistTitle_.emplace(ArtistTitleKey(info.artist, info.title), i);
  }
}

template <typename Fits>
std::vector<std::size_t> RelinkIndex::candidates(const Index& index, const std::string& key,
                                                 const MissingTrack& missing, Fits fits) const {
  std::vector<std::size_t> found;
  const auto [begin, end] = index.equal_range(key);
  for (auto at = begin; at != end; ++at) {
    const StoredTrack& row = rows_[at->second];
    if (row.path != missing.path && fits(row)) found.push_back(at->second);
  }
  return found;
}

RelinkMatch RelinkIndex::find(const MissingTrack& missing) const {
  std::vector<std::size_t> found = candidates(
      byName_, NameKey(missing.path), missing,
      [&](const StoredTrack& row) { return missing.size < 0 || row.size == missing.size; });
  if (found.empty() && !missing.artist.empty() && !missing.title.empty()) {
    found =
        candidates(byArtistTitle_, ArtistTitleKey(missing.artist, missing.title), missing,
                   [&](const StoredTrack& row) {
                     // Example: a row of 181.5 s fits a missing track of 180 s, since 1.5 is
                     // within 2.
                     return missing.duration < 0 ||
                            std::abs(row.info.duration - missing.duration) <= kRelinkDurationSlack;
                   });
  }
  RelinkMatch match;
  match.candidates = found.size();
  if (found.size() == 1) {
    match.outcome = RelinkOutcome::Relinked;
    match.path = rows_[found.front()].path;
  } else if (found.size() > 1) {
    match.outcome = RelinkOutcome::Ambiguous;
  }
  return match;
}

RelinkMatch RelinkIndex::findExisting(const MissingTrack& missing, platform::FileSystem& fs) const {
  RelinkMatch match = find(missing);
  // A match whose file is gone returns a default NotFound with candidates 0.
  if (match.outcome == RelinkOutcome::Relinked && !fs.fileExists(match.path)) return {};
  return match;
}

void SplitTrackName(const std::string& trackName, std::string& artist, std::string& title) {
  const std::size_t dash = trackName.find(" - ");
  if (dash == std::string::npos) {
    artist.clear();
    title.clear();
    return;
  }
  // Splits at the first " - ": "A - B - C" gives artist "A" and title "B - C".
  artist = trackName.substr(0, dash);
  title = trackName.substr(dash + 3);
}
