#pragma once

#include <string_view>

#include "tracks/TrackTable.h"

// How the track tables' grids align, compare and sort their cells, by the column table's rules:
// a column sorts on its hidden companion or ranked where the table says so, else as plain text
// (or numbers); the playlist is renumbered after every sort.

CellAlignment grdBrowserGetAlignment(const TrackTables& tables, const TrackGrid& grid, int row,
                                     int col);
CompareKind grdBrowserGetFormat(const TrackTables& tables, const TrackGrid& grid, int col);
// Whether the grid's own click sort is to sort the column: false for a column that does not
// sort, or one that was sorted here on its own rules.
bool grdBrowserCanSort(TrackTables& tables, TrackGrid& grid, int col);
// After the grid's own click sort: the playlist is renumbered.
void grdPlaylistClickSort(TrackTables& tables, TrackGrid& grid, int col);
// A click on the header of col: sorts by it as the column table says (twice: the other way).
void SortByHeaderClick(TrackTables& tables, TrackGrid& grid, int col);
// A "Sort by" entry: sorts by the column of that name, keeping the direction.
void SortByColumnName(TrackTables& tables, TrackGrid& grid, std::string_view name);
