/*
 * WindowGrids records which TrackTables grid is active, starting with the browser grid. activeGrid
 * returns the tables' own grid, so identity is compared by address.
 */
#include "window/WindowGrids.h"

#include <gtest/gtest.h>

#include "metadata/MPEGaudio.h"

namespace {

TEST(WindowGridsTest, TheBrowserSideIsActiveUntilAnotherGridIs) {
  TMPEGaudio analyser;
  TrackTables tables{analyser};
  WindowGrids grids{tables};
  EXPECT_EQ(grids.activeGridId(), GridId::Browser);
  EXPECT_EQ(&grids.activeGrid(), &tables.grid(GridId::Browser));
  grids.setActiveGrid(GridId::Search);
  EXPECT_EQ(&grids.activeGrid(), &tables.grid(GridId::Search));
}

}  // namespace
