#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/LibrarySearch.h"

namespace {

// Data row 1 of the grid gets these cells.
void FillRow(TrackGrid& grid, const std::vector<std::string>& cells) {
  grid.setColumnCount(static_cast<int>(cells.size()));
  for (std::size_t col = 0; col < cells.size(); ++col)
    grid.setCell(1, static_cast<int>(col), cells[col]);
}

TEST(LibrarySearchTest, ARowMatchesWhenACellBeginsWithTheTextInAnyCase) {
  struct Case {
    const char* box;
    std::vector<std::string> cells;
    bool matches;
  };
  const std::vector<Case> cases = {
      {"rock", {"Pop", "Rock"}, true},
      {"rock", {"Hard rock", "Pop"}, false},
      {"ROCK", {"rockabilly"}, true},
      {"rock", {"Roc"}, false},
      {"björk", {"BJÖRK - Joga"}, true},
      {"BJÖ", {"björk"}, true},
      {"bjö", {"bjo"}, false},
      {"дельфин", {"Дельфин"}, true},
      {"  rock ", {"x", "rock"}, true},
      {"rock", {"Comment\r\nrock on"}, true},  // a line of a cell
      {"on", {"Comment\r\nrock on"}, false},
      {"/music/a", {"a.mp3", "/MUSIC/A/b.mp3"}, true},
  };
  for (const Case& c : cases) {
    RowMatcher matcher(SearchText(c.box));
    TrackGrid grid;
    FillRow(grid, c.cells);
    EXPECT_EQ(matcher.matches(grid, 1), c.matches) << c.box << " in " << c.cells.front();
  }
}

// A text with a line break may run from one cell into the next, as the row's text reads.
TEST(LibrarySearchTest, ATextWithALineBreakRunsAcrossCells) {
  TrackGrid grid;
  FillRow(grid, {"Ann", "Song"});
  EXPECT_TRUE(RowMatcher("ANN\r\nSO").matches(grid, 1));
  EXPECT_FALSE(RowMatcher("ANN\r\nX").matches(grid, 1));
}

}  // namespace
