#pragma once

#include <string>
#include <vector>

#include "tracks/TrackGrid.h"

// A grid's columns as a person arranged them: in the order shown, each with its width and
// whether it is hidden.
struct ArrangedColumn {
  std::string name;
  int width = 0;
  bool hidden = false;
  friend bool operator==(const ArrangedColumn&, const ArrangedColumn&) = default;
};
using ColumnArrangement = std::vector<ArrangedColumn>;

ColumnArrangement ArrangementOf(const TrackGrid& grid);

// The columns behind every grid that are always hidden ("ID" and the sort companions).
std::vector<std::string> SystemColumnNames();

// The arrangement as one line of text: "File Name,150,shown;Type,40,hidden;…".
std::string ArrangementText(const ColumnArrangement& arrangement);
// Read back from that text; empty for a text that is not one.
ColumnArrangement ArrangementFromText(const std::string& text);

// Gives the grid that arrangement when it fits: the grid's columns, each once; the first column
// first as now, and shown; the widths from 1 to 10000 pixels; the columns hidden now that the person
// can never show (systemHidden) still hidden. False, the grid untouched, otherwise.
bool ApplyArrangement(TrackGrid& grid, const ColumnArrangement& arrangement,
                      const std::vector<std::string>& systemHidden);
