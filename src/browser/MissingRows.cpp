/*
 * Collects the playlist rows that name a file no longer on disk, each with the library's match. It
 * then repoints the rows matched once and later writes their old track names back. Row numbers are
 * the grid's, with data starting at 1, and the same list is passed to each step in turn.
 */
#include "browser/MissingRows.h"

#include <algorithm>

#include "platform/PathParts.h"
#include "tracks/TrackColumns.h"

namespace {

// A grid without that column reads as an empty cell.
std::string CellByName(TrackTables& tables, const TrackGrid& grid, int row, std::string_view name) {
  const int column = tables.ColumnByName(grid, name);
  return column < 0 ? std::string() : grid.cell(row, column);
}

MissingTrack MissingOfRow(TrackTables& tables, const TrackGrid& grid, int row,
                          const std::string& path, const std::string& trackName) {
  MissingTrack missing;
  missing.path = path;
  const RowTotals totals = grid.rowTotals(row);
  if (totals.counted) {
    missing.size = totals.size;
    missing.duration = totals.duration;
  }
  missing.artist = CellByName(tables, grid, row, kColumnArtist);
  missing.title = CellByName(tables, grid, row, kColumnTitle);
  // If either cell is empty, both are handed to SplitTrackName together with the row's track name.
  if (missing.artist.empty() || missing.title.empty())
    SplitTrackName(trackName, missing.artist, missing.title);
  return missing;
}

// Ambiguous and not-found rows are skipped alike by the count, the repointing and the renaming.
bool Relinked(const MissingRow& missing) {
  return missing.match.outcome == RelinkOutcome::Relinked;
}

}  // namespace

std::string MissingRow::shownName() const {
  return trackName.empty() ? FileNamePart(path) : trackName;
}

std::vector<MissingRow> LookUpMissingRows(TrackTables& tables, const RelinkIndex& index) {
  TrackGrid& grid = tables.grid(GridId::Playlist);
  platform::FileSystem& fs = tables.fileSystem();
  std::vector<MissingRow> rows;
  if (grid.isEmpty()) return rows;
  for (int row = 1; row <= grid.dataRowCount(); ++row) {
    const std::string path = tables.RowPath(grid, row);
    // Rows without a path are skipped rather than reported.
    if (path.empty() || fs.fileExists(path)) continue;
    std::string trackName = CellByName(tables, grid, row, kColumnTrackName);
    const MissingTrack missing = MissingOfRow(tables, grid, row, path, trackName);
    // The track name is moved only after MissingOfRow has read it.
    rows.push_back({row, path, std::move(trackName), index.findExisting(missing, fs)});
  }
  return rows;
}

int RelinkableCount(const std::vector<MissingRow>& rows) {
  return static_cast<int>(std::ranges::count_if(rows, Relinked));
}

void RepointRows(TrackTables& tables, const std::vector<MissingRow>& rows) {
  TrackGrid& grid = tables.grid(GridId::Playlist);
  for (const MissingRow& missing : rows) {
    if (!Relinked(missing)) continue;
    // Another file: another row to the undo history, which keeps the old one.
    grid.renewRow(missing.row);
    tables.SetCellByName(grid, missing.row, missing.match.path, kColumnPath);
  }
}

// An empty track name is not written, so such a row keeps whatever the new file gives it.
void KeepTrackNames(TrackTables& tables, const std::vector<MissingRow>& rows) {
  for (const MissingRow& missing : rows)
    if (Relinked(missing) && !missing.trackName.empty())
      tables.SetCellByName(tables.grid(GridId::Playlist), missing.row, missing.trackName, kColumnTrackName);
}
