/*
 * Tests ColumnArrangement, a grid's column order, widths and hidden flags. Its text form is
 * "name,width,shown|hidden" per column, joined by ';', and any malformed text parses to an empty
 * arrangement. ApplyArrangement changes the grid only when the arrangement fits it. To fit, each
 * known column appears once, the listed system columns stay hidden, the first column stays first
 * and shown, and every width is non-zero. Otherwise it returns false and leaves the grid as it
 * was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "metadata/MPEGaudio.h"
#include "tracks/TrackTable.h"
#include "window/ColumnArrangement.h"

namespace {

// The names passed to ApplyArrangement as system columns, which must remain hidden.
const std::vector<std::string> kSystem = {"ID", "Size2", "Bitrate2", "Loudness2"};

class ColumnArrangementTest : public ::testing::Test {
 protected:
  ColumnArrangementTest() { tables.SetUpColumns(); }

  TMPEGaudio analyser;
  TrackTables tables{analyser};
  TrackGrid& grid = tables.grid(GridId::Browser);
};

TEST_F(ColumnArrangementTest, TextRoundTrip) {
  const ColumnArrangement arrangement = {{"File Name", 150, false}, {"ID", 64, true}};
  EXPECT_EQ(ArrangementText(arrangement), "File Name,150,shown;ID,64,hidden");
  EXPECT_EQ(ArrangementFromText(ArrangementText(arrangement)), arrangement);
  // The browser's own arrangement survives a round trip through text.
  EXPECT_EQ(ArrangementFromText(ArrangementText(ArrangementOf(grid))), ArrangementOf(grid));
  // Each bad text has a fault: no columns, a missing field, zero or non-numeric width, an unknown
  // state word, an empty name, a trailing ';', an extra field, or a width of 99999.
  for (const char* bad :
       {"", "File Name,150", "File Name,0,shown", "File Name,abc,shown", "File Name,150,maybe",
        ",150,shown", "File Name,150,shown;", "File Name,150,shown,x", "File Name,99999,shown"})
    EXPECT_TRUE(ArrangementFromText(bad).empty()) << bad;
}

// A person's arrangement comes back: order, widths and hidden columns.
TEST_F(ColumnArrangementTest, AFittingArrangementIsApplied) {
  ColumnArrangement arrangement = ArrangementOf(grid);
  // Columns at positions 1 and 4 swap places, one gets a narrower width and another is hidden.
  // Column 0 is left first and shown.
  std::swap(arrangement[1], arrangement[4]);
  arrangement[1].width = 33;
  arrangement[2].hidden = true;
  ASSERT_TRUE(ApplyArrangement(grid, arrangement, kSystem));
  EXPECT_EQ(ArrangementOf(grid), arrangement);
}

// Anything that does not fit the grid leaves it as it was.
TEST_F(ColumnArrangementTest, AnArrangementThatDoesNotFitChangesNothing) {
  using Change = std::function<void(ColumnArrangement&)>;
  const std::vector<std::pair<const char*, Change>> cases = {
      {"a column missing", [](ColumnArrangement& a) { a.pop_back(); }},
      {"a column twice", [](ColumnArrangement& a) { a[2] = a[3]; }},
      {"an unknown column", [](ColumnArrangement& a) { a[2].name = "Mood"; }},
      {"a system column shown",
       [](ColumnArrangement& a) {
         // Showing Size2, one of the system columns, is enough to break the fit.
         for (ArrangedColumn& c : a)
           if (c.name == "Size2") c.hidden = false;
       }},
      {"the first column moved", [](ColumnArrangement& a) { std::swap(a[0], a[1]); }},
      {"the first column hidden", [](ColumnArrangement& a) { a[0].hidden = true; }},
      {"no width", [](ColumnArrangement& a) { a[1].width = 0; }},
      {"nothing", [](ColumnArrangement& a) { a.clear(); }},
  };
  const ColumnArrangement before = ArrangementOf(grid);
  for (const auto& [name, change] : cases) {
    ColumnArrangement arrangement = before;
    // The swap would alter the grid if the arrangement were applied, so the comparison below would
    // catch any partial change.
    std::swap(arrangement[2], arrangement[3]);  // a change that would show
    change(arrangement);
    EXPECT_FALSE(ApplyArrangement(grid, arrangement, kSystem)) << name;
    EXPECT_EQ(ArrangementOf(grid), before) << name;
  }
}

}  // namespace
