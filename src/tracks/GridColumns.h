#pragma once

#include <vector>

#include "tracks/ObserverList.h"

// Told when a grid's columns are arranged anew.
class GridColumnsObserver {
 public:
  virtual ~GridColumnsObserver() = default;
  // Hidden state, width or visual order of columns changed.
  virtual void columnsChanged() = 0;
};

// How a grid shows its columns: each one's width and hidden state, and the visual order.
// Columns keep their logical index for ever; hiding or moving one never changes where its cells
// are stored. The grid sets how many there are. Out-of-range reads give 0, false or -1 and
// out-of-range changes are ignored.
class GridColumns : public ObservedBy<GridColumnsObserver> {
 public:
  bool isHidden(int col) const;
  void setHidden(int col, bool hidden);
  int width(int col) const;
  void setWidth(int col, int width);
  // Visual order: position 0 is shown leftmost. A new grid shows columns in logical order.
  int visualIndex(int col) const;      // logical -> visual, -1 when out of range
  int logicalIndex(int visual) const;  // visual -> logical, -1 when out of range
  // Moves the column shown at visual position `fromVisual` to `toVisual` (a list move).
  void move(int fromVisual, int toVisual);
  // The logical columns in visual order.
  std::vector<int> visualOrder() const { return visualOrder_; }

 private:
  friend class TrackGrid;  // sets the count, silently: the grid reports it as a reset

  struct Column {
    bool hidden = false;
    int width = 64;
  };

  int count() const { return static_cast<int>(columns_.size()); }
  bool has(int col) const { return col >= 0 && col < count(); }
  // New columns are visible, 64 pixels wide and appended to the visual order.
  void resize(int count);
  void notifyChanged() const;

  std::vector<Column> columns_;
  std::vector<int> visualOrder_;  // visual position -> logical column
};
