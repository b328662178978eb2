#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "library/LibraryCatalog.h"
#include "library/LibraryRefresh.h"
#include "library/StoredTrack.h"
#include "platform/FileSystem.h"
#include "platform/WorkQueue.h"
#include "search/ScanList.h"
#include "tracks/TrackTable.h"

// The library kept between runs as the Library view uses it: the catalog (the store, when one
// is used, and its rows), the refresh under way, and how its batches reach grdLibrary, by path,
// on the owner's thread. Without a store the rows last this run only, and refreshes still work.
class LibraryKeeper {
 public:
  LibraryKeeper(TrackTables& tables, platform::FileSystem& fs);
  // A refresh under way is cancelled: what it delivered is kept, nothing more arrives.
  ~LibraryKeeper();
  LibraryKeeper(const LibraryKeeper&) = delete;
  LibraryKeeper& operator=(const LibraryKeeper&) = delete;

  // Runs after each batch that reached the grid, and when a refresh ends.
  std::function<void()> OnChange;

  // Opens the store at path and loads its rows (nothing is read from the music files).
  void useStore(const std::string& path);
  // Where refreshes run; their batches arrive when the owner drains it. None: no refresh.
  void useWorkQueue(platform::WorkQueue* queue) { queue_ = queue; }

  bool hasRows() const { return !catalog_.rows().empty(); }
  const LibraryCatalog& catalog() const { return catalog_; }
  // Loudness results kept with the library; a new store brings its own.
  LoudnessMemory& loudness() { return catalog_.loudness(); }
  bool refreshing() const { return job_ != 0; }
  // The store's line and the refresh's, for the line under the grid; may be empty.
  std::string statusLine() const;

  // Fills grdLibrary with the kept rows.
  void ShowKeptRows();
  // Walks the places on a worker and brings the rows and grdLibrary up to date, batch by
  // batch. Nothing while one runs or without a work queue.
  void StartRefresh(const ScanPlaces& places);
  // Stops the refresh under way: the batches applied stay, nothing is removed.
  void CancelRefresh();
  // A scan filled grdLibrary with these files: they are kept; after a complete scan the kept
  // rows it did not find go.
  void KeepScan(std::vector<StoredTrack> found, bool complete);

 private:
  void ApplyBatch(const RefreshBatch& batch);
  void ApplyToGrid(const LibraryChanges& changes);
  void RemoveGridRows(const std::vector<std::string>& paths);
  void PutGridRow(const StoredTrack& track);
  // The grdLibrary row showing path, or -1; the index follows sorts by being rebuilt.
  int GridRowOf(const std::string& path);
  // While the grid holds the catalog's rows in its order: the row of path by its place there,
  // without indexing 100,000 rows; nullopt once the orders part (a sort, a scan).
  std::optional<int> CatalogOrderRowOf(const std::string& path);
  void IndexGrid();
  void ForgetTotals(int row);

  TrackTables& tables_;
  platform::FileSystem& fs_;
  platform::WorkQueue* queue_ = nullptr;
  LibraryCatalog catalog_;
  std::unordered_map<std::string, int> gridRowOfPath_;
  bool inCatalogOrder_ = false;
  platform::WorkQueue::JobId job_ = 0;
  RefreshBatch lastBatch_;
  std::string refreshLine_;
};
