#pragma once

#include <vector>

#include "tracks/GridSortState.h"

class TrackGrid;

// What a sort compares: the columns in turn, each the way its kind says.
struct RowSortPlan {
  std::vector<int> columns;
  std::vector<CompareKind> kinds;  // one per column
  bool ascending = true;
};

// The data rows of the grid in sorted order (order[i] is the row that becomes row i + 1);
// stable: rows equal on every planned column keep their order.
std::vector<int> SortedRowOrder(const TrackGrid& grid, const RowSortPlan& plan);
