#pragma once

#include <vector>

#include "tracks/ObserverList.h"

class TrackGrid;

// What changed in a grid's selection or current cell. All methods do nothing by default.
class GridSelectionObserver {
 public:
  virtual ~GridSelectionObserver() = default;
  virtual void selectionChanged() {}
  virtual void currentChanged(int /*row*/, int /*col*/) {}
};

// The selected rows of one grid (whole rows; the header is never selected) and its current
// cell. The grid keeps each row's mark with the row, so that it follows the row through moves
// and sorts; rows that do not exist read as unselected and are not changed.
class GridSelection : public ObservedBy<GridSelectionObserver> {
 public:
  explicit GridSelection(TrackGrid& grid) : grid_(grid) {}

  // --- selected rows -----------------------------------------------------------------------
  bool isSelected(int row) const;
  void setSelected(int row, bool selected);
  void select(int row) { setSelected(row, true); }
  void deselect(int row) { setSelected(row, false); }
  // Adds rows first … last (either order) to the selection.
  void selectRange(int first, int last);
  void clear();
  void selectAll();
  void invert();
  std::vector<int> rows() const;  // ascending
  int count() const { return count_; }

  // --- current cell ------------------------------------------------------------------------
  // A data row while the grid has any (1 after construction), else -1. It follows its row
  // through inserts and moves; when its row is removed the row that takes its place (or the
  // new last row) becomes current.
  int currentRow() const { return currentRow_; }
  int currentColumn() const { return currentColumn_; }
  void setCurrentRow(int row) { setCurrent(row, currentColumn_); }
  void setCurrent(int row, int col);

 private:
  friend class TrackGrid;  // moves the current cell with the rows and counts removed marks

  // Marks one data row; true when its mark changed.
  bool mark(int row, bool selected);
  void notifyChanged() const;

  TrackGrid& grid_;
  int count_ = 0;
  int currentRow_ = 1;
  int currentColumn_ = 0;
};
