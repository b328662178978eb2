/*
 * Fills grid rows from playlist entries one at a time through the tables' row filler, stopping at
 * the first file that cannot be read; no entries gives true.
 */
#include "tracks/EntryRows.h"

bool AppendEntryRows(TrackTables& tables, TrackGrid& grid,
                     const std::vector<PlaylistEntry>& entries) {
  for (const PlaylistEntry& entry : entries) {
    const bool added = !grid.isEmpty();
    const int row = added ? grid.addRow() : grid.rowCount() - 1;
    // On failure only a row this loop added is removed; a reused blank row stays.
    if (!tables.FillRowFromItem(grid, row, FileItem(entry.path, entry.name))) {
      // The file vanished since it was found.
      if (added) grid.removeRow(row);
      return false;
    }
  }
  return true;
}
