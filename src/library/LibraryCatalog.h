#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "library/LibraryRefresh.h"
#include "library/LibraryStore.h"
#include "library/StoredLoudness.h"
#include "library/StoredTrack.h"
#include "platform/FileSystem.h"
#include "search/ScanList.h"

// The library on the owner's (the window's) thread: the stored rows, loaded at once when it
// opens, and the store they come from. Refreshes change both, one batch at a time: the store in
// one transaction, the rows in memory. Without a store (none given, or a second instance) the
// rows still follow the refreshes; only nothing is kept.
class LibraryCatalog {
 public:
  // No store: the rows last this run only.
  LibraryCatalog() = default;
  // Opens the store at path and loads its rows.
  explicit LibraryCatalog(const std::string& storePath);

  const std::vector<StoredTrack>& rows() const { return rows_; }
  // Where the row of path is in rows(); nullopt when there is none.
  std::optional<std::size_t> indexOf(const std::string& path) const;
  // One line for the status text about the store (damaged, unreadable, read-only); may be empty.
  const std::string& status() const { return status_; }
  // Whether this instance writes the store.
  bool writesStore() const { return store_ && store_->writable(); }
  // Loudness results kept with the library (in the store when this instance writes it).
  LoudnessMemory& loudness() { return loudness_; }
  // The stamps a refresh compares with.
  StoredStamps stamps() const;

  // Applies one batch: to the store when this instance writes it, and to the rows. Rows found
  // again keep their place; new ones go at the end.
  void apply(const LibraryChanges& changes);

  // Walks the places on a worker thread and applies its batches here until it ends; for the
  // command line and tests. True when the walk was complete.
  bool refreshAndWait(const ScanPlaces& places, platform::FileSystem& fs);

 private:
  void indexRows();
  void removeRows(const std::vector<std::string>& paths);

  std::unique_ptr<LibraryStore> store_;
  std::vector<StoredTrack> rows_;
  std::unordered_map<std::string, std::size_t> rowOfPath_;
  std::string status_;
  StoredLoudness loudness_;
};
