// TrackTables: cell alignment, comparison kinds, sorting by header click or column name.
#include <algorithm>
#include <string>

#include "tracks/TrackTable.h"

namespace {

// The playlist sorts on its own rules; every other grid on the browser side's.
ColumnSide SortSide(bool playlist) {
  return playlist ? ColumnSide::Playlist : ColumnSide::Browser;
}

}  // namespace

CellAlignment TrackTables::grdBrowserGetAlignment(const TrackGrid& grid, int /*row*/,
                                                  int col) const {
  return columns_.alignment(grid.header(col));
}

CompareKind TrackTables::grdBrowserGetFormat(const TrackGrid& grid, int col) const {
  return columns_.compareKind(grid.header(col));
}

// Descending on the column's companion (or on the column without one) and then on the first
// column, so the result never depends on the direction before.
void TrackTables::rankedSort(TrackGrid& grid, const ColumnSpec& column) {
  const int col = ColumnByName(grid, column.name);
  if (col < 0) return;
  const int companion = column.companion.empty() ? -1 : ColumnByName(grid, column.companion);
  grid.sortState().clearSortKeys();
  grid.sortState().setSortColumn(col);
  grid.sortState().addSortKey(companion >= 0 ? companion : col);
  grid.sortState().addSortKey(0);
  grid.sortState().setSortDirection(SortDirection::Descending);
  grid.sortState().sortOnKeys();
  grid.sortState().clearSortKeys();
}

// On the hidden companion that holds the plain value; the indicator goes to the visible
// column. Each repetition reverses the order.
void TrackTables::companionSort(TrackGrid& grid, const ColumnSpec& column) {
  grid.sortState().reverseSortDirection();
  const int companion = column.companion.empty() ? -1 : ColumnByName(grid, column.companion);
  if (companion >= 0) grid.sortState().sortOnColumn(companion);
  grid.sortState().setSortColumn(ColumnByName(grid, column.name));
}

bool TrackTables::sortOnOwnRules(TrackGrid& grid, std::string_view header) {
  const bool playlist = isPlaylist(grid);
  const ColumnSpec* column = columns_.find(header);
  const ColumnSort rule = columns_.sortRule(header, SortSide(playlist));
  if (rule == ColumnSort::Ranked) {
    rankedSort(grid, *column);
  } else if (rule == ColumnSort::Companion) {
    companionSort(grid, *column);
  } else {
    return false;
  }
  if (playlist) Renumber();
  return true;
}

bool TrackTables::grdBrowserCanSort(TrackGrid& grid, int col) {
  const std::string_view header = grid.header(col);
  if (columns_.sortRule(header, SortSide(isPlaylist(grid))) == ColumnSort::None) return false;
  return !sortOnOwnRules(grid, header);
}

void TrackTables::grdPlaylistClickSort(TrackGrid& grid, int /*col*/) {
  if (isPlaylist(grid)) Renumber();
}

void TrackTables::SortByHeaderClick(TrackGrid& grid, int col) {
  if (grid.dataRowCount() < 2 || col < 0 || col >= grid.columnCount()) return;
  if (!grdBrowserCanSort(grid, col)) return;
  grid.sortState().clickSort(col);
  grdPlaylistClickSort(grid, col);
}

void TrackTables::SortByColumnName(TrackGrid& grid, std::string_view name) {
  if (grid.dataRowCount() < 2 || sortOnOwnRules(grid, name)) return;
  if (const int col = ColumnByName(grid, name); col >= 0) {
    // Keeps the direction; the indicator moves to the column sorted.
    grid.sortState().sortOnColumn(col);
    grid.sortState().setSortColumn(col);
  }
  if (isPlaylist(grid)) Renumber();
}
