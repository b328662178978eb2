/*
 * Turns presses, releases and arrow steps into selection changes. It keeps an anchor row for Shift
 * ranges and a pending row from a press to its release.
 */
#include "tracks/GridGestures.h"

#include <algorithm>

#include "tracks/TrackGrid.h"

namespace {

void SelectOnly(TrackGrid& grid, int row) {
  grid.selection().clear();
  grid.selection().select(row);
}

}  // namespace

void GridGestures::press(TrackGrid& grid, int row, Modifier modifier) {
  // Any press cancels a narrowing left pending by an earlier press.
  pendingRow_ = -1;
  if (row < 1 || row >= grid.rowCount()) return;
  const bool wasSelected = grid.selection().isSelected(row);
  switch (modifier) {
    case Modifier::Ctrl:
      grid.selection().setSelected(row, !wasSelected);
      anchor_ = row;
      break;
    case Modifier::Shift:
      grid.selection().clear();
      // The anchor may name a row that no longer exists, so it is clamped into the data rows;
      // Shift leaves the anchor where it was.
      grid.selection().selectRange(std::clamp(anchor_, 1, grid.rowCount() - 1), row);
      break;
    case Modifier::None:
      // Pressing a row inside a multi-row selection keeps that selection until release, which then
      // narrows it to this row.
      if (wasSelected && grid.selection().count() > 1) {
        pendingRow_ = row;
      } else {
        SelectOnly(grid, row);
      }
      anchor_ = row;
      break;
  }
  grid.selection().setCurrentRow(row);
}

bool GridGestures::release(TrackGrid& grid, int row) {
  // Narrows only when released on the pressed row and that row still exists.
  const bool narrows = pendingRow_ >= 1 && pendingRow_ == row && row < grid.rowCount();
  pendingRow_ = -1;
  if (narrows) SelectOnly(grid, row);
  return narrows;
}

void GridGestures::step(TrackGrid& grid, int delta, bool shift) {
  const int last = grid.rowCount() - 1;
  if (last < 1) return;
  // From current row 5, a step of -10 lands on row 1; past the last row it stops at the last.
  const int row = std::clamp(grid.selection().currentRow() + delta, 1, last);
  if (shift) {
    grid.selection().clear();
    grid.selection().selectRange(std::clamp(anchor_, 1, last), row);
  } else {
    SelectOnly(grid, row);
    anchor_ = row;
  }
  grid.selection().setCurrentRow(row);
}
