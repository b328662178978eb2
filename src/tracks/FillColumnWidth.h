#pragma once

#include "tracks/TrackGrid.h"

// The width of the column that takes what its view leaves free: the view's width less the
// widths of the other shown columns, never below minimumWidth. The other columns keep theirs.
int FillColumnWidth(const TrackGrid& grid, int fillColumn, int viewWidth, int minimumWidth);
