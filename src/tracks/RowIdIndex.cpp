/*
 * Maps one column's text to its row, and find rebuilds the map only when the change mark says the
 * grid changed since the last build.
 */
#include "tracks/RowIdIndex.h"

RowIdIndex::RowIdIndex(TrackGrid& grid, std::string_view columnName)
    : grid_(grid), columnName_(columnName), changes_(grid) {}

int RowIdIndex::find(std::string_view text) {
  if (!changes_.fresh()) rebuild();
  const auto found = rows_.find(std::string(text));
  return found == rows_.end() ? -1 : found->second;
}

void RowIdIndex::rebuild() {
  rows_.clear();
  const int col = grid_.findColumn(columnName_, grid_.columnCount());
  // Without the column the map stays empty, and every find gives -1 until the next change.
  if (col >= 0) {
    rows_.reserve(static_cast<std::size_t>(grid_.dataRowCount()));
    // Row 0 is skipped, and emplace keeps the first key it meets, so duplicate texts map to the
    // top row.
    for (int row = 1; row < grid_.rowCount(); ++row)
      rows_.emplace(std::string(grid_.cellView(row, col)), row);  // the first row stays
  }
  changes_.markFresh();
}
