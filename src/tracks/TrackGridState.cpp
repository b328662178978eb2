// TrackGrid: selection and current cell.
#include <algorithm>
#include <cstddef>
#include <utility>

#include "tracks/TrackGrid.h"

namespace {
// Every caller passes a row already checked by isDataRow or clamped to the data rows, so the cast
// never sees a negative number.
std::size_t Index(int i) { return static_cast<std::size_t>(i); }
}  // namespace

// --- selection -------------------------------------------------------------------------------

void TrackGrid::setSelectedFlag(Row& row, bool selected) {
  // Skipping an unchanged flag keeps selectedCount_ equal to the number of rows whose flag is set;
  // counting a repeat twice would break it.
  if (row.selected == selected) return;
  row.selected = selected;
  selectedCount_ += selected ? 1 : -1;
}

bool TrackGrid::isSelected(int row) const { return isDataRow(row) && rows_[Index(row)].selected; }

void TrackGrid::setRowSelected(int row, bool selected) {
  if (!isDataRow(row) || rows_[Index(row)].selected == selected) return;
  setSelectedFlag(rows_[Index(row)], selected);
  notify([](TrackGridObserver& o) { o.selectionChanged(); });
}

void TrackGrid::selectRange(int first, int last) {
  // Takes the bounds in either order and clamps them to rows 1 … rowCount() - 1: selectRange(9,
  // -3) on a grid of 6 rows becomes rows 1 to 5.
  if (first > last) std::swap(first, last);
  first = std::max(first, 1);
  last = std::min(last, rowCount() - 1);
  // Observers hear of it only when at least one row was newly selected.
  const int before = selectedCount_;
  for (int row = first; row <= last; ++row) setSelectedFlag(rows_[Index(row)], true);
  if (selectedCount_ != before) notify([](TrackGridObserver& o) { o.selectionChanged(); });
}

void TrackGrid::clearSelection() {
  if (selectedCount_ == 0) return;
  // Flags are written directly, not through setSelectedFlag, because the count is set to zero in
  // one step below.
  for (Row& row : rows_) row.selected = false;
  selectedCount_ = 0;
  notify([](TrackGridObserver& o) { o.selectionChanged(); });
}

void TrackGrid::selectAll() { selectRange(1, rowCount() - 1); }

void TrackGrid::invertSelection() {
  if (dataRowCount() < 1) return;
  for (int row = 1; row < rowCount(); ++row) {
    setSelectedFlag(rows_[Index(row)], !rows_[Index(row)].selected);
  }
  notify([](TrackGridObserver& o) { o.selectionChanged(); });
}

std::vector<int> TrackGrid::selectedRows() const {
  std::vector<int> rows;
  rows.reserve(Index(selectedCount_));
  // Stops as soon as selectedCount_ rows are found: with rows 2 and 4 selected, the scan ends at
  // row 4.
  for (int row = 1; row < rowCount() && static_cast<int>(rows.size()) < selectedCount_; ++row) {
    if (rows_[Index(row)].selected) rows.push_back(row);
  }
  return rows;
}

int TrackGrid::selectedCount() const { return selectedCount_; }

// --- current cell ----------------------------------------------------------------------------

int TrackGrid::currentRow() const { return currentRow_; }

int TrackGrid::currentColumn() const { return currentColumn_; }

void TrackGrid::setCurrentRow(int row) { setCurrent(row, currentColumn_); }

void TrackGrid::setCurrent(int row, int col) {
  // A cell outside the data rows or columns is ignored; column 0 passes even when columnCount() is
  // 0.
  if (!isDataRow(row) || col < 0 || (col >= columnCount() && col != 0)) return;
  if (row == currentRow_ && col == currentColumn_) return;
  currentRow_ = row;
  currentColumn_ = col;
  notify([row, col](TrackGridObserver& o) { o.currentChanged(row, col); });
}
