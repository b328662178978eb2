/*
 * Plays scripted gestures against GridGestures on a fresh one-column grid and checks the selected
 * rows, the current row and whether the last release narrowed the selection. A gesture is a press
 * with a modifier, a release, an arrow-key step, or Select All done directly on the grid's
 * selection. A case's gestures run in order against the same grid, so an anchor set by an earlier
 * press or step is what a later Shift gesture extends from. Each case builds its own grid and
 * GridGestures, so nothing carries between cases.
 */
#include "tracks/GridGestures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tracks/TrackGrid.h"

namespace {

using Mod = GridGestures::Modifier;

// One gesture: a press (with a modifier), a release, an arrow-key step (delta, with Shift or
// not), or Select All as the command does it.
struct Step {
  // The value member means a row for Press and Release, a delta for StepKey, and is unused for
  // SelectAll.
  enum Kind { Press, Release, StepKey, SelectAll } kind;
  int value = 0;  // the row, or the step's delta
  Mod modifier = Mod::None;
  bool shift = false;
};

// The helpers fill the aggregate in member order. Unset members keep their defaults, so Release
// and All carry no modifier and no Shift.
Step Press(int row, Mod modifier = Mod::None) { return {Step::Press, row, modifier}; }
Step Release(int row) { return {Step::Release, row}; }
Step Key(int delta, bool shift = false) { return {Step::StepKey, delta, Mod::None, shift}; }
Step All() { return {Step::SelectAll}; }

TEST(GridGesturesTest, PressReleaseStepAndAnchor) {
  struct Case {
    std::string name;
    std::vector<Step> steps;
    std::vector<int> selected;
    int current;
    // This defaults to false and stays false in cases that have no release.
    bool lastReleaseNarrowed = false;
  };
  const std::vector<Case> cases = {
      {"plain press selects one row", {Press(3), Release(3)}, {3}, 3},
      {"press on a selected row of many keeps them until release",
       {All(), Press(2)}, {1, 2, 3, 4, 5}, 2},
      {"its release narrows the selection to the row",
       {All(), Press(2), Release(2)}, {2}, 2, true},
      {"a release elsewhere (a drag) keeps the selection",
       {All(), Press(2), Release(4)}, {1, 2, 3, 4, 5}, 2},
      {"ctrl toggles one row", {Press(1), Press(3, Mod::Ctrl)}, {1, 3}, 3},
      {"ctrl on a selected row takes it out", {All(), Press(3, Mod::Ctrl)}, {1, 2, 4, 5}, 3},
      {"shift selects from the anchor", {Press(2), Release(2), Press(4, Mod::Shift)}, {2, 3, 4}, 4},
      {"shift upwards from a ctrl anchor",
       {Press(1), Press(4, Mod::Ctrl), Press(2, Mod::Shift)}, {2, 3, 4}, 2},
      {"a step moves the one selected row", {Press(2), Release(2), Key(2)}, {4}, 4},
      {"a shift step extends from the anchor", {Press(2), Key(1, true), Key(1, true)}, {2, 3, 4}, 4},
      {"steps stop at the ends", {Press(2), Key(-10)}, {1}, 1},
      {"a press outside the rows changes nothing", {Press(2), Press(9)}, {2}, 2},
  };
  for (const Case& c : cases) {
    TrackGrid grid;
    grid.setColumnCount(1);
    // Row 0 is not a data row. So Select All gives rows 1 to 5, a press on row 9 falls outside and
    // is ignored, and a step of -10 from row 2 stops at row 1.
    grid.setRowCount(6);  // rows 1 … 5
    GridGestures gestures;
    bool narrowed = false;
    for (const Step& step : c.steps) {
      switch (step.kind) {
        case Step::Press: gestures.press(grid, step.value, step.modifier); break;
        // Each release overwrites the flag, so the expectation concerns only the last release of
        // the case.
        case Step::Release: narrowed = gestures.release(grid, step.value); break;
        case Step::StepKey: gestures.step(grid, step.value, step.shift); break;
        case Step::SelectAll: grid.selection().selectAll(); break;
      }
    }
    EXPECT_EQ(grid.selection().rows(), c.selected) << c.name;
    EXPECT_EQ(grid.selection().currentRow(), c.current) << c.name;
    EXPECT_EQ(narrowed, c.lastReleaseNarrowed) << c.name;
  }
}

}  // namespace
