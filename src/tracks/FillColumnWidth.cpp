/*
 * With a view of 800 and other shown columns of 300 and 200, the fill column gets 300; if the
 * others sum to 900, it gets minimumWidth.
 */
#include "tracks/FillColumnWidth.h"

#include <algorithm>

int FillColumnWidth(const TrackGrid& grid, int fillColumn, int viewWidth, int minimumWidth) {
  int others = 0;
  for (int col = 0; col < grid.columnCount(); ++col)
    if (col != fillColumn && !grid.columns().isHidden(col)) others += grid.columns().width(col);
  return std::max(minimumWidth, viewWidth - others);
}
