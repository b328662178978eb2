/*
 * Keeps the library catalog and grdLibrary in step, both keyed by file path. A refresh started on
 * the work queue delivers batches to ApplyBatch, which changes the catalog first and then the
 * grid, and ends by clearing job_ so refreshing() turns false. Finding a path's grid row uses the
 * row's place in the catalog while the grid shows the catalog's rows in its order (after
 * ShowKeptRows), else a path-to-row map that is built when empty and rebuilt when a sort has moved
 * rows. Each row removed or refilled first has its counted size, duration and count taken off the
 * grid's running totals.
 */
#include "browser/LibraryKeeper.h"

#include <memory>
#include <unordered_set>
#include <utility>

#include "browser/StoredLibraryRows.h"
#include "tracks/GridItem.h"
#include "tracks/TrackColumns.h"

LibraryKeeper::LibraryKeeper(TrackTables& tables, platform::FileSystem& fs)
    : tables_(tables), fs_(fs) {}

// The job's callbacks capture this, so the job is cancelled before the members go.
LibraryKeeper::~LibraryKeeper() { CancelRefresh(); }

void LibraryKeeper::useStore(const std::string& path) {
  CancelRefresh();
  // The grid no longer holds this catalog's rows in its order, so lookups by catalog place stop.
  catalog_ = LibraryCatalog(path);
  inCatalogOrder_ = false;
}

std::string LibraryKeeper::statusLine() const {
  const std::string& store = catalog_.status();
  if (store.empty()) return refreshLine_;
  if (refreshLine_.empty()) return store;
  return store + " | " + refreshLine_;
}

void LibraryKeeper::ShowKeptRows() {
  ShowStoredLibraryRows(tables_, catalog_.rows());
  gridRowOfPath_.clear();
  inCatalogOrder_ = true;
}

void LibraryKeeper::StartRefresh(const ScanPlaces& places) {
  // One refresh at a time; without a work queue nothing starts.
  if (refreshing() || !queue_) return;
  // Reset so the status line starts from zero counts.
  lastBatch_ = RefreshBatch();
  refreshLine_ = RefreshStatusText(lastBatch_);
  job_ = StartLibraryRefresh(
      *queue_, std::make_shared<LibraryRefresh>(places, catalog_.stamps(), fs_),
      [this](RefreshBatch batch) { ApplyBatch(batch); },
      [this](const platform::WorkQueue::Outcome&) {
        job_ = 0;
        if (OnChange) OnChange();
      });
}

void LibraryKeeper::CancelRefresh() {
  if (!refreshing()) return;
  queue_->cancel(job_);
  job_ = 0;
  // The line a cancel leaves is built from the counts of the last applied batch, marked as last
  // but not complete.
  lastBatch_.last = true;
  lastBatch_.complete = false;
  refreshLine_ = RefreshStatusText(lastBatch_);
}

void LibraryKeeper::ApplyBatch(const RefreshBatch& batch) {
  // The catalog goes first: CatalogOrderRowOf reads places from the already changed catalog.
  catalog_.apply(batch.changes);
  ApplyToGrid(batch.changes);
  // Its counts, for the line a cancel leaves; the rows are where they belong now.
  lastBatch_.filesFound = batch.filesFound;
  lastBatch_.filesRead = batch.filesRead;
  refreshLine_ = RefreshStatusText(batch);
  if (OnChange) OnChange();
}

// The grid already shows the scan's rows, so only the catalog changes. Example: kept {a, b}, a
// complete scan found {a, c}: b is removed, a and c are upserted; after a cancelled scan b stays.
void LibraryKeeper::KeepScan(std::vector<StoredTrack> found, bool complete) {
  CancelRefresh();
  LibraryChanges changes;
  if (complete) {
    std::unordered_set<std::string> paths;
    for (const StoredTrack& track : found) paths.insert(track.path);
    for (const StoredTrack& kept : catalog_.rows())
      if (!paths.contains(kept.path)) changes.removals.push_back(kept.path);
  }
  changes.upserts = std::move(found);
  catalog_.apply(changes);
  gridRowOfPath_.clear();
  inCatalogOrder_ = false;  // the grid holds the scan's order
}

// --- grdLibrary ------------------------------------------------------------------------------

