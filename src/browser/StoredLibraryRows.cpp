/*
 * Replaces the Library grid's rows with stored tracks, filled straight from their records.
 */
#include "browser/StoredLibraryRows.h"

#include "tracks/GridItem.h"

void ShowStoredLibraryRows(TrackTables& tables, const std::vector<StoredTrack>& rows) {
  TrackGrid& library = tables.grid(GridId::Library);
  tables.ClearGrid(library);
  library.sortState().setSortColumn(GridSortState::kNoSortColumn);
  if (rows.empty()) return;
  // The row count is one more than the tracks because row 0 is the header and data starts at 1.
  library.setRowCount(static_cast<int>(rows.size()) + 1);
  int row = 1;
  for (const StoredTrack& track : rows)
    tables.FillRowFromRecord(library, row++, FileItem(track.path), track.info);
}
