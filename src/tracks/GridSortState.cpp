/*
 * Keeps a grid's sort settings (key columns, direction, sort column, indicator) and runs the
 * sorts. Each sort builds a plan of comparison columns and their compare kinds, then hands the
 * grid a new row order through permuteRows. The direction, column and indicator setters tell
 * observers only when the value really changes. The key list and dropColumnsFrom change without
 * telling anyone.
 */
#include "tracks/GridSortState.h"

#include <algorithm>
#include <utility>

#include "tracks/GridRowSort.h"
#include "tracks/TrackGrid.h"

void GridSortState::notifyChanged() const {
  tell([](GridSortObserver& o) { o.sortIndicatorChanged(); });
}

void GridSortState::setCompareKindFn(CompareKindFn fn) { compareKindFn_ = std::move(fn); }

CompareKind GridSortState::compareKind(int col) const {
  return compareKindFn_ ? compareKindFn_(grid_, col) : CompareKind::Text;
}

void GridSortState::addSortKey(int col) {
  if (col >= 0 && col < grid_.columnCount()) sortKeys_.push_back(col);
}

void GridSortState::setSortDirection(SortDirection direction) {
  if (sortDirection_ == direction) return;
  sortDirection_ = direction;
  notifyChanged();
}

void GridSortState::reverseSortDirection() {
  setSortDirection(sortDirection_ == SortDirection::Ascending ? SortDirection::Descending
                                                              : SortDirection::Ascending);
}

void GridSortState::setSortColumn(int col) {
  // An out-of-range column means no sort column, so setSortColumn(-5) ends the same as
  // setSortColumn(kNoSortColumn).
  if (col < 0 || col >= grid_.columnCount()) col = kNoSortColumn;
  if (sortColumn_ == col) return;
  sortColumn_ = col;
  notifyChanged();
}

void GridSortState::setSortIndicatorShown(bool shown) {
  if (sortIndicatorShown_ == shown) return;
  sortIndicatorShown_ = shown;
  notifyChanged();
}

void GridSortState::dropColumnsFrom(int count) {
  std::erase_if(sortKeys_, [count](int key) { return key >= count; });
  // Resets the sort column without telling observers, unlike setSortColumn.
  if (sortColumn_ >= count) sortColumn_ = kNoSortColumn;
}

void GridSortState::sortOnKeys() { sortRows(sortKeys_); }

void GridSortState::sortOnColumn(int col) { sortRows({col}); }

void GridSortState::clickSort(int col) {
  // Bad columns and grids with fewer than two data rows are rejected before the direction is
  // touched, so such a click changes no header state.
  if (col < 0 || col >= grid_.columnCount() || grid_.dataRowCount() < 2) return;
  // Compared before setSortColumn runs. With sort column 2 and Ascending, a click on 2 gives
  // Descending; a click on 3 gives Ascending and sort column 3.
  if (col == sortColumn_) {
    reverseSortDirection();
  } else {
    setSortDirection(SortDirection::Ascending);
  }
  setSortColumn(col);
  sortOnColumn(col);
}

// The keys (valid, each once), then the columns after the first key in logical order, so that
// equal keys still give one order whatever the order before (the "ID" column is among them).
std::vector<int> GridSortState::comparisonColumns(const std::vector<int>& keys) const {
  const int count = grid_.columnCount();
  std::vector<int> columns;
  for (int key : keys) {
    if (key >= 0 && key < count && std::find(columns.begin(), columns.end(), key) == columns.end())
      columns.push_back(key);
  }
  if (columns.empty()) return columns;
  // Example with 6 columns and keys {3, 1, 3}: the list becomes {3, 1}, then 4 and 5 are added.
  // Columns 0 and 2 come before the first key and are never compared.
  for (int col = columns.front() + 1; col < count; ++col) {
    if (std::find(columns.begin(), columns.end(), col) == columns.end()) columns.push_back(col);
  }
  return columns;
}

void GridSortState::sortRows(const std::vector<int>& keys) {
  // Returns before any plan is built when no row could move. An empty plan, from having no valid
  // key, also leaves the rows as they are.
  if (grid_.dataRowCount() < 2) return;
  RowSortPlan plan;
  plan.columns = comparisonColumns(keys);
  if (plan.columns.empty()) return;
  // The kinds are asked afresh for each sort and match plan.columns by index.
  for (int col : plan.columns) plan.kinds.push_back(compareKind(col));
  plan.ascending = sortDirection_ == SortDirection::Ascending;
  grid_.permuteRows(SortedRowOrder(grid_, plan));
}
