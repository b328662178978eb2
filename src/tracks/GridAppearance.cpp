/*
 * Keeps a grid's own colours in fields, and reads or writes row and cell colours in the grid's row
 * records through dataRow. That call gives null for the header and for rows that do not exist.
 * Every setter tells observers only when a value actually changes, and the effective colours layer
 * cell over row over grid.
 */
#include "tracks/GridAppearance.h"

#include "tracks/TrackGrid.h"

// Shared by the five grid-wide setters; setting the colour already held sends nothing.
void GridAppearance::setGridColour(Colour& field, Colour value) {
  if (field == value) return;
  field = value;
  tell([](GridAppearanceObserver& o) { o.appearanceChanged(); });
}

void GridAppearance::setBackground(Colour colour) { setGridColour(background_, colour); }
void GridAppearance::setHeaderColour(Colour colour) { setGridColour(headerColour_, colour); }
void GridAppearance::setSelectionColour(Colour colour) { setGridColour(selectionColour_, colour); }
void GridAppearance::setTextColour(Colour colour) { setGridColour(textColour_, colour); }
void GridAppearance::setGridLineColour(Colour colour) { setGridColour(gridLineColour_, colour); }

void GridAppearance::notifyRowColour(int row) const {
  tell([row](GridAppearanceObserver& o) { o.rowColourChanged(row); });
}

Colour GridAppearance::rowTextColour(int row) const {
  const TrackGrid::Row* r = grid_.dataRow(row);
  return r != nullptr ? r->textColour : kNoColour;
}

Colour GridAppearance::rowBackground(int row) const {
  const TrackGrid::Row* r = grid_.dataRow(row);
  return r != nullptr ? r->background : kNoColour;
}

void GridAppearance::setRowTextColour(int row, Colour colour) {
  TrackGrid::Row* r = grid_.dataRow(row);
  if (r == nullptr || r->textColour == colour) return;
  r->textColour = colour;
  notifyRowColour(row);
}

void GridAppearance::setRowBackground(int row, Colour colour) {
  TrackGrid::Row* r = grid_.dataRow(row);
  if (r == nullptr || r->background == colour) return;
  r->background = colour;
  notifyRowColour(row);
}

// The first entry for the column wins; setCellBackground keeps at most one per column.
Colour GridAppearance::cellBackground(int row, int col) const {
  if (const TrackGrid::Row* r = grid_.dataRow(row)) {
    for (const TrackGrid::CellBackground& c : r->cellBackgrounds) {
      if (c.col == col) return c.colour;
    }
  }
  return kNoColour;
}

void GridAppearance::setCellBackground(int row, int col, Colour colour) {
  TrackGrid::Row* r = grid_.dataRow(row);
  // Unlike the getter, the setter checks the column against the grid's column count.
  if (r == nullptr || col < 0 || col >= grid_.columnCount()) return;
  if (cellBackground(row, col) == colour) return;
  // Drops any old entry, then adds one unless the colour is kNoColour, so setting kNoColour clears
  // the cell's own background.
  std::erase_if(r->cellBackgrounds,
                [col](const TrackGrid::CellBackground& c) { return c.col == col; });
  if (colour != kNoColour) r->cellBackgrounds.push_back(TrackGrid::CellBackground{col, colour});
  notifyRowColour(row);
}

Colour GridAppearance::effectiveTextColour(int row) const {
  if (const Colour c = rowTextColour(row); c != kNoColour) return c;
  return textColour_;
}

Colour GridAppearance::effectiveBackground(int row, int col) const {
  // The header row takes the header colour even where a cell or row colour is set on it.
  if (row == 0) return headerColour_;
  if (const Colour c = cellBackground(row, col); c != kNoColour) return c;
  if (const Colour c = rowBackground(row); c != kNoColour) return c;
  return background_;
}
