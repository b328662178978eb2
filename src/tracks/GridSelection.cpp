/*
 * Stores each row's selected flag in the grid's rows and keeps count_ equal to the number of data
 * rows set. This lets count() and the early stop in rows() work without a full scan. mark changes
 * a flag silently, and each public method tells observers at most once per call.
 */
#include "tracks/GridSelection.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "tracks/TrackGrid.h"

namespace {
std::size_t Index(int i) { return static_cast<std::size_t>(i); }
}  // namespace

void GridSelection::notifyChanged() const {
  tell([](GridSelectionObserver& o) { o.selectionChanged(); });
}

// The caller must pass an existing data row, since the row is indexed without a check. Returns
// whether the flag changed, which keeps count_ exact.
bool GridSelection::mark(int row, bool selected) {
  bool& flag = grid_.rows_[Index(row)].selected;
  if (flag == selected) return false;
  flag = selected;
  count_ += selected ? 1 : -1;
  return true;
}

bool GridSelection::isSelected(int row) const {
  return grid_.isDataRow(row) && grid_.rows_[Index(row)].selected;
}

void GridSelection::setSelected(int row, bool selected) {
  if (grid_.isDataRow(row) && mark(row, selected)) notifyChanged();
}

void GridSelection::selectRange(int first, int last) {
  // Reversed and overlong ranges are accepted: selectRange(7, 0) selects rows 1 to 7.
  if (first > last) std::swap(first, last);
  first = std::max(first, 1);
  last = std::min(last, grid_.rowCount() - 1);
  const int before = count_;
  for (int row = first; row <= last; ++row) mark(row, true);
  // Selecting only rows already selected tells observers nothing.
  if (count_ != before) notifyChanged();
}

void GridSelection::clear() {
  if (count_ == 0) return;
  for (int row = 1; row < grid_.rowCount(); ++row) mark(row, false);
  count_ = 0;
  notifyChanged();
}

void GridSelection::selectAll() { selectRange(1, grid_.rowCount() - 1); }

void GridSelection::invert() {
  if (grid_.dataRowCount() < 1) return;
  // Every flag flips, so observers are always told when data rows exist.
  for (int row = 1; row < grid_.rowCount(); ++row) mark(row, !isSelected(row));
  notifyChanged();
}

std::vector<int> GridSelection::rows() const {
  std::vector<int> rows;
  rows.reserve(Index(count_));
  // Stops once count_ rows have been found, skipping the rest of the grid.
  for (int row = 1; row < grid_.rowCount() && static_cast<int>(rows.size()) < count_; ++row) {
    if (isSelected(row)) rows.push_back(row);
  }
  return rows;
}

void GridSelection::setCurrent(int row, int col) {
  if (!grid_.isDataRow(row) || col < 0 || (col >= grid_.columnCount() && col != 0)) return;
  if (row == currentRow_ && col == currentColumn_) return;
  currentRow_ = row;
  currentColumn_ = col;
  // Only a change of row or column reaches observers.
  tell([row, col](GridSelectionObserver& o) { o.currentChanged(row, col); });
}
