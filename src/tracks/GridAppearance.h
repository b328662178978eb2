#pragma once

#include "tracks/Colour.h"
#include "tracks/ObserverList.h"

class TrackGrid;

// What changed in a grid's colours. All methods do nothing by default.
class GridAppearanceObserver {
 public:
  virtual ~GridAppearanceObserver() = default;

  // A grid-wide colour changed.
  virtual void appearanceChanged() {}
  // A text colour or background of the data row or one of its cells changed.
  virtual void rowColourChanged(int /*row*/) {}
};

// The colours of one grid: its own, and those of its rows and cells, which the grid keeps with
// each row so that they follow it through moves and sorts. Colours of rows that do not exist
// read as kNoColour and are not set.
class GridAppearance : public ObservedBy<GridAppearanceObserver> {
 public:
  explicit GridAppearance(TrackGrid& grid) : grid_(grid) {}

  // --- grid-wide ---------------------------------------------------------------------------
  Colour background() const { return background_; }
  void setBackground(Colour colour);
  Colour headerColour() const { return headerColour_; }
  void setHeaderColour(Colour colour);
  Colour selectionColour() const { return selectionColour_; }
  void setSelectionColour(Colour colour);
  Colour textColour() const { return textColour_; }  // white by default
  void setTextColour(Colour colour);
  Colour gridLineColour() const { return gridLineColour_; }  // kNoColour: the widget's default
  void setGridLineColour(Colour colour);

  // --- rows and cells; kNoColour means "not set" -------------------------------------------
  Colour rowTextColour(int row) const;
  void setRowTextColour(int row, Colour colour);
  Colour rowBackground(int row) const;
  void setRowBackground(int row, Colour colour);
  Colour cellBackground(int row, int col) const;
  void setCellBackground(int row, int col, Colour colour);
  // The colours without the selection: the row's text colour, else the grid's; the cell's
  // background, else the row's, else the grid's (the header colour for the header row).
  Colour effectiveTextColour(int row) const;
  Colour effectiveBackground(int row, int col) const;

 private:
  friend class TrackGrid;  // tells of the colours a blanked row lost

  void setGridColour(Colour& field, Colour value);
  void notifyRowColour(int row) const;

  TrackGrid& grid_;
  Colour background_ = kWhite;
  Colour headerColour_ = kWhite;
  Colour selectionColour_ = kWhite;
  Colour textColour_ = kWhite;
  Colour gridLineColour_ = kNoColour;
};
