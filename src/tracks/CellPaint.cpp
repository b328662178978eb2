/*
 * Picks a cell's text and background colours: the row's own, or the selection colours once its row
 * is shown selected.
 */
#include "tracks/CellPaint.h"

#include "tracks/TrackGrid.h"

CellPaint PaintOfCell(const TrackGrid& grid, int row, int col) {
  const bool selected = grid.editState().selectionShown() && grid.selection().isSelected(row);
  CellPaint paint{grid.appearance().effectiveTextColour(row),
                  grid.appearance().effectiveBackground(row, col)};
  if (!selected) return paint;
  // A selected row keeps red text red, and a cell with its own background keeps that background.
  if (grid.appearance().rowTextColour(row) != kRed) paint.text = kSelectedTextColour;
  if (grid.appearance().cellBackground(row, col) == kNoColour)
    paint.background = grid.appearance().selectionColour();
  return paint;
}
