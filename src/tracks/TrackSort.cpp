#include <algorithm>
#include <string>

#include "tracks/TrackSort.h"

namespace {

// The playlist sorts on its own rules; every other grid on the browser side's.
ColumnSide SortSide(bool playlist) {
  return playlist ? ColumnSide::Playlist : ColumnSide::Browser;
}

// Descending on the column's companion (or on the column without one) and then on the first
// column, so the result never depends on the direction before.
void RankedSort(const TrackTables& tables, TrackGrid& grid, const ColumnSpec& column) {
  const int col = tables.ColumnByName(grid, column.name);
  if (col < 0) return;
  const int companion =
      column.companion.empty() ? -1 : tables.ColumnByName(grid, column.companion);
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
void CompanionSort(const TrackTables& tables, TrackGrid& grid, const ColumnSpec& column) {
  grid.sortState().reverseSortDirection();
  const int companion =
      column.companion.empty() ? -1 : tables.ColumnByName(grid, column.companion);
  if (companion >= 0) grid.sortState().sortOnColumn(companion);
  grid.sortState().setSortColumn(tables.ColumnByName(grid, column.name));
}

// Sorts on the column's own rules (companion or ranked) and renumbers the playlist; false for a
// column that sorts as plain text.
bool SortOnOwnRules(TrackTables& tables, TrackGrid& grid, std::string_view header) {
  const bool playlist = tables.isPlaylist(grid);
  const ColumnSpec* column = tables.columns().find(header);
  const ColumnSort rule = tables.columns().sortRule(header, SortSide(playlist));
  if (rule == ColumnSort::Ranked) {
    RankedSort(tables, grid, *column);
  } else if (rule == ColumnSort::Companion) {
    CompanionSort(tables, grid, *column);
  } else {
    return false;
  }
  if (playlist) tables.Renumber();
  return true;
}

}  // namespace

CellAlignment grdBrowserGetAlignment(const TrackTables& tables, const TrackGrid& grid,
                                     int /*row*/, int col) {
  return tables.columns().alignment(grid.header(col));
}

CompareKind grdBrowserGetFormat(const TrackTables& tables, const TrackGrid& grid, int col) {
  return tables.columns().compareKind(grid.header(col));
}

bool grdBrowserCanSort(TrackTables& tables, TrackGrid& grid, int col) {
  const std::string_view header = grid.header(col);
  const ColumnSort rule = tables.columns().sortRule(header, SortSide(tables.isPlaylist(grid)));
  if (rule == ColumnSort::None) return false;
  return !SortOnOwnRules(tables, grid, header);
}

void grdPlaylistClickSort(TrackTables& tables, TrackGrid& grid, int /*col*/) {
  if (tables.isPlaylist(grid)) tables.Renumber();
}

void SortByHeaderClick(TrackTables& tables, TrackGrid& grid, int col) {
  if (grid.dataRowCount() < 2 || col < 0 || col >= grid.columnCount()) return;
  if (!grdBrowserCanSort(tables, grid, col)) return;
  grid.sortState().clickSort(col);
  grdPlaylistClickSort(tables, grid, col);
}

void SortByColumnName(TrackTables& tables, TrackGrid& grid, std::string_view name) {
  if (grid.dataRowCount() < 2 || SortOnOwnRules(tables, grid, name)) return;
  if (const int col = tables.ColumnByName(grid, name); col >= 0) {
    // Keeps the direction; the indicator moves to the column sorted.
    grid.sortState().sortOnColumn(col);
    grid.sortState().setSortColumn(col);
  }
  if (tables.isPlaylist(grid)) tables.Renumber();
}
