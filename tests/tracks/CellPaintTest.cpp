/*
 * Checks PaintOfCell, which picks the text and background colours of one grid cell from the
 * selection, the row and cell colours and the editing state. Each case builds a fresh grid of 2
 * columns and 3 rows with a grey background and blue selection colour, applies its own set-up, and
 * compares the paint of cell (1, 1).
 */
#include "tracks/CellPaint.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tracks/TrackGrid.h"

namespace {

constexpr Colour kGrey = Bgr(99, 99, 99);
constexpr Colour kBlue = Bgr(182, 202, 234);
constexpr Colour kCyan = Bgr(192, 255, 255);

TEST(CellPaintTest, SelectionRowColoursAndCellBackgrounds) {
  struct Case {
    std::string name;
    std::function<void(TrackGrid&)> setUp;
    CellPaint expected;  // of cell (1, 1)
  };
  const std::vector<Case> cases = {
      {"plain row", [](TrackGrid&) {}, {kWhite, kGrey}},
      {"selected row", [](TrackGrid& g) { g.selection().select(1); }, {kSelectedTextColour, kBlue}},
      {"added row, selected",
       [](TrackGrid& g) {
         // A cyan row text colour gives way to the selected text colour.
         g.appearance().setRowTextColour(1, kCyan);
         g.selection().select(1);
       },
       {kSelectedTextColour, kBlue}},
      {"missing file keeps red on the selection",
       [](TrackGrid& g) {
         // Unlike cyan, red row text survives the selection.
         g.appearance().setRowTextColour(1, kRed);
         g.selection().select(1);
       },
       {kRed, kBlue}},
      {"edited cell keeps its background",
       [](TrackGrid& g) {
         // A cell's own background wins over the selection colour.
         g.appearance().setCellBackground(1, 1, kRed);
         g.selection().select(1);
       },
       {kSelectedTextColour, kRed}},
      {"selection hidden while editing",
       [](TrackGrid& g) {
         g.selection().select(1);
         // A selection hidden while editing paints like an unselected row.
         g.editState().setSelectionShown(false);
       },
       {kWhite, kGrey}},
      {"row background",
       [](TrackGrid& g) { g.appearance().setRowBackground(1, kCyan); },
       {kWhite, kCyan}},
  };
  for (const Case& c : cases) {
    TrackGrid grid;
    grid.setColumnCount(2);
    grid.setRowCount(3);
    grid.appearance().setBackground(kGrey);
    grid.appearance().setSelectionColour(kBlue);
    c.setUp(grid);
    const CellPaint paint = PaintOfCell(grid, 1, 1);
    EXPECT_EQ(paint.text, c.expected.text) << c.name;
    EXPECT_EQ(paint.background, c.expected.background) << c.name;
  }
}

}  // namespace
