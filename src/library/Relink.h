#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "library/StoredTrack.h"
#include "platform/FileSystem.h"

// A playlist entry whose file is gone, with what is known of it.
struct MissingTrack {
  std::string path;        // where the file was
  std::int64_t size = -1;  // bytes; < 0 when not known
  std::string artist;      // empty when not known
  std::string title;       // empty when not known
  double duration = -1.0;  // seconds; < 0 when not known
};

enum class RelinkOutcome { Relinked, Ambiguous, NotFound };

struct RelinkMatch {
  RelinkOutcome outcome = RelinkOutcome::NotFound;
  std::string path;            // the file found, when relinked
  std::size_t candidates = 0;  // how many rows fitted
};

// Looks missing files up among the library's rows: first a row of the same file name (any
// case) and the same size (any size when not known); when none, a row of the same artist and
// title (any case) whose playing time is within kRelinkDurationSlack (any when not known). One
// row relinks; several at the first step that finds any are ambiguous. The missing path itself
// is never a candidate (its row may not have been refreshed yet).
class RelinkIndex {
 public:
  static constexpr double kRelinkDurationSlack = 2.0;  // seconds

  // The rows must outlive the index.
  explicit RelinkIndex(const std::vector<StoredTrack>& rows);
  RelinkMatch find(const MissingTrack& missing) const;
  // As find, but a single row whose file is gone since the rows were read finds nothing.
  RelinkMatch findExisting(const MissingTrack& missing, platform::FileSystem& fs) const;

 private:
  using Index = std::unordered_multimap<std::string, std::size_t>;
  template <typename Fits>
  std::vector<std::size_t> candidates(const Index& index, const std::string& key,
                                      const MissingTrack& missing, Fits fits) const;

  const std::vector<StoredTrack>& rows_;
  Index byName_;
  Index byArtistTitle_;
};

// "Artist - Title" of a track name into its artist and title; both empty when it has no " - ".
void SplitTrackName(const std::string& trackName, std::string& artist, std::string& title);
