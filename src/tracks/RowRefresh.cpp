/*
 * Brings grid rows up to date with their file while keeping a track name the person gave. Whether
 * a name was given is found by comparing the "Track Name" cell with the name the row's own cells
 * would make. That test has to run before a fill rewrites those cells, so both refresh paths read
 * the given name first and pass it on or write it back afterwards.
 */
#include "tracks/RowRefresh.h"

#include "tracks/TrackColumns.h"
#include "tracks/TrackTexts.h"

std::string DerivedTrackName(const TrackTables& tables, const TrackGrid& grid, int row) {
  const std::string fileName = grid.cell(row, tables.ColumnByName(grid, kColumnFileName));
  // A row that is not an MP3 file is named after its file alone, so its artist and title cells are
  // not read.
  if (tables.RowKind(grid, row) != ItemKind::Mp3) return fileName;
  recMP3Info texts;
  texts.artist = grid.cell(row, tables.ColumnByName(grid, kColumnArtist));
  texts.title = grid.cell(row, tables.ColumnByName(grid, kColumnTitle));
  // When artist and title are both empty, the name made is the file name without its extension.
  return ComposeTrackName(texts, fileName);
}

bool TrackNameGiven(const TrackTables& tables, const TrackGrid& grid, int row) {
  const int column = tables.ColumnByName(grid, kColumnTrackName);
  // A grid without the column gives false, so its rows never count as having a given name.
  return column >= 0 && grid.cellView(row, column) != DerivedTrackName(tables, grid, row);
}

std::string GivenTrackName(const TrackTables& tables, const TrackGrid& grid, int row) {
  if (!TrackNameGiven(tables, grid, row)) return std::string();
  return grid.cell(row, tables.ColumnByName(grid, kColumnTrackName));
}

bool RefillRow(TrackTables& tables, TrackGrid& grid, int row) {
  const std::string given = GivenTrackName(tables, grid, row);
  // The given name is read before this fill, because the fill rewrites the name cell and the
  // derived name would then match it.
  if (!tables.FillRowFromItem(grid, row, FileItem(tables.RowPath(grid, row)))) return false;
  // Written after the fill, which names a row that is not an MP3 file after its file.
  if (!given.empty()) tables.SetCellByName(grid, row, given, kColumnTrackName);
  return true;
}

void RefreshRowFromInfo(TrackTables& tables, TrackGrid& grid, int row, const recMP3Info& info) {
  const std::string given = GivenTrackName(tables, grid, row);
  // The totals the row counted before the fill, read first so the grid's running totals can move
  // by the difference.
  const RowTotals counted = grid.rowTotals(row);
  tables.FillRowFromInfo(grid, row, info, given);
  if (!counted.counted) {
    // A row that never counted in the totals does not start to now.
    grid.setRowTotals(row, counted);
    return;
  }
  recMP3Size& totals = tables.MP3Size(grid);
  // A worked case: the row counted 4,000,000 bytes and the file now has 4,200,000, so the grid
  // total grows by 200,000 and is never re-summed.
  totals.Size += info.size - counted.size;
  totals.Duration += info.duration - counted.duration;
}

int RefreshRowsOfFile(TrackTables& tables, const std::string& path, const recMP3Info& info) {
  int refreshed = 0;
  for (int index = 0; index < kGridCount; ++index) {
    TrackGrid& grid = tables.grid(static_cast<GridId>(index));
    // An empty grid's one data row means nothing, so it is not searched.
    if (grid.isEmpty()) continue;
    const int pathColumn = tables.ColumnByName(grid, kColumnPath);
    // Row 0 is the header. Every matching row is refreshed and counted, so a file listed twice in
    // one grid counts twice.
    for (int row = 1; row < grid.rowCount(); ++row) {
      if (grid.cellView(row, pathColumn) != path) continue;
      RefreshRowFromInfo(tables, grid, row, info);
      ++refreshed;
    }
  }
  return refreshed;
}
