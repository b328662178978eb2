#include <gtest/gtest.h>

#include <vector>

#include "tracks/FillColumnWidth.h"

namespace {

// Columns 0 … 3 of 40, 100, 60, 70 pixels; column 3 hidden.
class FillColumnWidthTest : public testing::Test {
 protected:
  FillColumnWidthTest() {
    grid.setColumnCount(4);
    const std::vector<int> widths = {40, 100, 60, 70};
    for (int col = 0; col < 4; ++col)
      grid.columns().setWidth(col, widths[static_cast<std::size_t>(col)]);
    grid.columns().setHidden(3, true);
  }

  TrackGrid grid;
};

// The fill column gets the view's width less the other shown columns, down to its minimum.
TEST_F(FillColumnWidthTest, TheFillColumnTakesWhatTheOthersLeave) {
  struct Case {
    int viewWidth;
    int minimum;
    int expected;
  };
  const std::vector<Case> cases = {
      {300, 50, 200},  // 300 - 40 - 60: the hidden column takes no room, its own width none
      {500, 50, 400},
      {150, 50, 50},  // too narrow: the minimum, the view scrolls
      {0, 20, 20},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FillColumnWidth(grid, 1, c.viewWidth, c.minimum), c.expected) << c.viewWidth;
}

}  // namespace