void LibraryKeeper::ApplyToGrid(const LibraryChanges& changes) {
  RemoveGridRows(changes.removals);
  for (const StoredTrack& track : changes.upserts) PutGridRow(track);
}

void LibraryKeeper::RemoveGridRows(const std::vector<std::string>& paths) {
  TrackGrid& grid = tables_.grid(GridId::Library);
  // The blank row of an empty grid is never removed.
  if (paths.empty() || grid.isEmpty()) return;
  std::vector<int> rows;
  for (const std::string& path : paths)
    if (const int row = GridRowOf(path); row > 0) {
      ForgetTotals(row);
      rows.push_back(row);
    }
  // All rows in one call, so no removal shifts the rows still to be removed.
  grid.removeRows(std::move(rows));
  tables_.MarkEmptyIfNoRows(grid);
  // The remaining rows have moved, so the map is stale.
  gridRowOfPath_.clear();
}

void LibraryKeeper::PutGridRow(const StoredTrack& track) {
  TrackGrid& grid = tables_.grid(GridId::Library);
  int row = GridRowOf(track.path);
  if (row > 0) {
    ForgetTotals(row);
  } else {
    // An empty grid's blank row 1 is reused; otherwise a row is appended.
    row = grid.isEmpty() ? 1 : grid.addRow();
    gridRowOfPath_[track.path] = row;
  }
  tables_.FillRowFromRecord(grid, row, FileItem(track.path), track.info);
}

int LibraryKeeper::GridRowOf(const std::string& path) {
  const TrackGrid& grid = tables_.grid(GridId::Library);
  if (grid.isEmpty()) return -1;
  // The catalog's order needs no index; the map is built only when empty.
  if (const std::optional<int> row = CatalogOrderRowOf(path)) return *row;
  if (gridRowOfPath_.empty()) IndexGrid();
  auto at = gridRowOfPath_.find(path);
  // A sort moves rows but adds none: a path not indexed is not shown.
  if (at == gridRowOfPath_.end()) return -1;
  // A sort may have moved the row: a map entry is trusted only when that row still shows the path.
  // Example: a path mapped to row 5 and sorted to row 9 fails here, the grid is indexed again and
  // 9 is returned.
  if (tables_.RowPath(grid, at->second) == path) return at->second;
  IndexGrid();
  at = gridRowOfPath_.find(path);
  return at == gridRowOfPath_.end() ? -1 : at->second;
}

// A batch applies to the catalog first: its removals and additions keep both in one order, the
// new rows at the end of each. A row not where its place says means the grid was sorted.
std::optional<int> LibraryKeeper::CatalogOrderRowOf(const std::string& path) {
  if (!inCatalogOrder_) return std::nullopt;
  const TrackGrid& grid = tables_.grid(GridId::Library);
  const std::optional<std::size_t> index = catalog_.indexOf(path);
  if (index) {
    // Row 0 is the header, so catalog index 0 is row 1.
    const int row = static_cast<int>(*index) + 1;
    if (row >= grid.rowCount()) return -1;  // added by this batch: not shown yet
    if (grid.cellView(row, tables_.ColumnByName(grid, kColumnPath)) == path) return row;
  }
  // Reached when the row shows another path, or when the catalog no longer holds the path (such as
  // one a batch just removed); catalog-order lookups stay off until ShowKeptRows.
  inCatalogOrder_ = false;
  return std::nullopt;
}

void LibraryKeeper::IndexGrid() {
  const TrackGrid& grid = tables_.grid(GridId::Library);
  gridRowOfPath_.clear();
  gridRowOfPath_.reserve(static_cast<std::size_t>(grid.dataRowCount()));
  // The path column looked up once: the window waits while 100,000 rows are indexed.
  const int pathColumn = tables_.ColumnByName(grid, kColumnPath);
  // emplace keeps the first row of a path that appears twice.
  for (int row = 1; row < grid.rowCount(); ++row)
    gridRowOfPath_.emplace(grid.cellView(row, pathColumn), row);
}

void LibraryKeeper::ForgetTotals(int row) {
  TrackGrid& grid = tables_.grid(GridId::Library);
  const RowTotals totals = grid.rowTotals(row);
  // A row that was never counted leaves the totals as they are.
  if (!totals.counted) return;
  recMP3Size& state = tables_.MP3Size(grid);
  state.Size -= totals.size;
  state.Duration -= totals.duration;
  --state.Count;
}
