/*
 * Tests TrackGrid, a table of text cells whose row 0 holds the headers and whose data rows start
 * at 1, together with its column, selection, appearance, edit and sort parts. RecordingObserver,
 * attached to the grid and each part, turns every notification into one short line, so a test can
 * compare the exact sequence. Fill builds grids from comma-separated rows and Column reads them
 * back. The tests check that row operations carry each row's cells, selection, current row and
 * editor with it. They also check that sorting is stable, with numeric and case-insensitive text
 * comparison, and that each change is bracketed by before and after notifications.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tracks/TrackGrid.h"

namespace {

// Records every notification of a grid and its parts as one short line, in order.
class RecordingObserver : public TrackGridObserver,
                          public GridColumnsObserver,
                          public GridSelectionObserver,
                          public GridAppearanceObserver,
                          public GridEditObserver,
                          public GridSortObserver {
 public:
  // Lines in order of arrival, such as "aboutRemove 3 2" for two rows removed from row 3.
  std::vector<std::string> calls;

  // Registering with the grid and all five parts puts their notifications into one list, so the
  // order across parts can be checked.
  void watch(TrackGrid& grid) {
    grid.addObserver(this);
    grid.columns().addObserver(this);
    grid.selection().addObserver(this);
    grid.appearance().addObserver(this);
    grid.editState().addObserver(this);
    grid.sortState().addObserver(this);
  }

  void rowsAboutToBeInserted(int first, int count) override { add("aboutInsert", first, count); }
  void rowsInserted(int first, int count) override { add("inserted", first, count); }
  void rowsAboutToBeRemoved(int first, int count) override { add("aboutRemove", first, count); }
  void rowsRemoved(int first, int count) override { add("removed", first, count); }
  void rowsAboutToBeMoved(int from, int count, int to) override {
    add("aboutMove", from, count, to);
  }
  void rowsMoved(int from, int count, int to) override { add("moved", from, count, to); }
  void cellChanged(int row, int col) override { add("cell", row, col); }
  void rowChanged(int row) override { add("row", row); }
  void rowColourChanged(int row) override { add("colour", row); }
  void headerChanged(int col) override { add("header", col); }
  void layoutAboutToBeChanged() override { calls.push_back("aboutLayout"); }
  void layoutChanged() override { calls.push_back("layout"); }
  void modelAboutToBeReset() override { calls.push_back("aboutReset"); }
  void modelReset() override { calls.push_back("reset"); }
  void columnsChanged() override { calls.push_back("columns"); }
  void selectionChanged() override { calls.push_back("selection"); }
  void currentChanged(int row, int col) override { add("current", row, col); }
  void sortIndicatorChanged() override { calls.push_back("sortIndicator"); }
  void appearanceChanged() override { calls.push_back("appearance"); }
  void editStateChanged() override { calls.push_back("edit"); }

 private:
  template <typename... Ints>
  void add(const char* name, Ints... values) {
    std::string line = name;
    ((line += " " + std::to_string(values)), ...);
    calls.push_back(line);
  }
};

// A grid of `rows` data rows and `cols` columns whose cell (r, c) holds its text from `texts`,
// one string per row with the cells separated by ','.
void Fill(TrackGrid& grid, const std::vector<std::string>& rows) {
  // One more row than strings, for the header row.
  grid.setRowCount(static_cast<int>(rows.size()) + 1);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    int col = 0;
    std::string cell;
    // The appended comma flushes the last cell, so "a" writes only column 0 and "a,b,c" writes
    // three cells.
    for (char ch : rows[r] + ",") {
      if (ch == ',') {
        grid.setCell(static_cast<int>(r) + 1, col++, cell);
        cell.clear();
      } else {
        cell += ch;
      }
    }
  }
}

// Column col of every data row, top to bottom.
std::vector<std::string> Column(const TrackGrid& grid, int col) {
  std::vector<std::string> cells;
  // Starting at 1 skips the header row.
  for (int row = 1; row < grid.rowCount(); ++row) cells.push_back(grid.cell(row, col));
  return cells;
}

using Strings = std::vector<std::string>;

class TrackGridTest : public testing::Test {
 protected:
  TrackGridTest() { grid.setColumnCount(3); }

  // Rows named a, b, c, … in column 0.
  void Letters(int count) {
    grid.setRowCount(count + 1);
    // Row 1 gets "a", row 2 gets "b", and so on.
    for (int row = 1; row <= count; ++row) grid.setCell(row, 0, std::string(1, 'a' + row - 1));
  }

  TrackGrid grid;
  RecordingObserver log;
};

TEST_F(TrackGridTest, NewGridIsEmptyWithOneBlankDataRow) {
  TrackGrid fresh;
  // A new grid has the header row plus one blank data row.
  EXPECT_EQ(fresh.rowCount(), 2);
  EXPECT_EQ(fresh.dataRowCount(), 1);
  EXPECT_TRUE(fresh.isEmpty());
  fresh.addRow();  // rows alone leave the mark to whoever fills the grid
  EXPECT_TRUE(fresh.isEmpty());
  fresh.setEmpty(false);
  EXPECT_FALSE(fresh.isEmpty());
  // The current row starts on the first data row, with nothing selected and no sort column.
  EXPECT_EQ(fresh.selection().currentRow(), 1);
  EXPECT_EQ(fresh.sortState().sortColumn(), GridSortState::kNoSortColumn);
  EXPECT_EQ(fresh.selection().count(), 0);
}

TEST_F(TrackGridTest, CellsKeepTheirTextsWhenNeighboursChangeLength) {
  // The writes lengthen and shorten neighbouring cells in both directions, and the reads show that
  // no text shifts between cells.
  grid.setCell(1, 2, "third");
  grid.setCell(1, 0, "first");
  grid.setCell(1, 1, "a much longer second cell");
  grid.setCell(1, 0, "");
  grid.setCell(1, 1, "2");
  EXPECT_EQ(grid.cell(1, 0), "");
  EXPECT_EQ(grid.cell(1, 1), "2");
  EXPECT_EQ(grid.cell(1, 2), "third");
}

TEST_F(TrackGridTest, OutOfRangeReadsAreEmptyAndWritesIgnored) {
  // A row past the end, a column past the third and a negative row are all ignored. The row count
  // stays 2, so setCell never grows the grid.
  grid.setCell(5, 0, "x");
  grid.setCell(1, 3, "x");
  grid.setCell(-1, 0, "x");
  EXPECT_EQ(grid.cell(5, 0), "");
  EXPECT_EQ(grid.cell(1, 3), "");
  EXPECT_EQ(grid.cell(1, -1), "");
  EXPECT_EQ(grid.rowCount(), 2);
}

TEST_F(TrackGridTest, FewerColumnsDropTheCellsBeyond) {
  Fill(grid, {"a,b,c"});
  // Shrinking and then growing brings column 2 back empty, so the cells beyond were dropped, not
  // hidden.
  grid.setColumnCount(2);
  grid.setColumnCount(3);
  EXPECT_EQ(Column(grid, 1), Strings{"b"});
  EXPECT_EQ(Column(grid, 2), Strings{""});
}

TEST_F(TrackGridTest, FindColumnLooksOnlyBelowTheLimit) {
  grid.setHeader(0, "Size");
  grid.setHeader(2, "Path");
  EXPECT_EQ(grid.header(2), "Path");
  EXPECT_EQ(grid.findColumn("Path", 3), 2);
  // The limit is exclusive: with limit 2 only columns 0 and 1 are searched. A limit past the
  // column count, such as 99, is accepted.
  EXPECT_EQ(grid.findColumn("Path", 2), -1);
  EXPECT_EQ(grid.findColumn("size", 3), -1);  // exact, case-sensitive
  EXPECT_EQ(grid.findColumn("Size", 99), 0);
}

TEST_F(TrackGridTest, HiddenAndMovedColumnsKeepTheirLogicalIndex) {
  Fill(grid, {"a,b,c"});
  grid.columns().setHidden(1, true);
  // Moving visual position 2 to 0 gives visual order {2, 0, 1}. Logical column 2 is then shown
  // first, and position 2 holds logical column 1. Cells are still addressed by logical column, so
  // cell(1, 2) stays "c".
  grid.columns().move(2, 0);
  EXPECT_TRUE(grid.columns().isHidden(1));
  EXPECT_EQ(grid.columns().visualOrder(), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(grid.columns().visualIndex(2), 0);
  EXPECT_EQ(grid.columns().logicalIndex(2), 1);
  EXPECT_EQ(grid.cell(1, 2), "c");
  // move takes visual positions: moving the first position, logical 2, to position 2 restores {0,
  // 1, 2}.
  grid.columns().move(0, 2);
  EXPECT_EQ(grid.columns().visualOrder(), (std::vector<int>{0, 1, 2}));
}

TEST_F(TrackGridTest, RowOperationsKeepTheCellsOfEachRow) {
  struct Case {
    const char* what;
    void (*apply)(TrackGrid&);
    Strings expected;
  };
  const std::vector<Case> cases = {
      {"insert two before row 2",
       [](TrackGrid& g) { g.insertRows(2, 2); },
       {"a", "", "", "b", "c", "d", "e"}},
      {"insert at the end",
       [](TrackGrid& g) { g.insertRows(6, 1); },
       {"a", "b", "c", "d", "e", ""}},
      {"add a row",
       [](TrackGrid& g) { g.setCell(g.addRow(), 0, "f"); },
       {"a", "b", "c", "d", "e", "f"}},
      {"remove a set",
       [](TrackGrid& g) {
         // Rows are given unsorted, with a duplicate 4, the header row 0 and row 9 past the end.
         // Only rows 1, 2 and 4 go, which leaves c and e.
         g.removeRows({4, 1, 4, 0, 9, 2});
       },
       {"c", "e"}},
      {"remove a range", [](TrackGrid& g) { g.removeRowRange(2, 3); }, {"a", "e"}},
      {"move down", [](TrackGrid& g) { g.moveRow(2, 4); }, {"a", "c", "d", "b", "e"}},
      {"move up", [](TrackGrid& g) { g.moveRow(5, 1); }, {"e", "a", "b", "c", "d"}},
      {"move onto the header", [](TrackGrid& g) { g.moveRow(2, 0); }, {"a", "b", "c", "d", "e"}},
      {"blank", [](TrackGrid& g) { g.blankRow(3); }, {"a", "b", "", "d", "e"}},
      {"trim", [](TrackGrid& g) { g.setRowCount(3); }, {"a", "b"}},
      {"never below the header", [](TrackGrid& g) { g.setRowCount(0); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case builds its own five-row grid, so the cases don't affect each other.
    TrackGrid g;
    g.setColumnCount(1);
    Fill(g, {"a", "b", "c", "d", "e"});
    c.apply(g);
    EXPECT_EQ(Column(g, 0), c.expected);
  }
}

TEST_F(TrackGridTest, SelectionCommands) {
  Letters(5);
  grid.selection().select(4);
  // Bounds may come in either order: (3, 1) selects rows 1 to 3. With row 4 and without row 2 that
  // gives {1, 3, 4}, listed in ascending order.
  grid.selection().selectRange(3, 1);
  grid.selection().deselect(2);
  EXPECT_EQ(grid.selection().rows(), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(grid.selection().count(), 3);
  // Invert flips only data rows 1 to 5, never the header.
  grid.selection().invert();
  EXPECT_EQ(grid.selection().rows(), (std::vector<int>{2, 5}));
  grid.selection().selectAll();
  EXPECT_EQ(grid.selection().count(), 5);
  grid.selection().clear();
  EXPECT_EQ(grid.selection().count(), 0);
  grid.selection().select(0);  // the header is never selected
  // A range from -3 to 0 holds no data row, so nothing is selected.
  grid.selection().selectRange(-3, 0);
  EXPECT_EQ(grid.selection().count(), 0);
}

TEST_F(TrackGridTest, SelectedRowsTravelWithTheirRows) {
  struct Case {
    const char* what;
    void (*apply)(TrackGrid&);
    Strings selected;  // column 0 of the selected rows, ascending
  };
  const std::vector<Case> cases = {
      {"insert above", [](TrackGrid& g) { g.insertRows(1, 2); }, {"b", "d"}},
      {"remove one selected", [](TrackGrid& g) { g.removeRow(2); }, {"d"}},
      {"remove others",
       [](TrackGrid& g) {
         g.removeRows({1, 3, 5});
       },
       {"b", "d"}},
      {"move a selected row", [](TrackGrid& g) { g.moveRow(4, 1); }, {"d", "b"}},
      {"move across", [](TrackGrid& g) { g.moveRow(1, 5); }, {"b", "d"}},
      {"permute",
       [](TrackGrid& g) {
         g.permuteRows({5, 4, 3, 2, 1});
       },
       {"d", "b"}},
      {"sort descending",
       [](TrackGrid& g) {
         // Descending gives e, d, c, b, a, which puts d at row 2 and b at row 4.
         g.sortState().setSortDirection(SortDirection::Descending);
         g.sortState().sortOnColumn(0);
       },
       {"d", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TrackGrid g;
    g.setColumnCount(1);
    Fill(g, {"a", "b", "c", "d", "e"});
    g.selection().select(2);
    g.selection().select(4);
    c.apply(g);
    Strings selected;
    for (int row : g.selection().rows()) selected.push_back(g.cell(row, 0));
    EXPECT_EQ(selected, c.selected);
    EXPECT_EQ(g.selection().count(), static_cast<int>(c.selected.size()));
  }
}

TEST_F(TrackGridTest, CurrentRowFollowsItsRowAndFallsBackWhenRemoved) {
  struct Case {
    const char* what;
    int current;
    void (*apply)(TrackGrid&);
    int expected;
  };
  const std::vector<Case> cases = {
      {"insert above", 3, [](TrackGrid& g) { g.insertRows(2, 2); }, 5},
      {"insert below", 3, [](TrackGrid& g) { g.insertRows(4, 2); }, 3},
      {"remove above", 3,
       [](TrackGrid& g) {
         g.removeRows({1, 2});
       },
       1},
      {"remove it: the next row takes its place", 3, [](TrackGrid& g) { g.removeRow(3); }, 3},
      {"remove it last: the new last row", 5,
       [](TrackGrid& g) {
         g.removeRows({4, 5});
       },
       3},
      {"remove all", 2, [](TrackGrid& g) { g.removeRowRange(1, 5); }, -1},
      {"add to a grid without rows", 2,
       [](TrackGrid& g) {
         // Adding a row to an emptied grid makes that row current.
         g.removeRowRange(1, 5);
         g.addRow();
       },
       1},
      {"moved itself", 2, [](TrackGrid& g) { g.moveRow(2, 5); }, 5},
      {"a row moved past it", 3, [](TrackGrid& g) { g.moveRow(1, 4); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TrackGrid g;
    g.setColumnCount(1);
    // Six rows means the header plus five data rows.
    g.setRowCount(6);
    g.selection().setCurrentRow(c.current);
    c.apply(g);
    EXPECT_EQ(g.selection().currentRow(), c.expected);
  }
}

TEST_F(TrackGridTest, ColoursFallBackFromCellToRowToGrid) {
  Letters(2);
  // The cell colour wins over the grid background, and header cells in row 0 take the header
  // colour. A row text colour covers only its row; other rows fall back to kWhite.
  grid.appearance().setBackground(6513507);
  grid.appearance().setHeaderColour(7634301);
  grid.appearance().setRowTextColour(1, kRed);
  grid.appearance().setCellBackground(2, 1, kRed);
  EXPECT_EQ(grid.appearance().effectiveTextColour(1), kRed);
  EXPECT_EQ(grid.appearance().effectiveTextColour(2), kWhite);
  EXPECT_EQ(grid.appearance().effectiveBackground(2, 1), kRed);
  EXPECT_EQ(grid.appearance().effectiveBackground(2, 0), 6513507);
  EXPECT_EQ(grid.appearance().effectiveBackground(0, 1), 7634301);
  // kNoColour clears the cell's own colour, so the grid background shows again.
  grid.appearance().setCellBackground(2, 1, kNoColour);
  EXPECT_EQ(grid.appearance().effectiveBackground(2, 1), 6513507);
  // Blanking a row also clears its row colour.
  grid.blankRow(1);
  EXPECT_EQ(grid.appearance().rowTextColour(1), kNoColour);
}

TEST_F(TrackGridTest, EditStateIsRecordedAndTheEditorFollowsItsRow) {
  Letters(3);
  grid.editState().setEditingAllowed(true);
  grid.editState().setRowSelect(false);
  grid.editState().setSelectionShown(false);
  grid.editState().openEditor(2, 1);
  EXPECT_TRUE(grid.editState().editingAllowed());
  EXPECT_FALSE(grid.editState().rowSelect());
  EXPECT_FALSE(grid.editState().selectionShown());
  // Inserting a row above moves the open editor from row 2 to row 3, still in column 1.
  grid.insertRows(1, 1);
  EXPECT_EQ(grid.editState().editorRow(), 3);
  EXPECT_EQ(grid.editState().editorColumn(), 1);
  // Removing the editor's row closes the editor rather than moving it.
  grid.removeRow(3);
  EXPECT_FALSE(grid.editState().editorOpen());
  grid.editState().openEditor(0, 0);  // never on the header
  EXPECT_FALSE(grid.editState().editorOpen());
}

// --- sorting ---------------------------------------------------------------------------------

class TrackGridSortTest : public TrackGridTest {
 protected:
  TrackGridSortTest() {
    // Column 1 compares as numbers and every other column as text, for each test of this fixture.
    grid.sortState().setCompareKindFn([](const TrackGrid&, int col) {
      return col == 1 ? CompareKind::Numeric : CompareKind::Text;
    });
  }
};

TEST_F(TrackGridSortTest, TextIgnoresCaseAndNumbersCompareAsNumbers) {
  // Text ignores case, so "Alpha" and "alpha2" come before "beta" and "BETA0". Numbers compare by
  // value, so 9 comes before 10. An empty cell sorts first ascending and last descending.
  Fill(grid, {"beta,100000,", "Alpha,9,", "alpha2,,", "BETA0,10,"});
  grid.sortState().sortOnColumn(0);
  EXPECT_EQ(Column(grid, 0), (Strings{"Alpha", "alpha2", "beta", "BETA0"}));
  grid.sortState().sortOnColumn(1);
  EXPECT_EQ(Column(grid, 1), (Strings{"", "9", "10", "100000"}));
  grid.sortState().setSortDirection(SortDirection::Descending);
  grid.sortState().sortOnColumn(1);
  EXPECT_EQ(Column(grid, 1), (Strings{"100000", "10", "9", ""}));
}

TEST_F(TrackGridSortTest, EqualKeysCompareOnTheFollowingColumnsThenKeepTheirOrder) {
  Fill(grid, {"x,2,b", "y,1,a", "z,2,a", "w,2,a"});
  grid.sortState().sortOnColumn(1);
  // 1 first; among the 2s column 2 decides; z and w tie on everything after column 1.
  EXPECT_EQ(Column(grid, 0), (Strings{"y", "z", "w", "x"}));
  // Descending reverses column 1 and the column 2 tie-break, so x comes first. z and w still keep
  // their original order, because ties are not reversed.
  grid.sortState().setSortDirection(SortDirection::Descending);
  grid.sortState().sortOnColumn(1);
  EXPECT_EQ(Column(grid, 0), (Strings{"x", "z", "w", "y"}));
}

TEST_F(TrackGridSortTest, KeyListSortsOnEveryKeyInTurn) {
  Fill(grid, {"b,1,", "a,2,", "c,1,", "a,1,"});
  // Keys apply in the order added: column 1 first, then column 0. The three rows holding 1 are
  // ordered a, b, c, and the row holding 2 comes last.
  grid.sortState().addSortKey(1);
  grid.sortState().addSortKey(0);
  grid.sortState().sortOnKeys();
  EXPECT_EQ(Column(grid, 0), (Strings{"a", "b", "c", "a"}));
  EXPECT_EQ(Column(grid, 1), (Strings{"1", "1", "1", "2"}));
  grid.sortState().clearSortKeys();
  EXPECT_TRUE(grid.sortState().sortKeys().empty());
}

TEST_F(TrackGridSortTest, ClickSortTogglesOnlyOnTheSortColumn) {
  Fill(grid, {"b,,", "a,,", "c,,"});
  // The first click sorts ascending and a second click on the same column flips to descending.
  // Clicking another column starts again ascending, even when all its cells are empty.
  grid.sortState().clickSort(0);
  EXPECT_EQ(Column(grid, 0), (Strings{"a", "b", "c"}));
  grid.sortState().clickSort(0);
  EXPECT_EQ(Column(grid, 0), (Strings{"c", "b", "a"}));
  EXPECT_EQ(grid.sortState().sortDirection(), SortDirection::Descending);
  grid.sortState().clickSort(2);
  EXPECT_EQ(grid.sortState().sortDirection(), SortDirection::Ascending);
  EXPECT_EQ(grid.sortState().sortColumn(), 2);
}

TEST_F(TrackGridSortTest, CurrentRowFollowsTheSort) {
  Fill(grid, {"b,,", "a,,", "c,,"});
  // Row 1 holds "b"; after sorting, "b" sits at row 2 and the current row follows it.
  grid.selection().setCurrentRow(1);
  grid.sortState().sortOnColumn(0);
  EXPECT_EQ(grid.selection().currentRow(), 2);
  EXPECT_EQ(grid.cell(grid.selection().currentRow(), 0), "b");
}

TEST_F(TrackGridSortTest, OneRowIsNeverSorted) {
  Fill(grid, {"a,,"});
  // Watching starts after Fill, so only the sort calls can notify. With one data row, neither call
  // notifies or sets a sort column.
  log.watch(grid);
  grid.sortState().clickSort(0);
  grid.sortState().sortOnColumn(0);
  EXPECT_TRUE(log.calls.empty());
  EXPECT_EQ(grid.sortState().sortColumn(), GridSortState::kNoSortColumn);
}

// --- notifications ---------------------------------------------------------------------------

TEST_F(TrackGridTest, ObserverSeesEachChangeBracketed) {
  struct Case {
    const char* what;
    void (*apply)(TrackGrid&);
    Strings calls;
  };
  const std::vector<Case> cases = {
      {"insert", [](TrackGrid& g) { g.insertRows(2, 3); }, {"aboutInsert 2 3", "inserted 2 3"}},
      {"add", [](TrackGrid& g) { g.addRow(); }, {"aboutInsert 5 1", "inserted 5 1"}},
      {"remove runs bottom first",
       [](TrackGrid& g) {
         // Rows {1, 3, 4} form two runs. The lower run (3, 2) is removed first, so row 1 keeps its
         // number for the second notification.
         g.removeRows({1, 3, 4});
       },
       {"aboutRemove 3 2", "removed 3 2", "aboutRemove 1 1", "removed 1 1"}},
      {"remove a selected row",
       [](TrackGrid& g) {
         // select notifies once, and removing a selected row brackets the removal with a second
         // selection notification after it.
         g.selection().select(2);
         g.removeRow(2);
       },
       {"selection", "aboutRemove 2 1", "removed 2 1", "selection"}},
      {"move down", [](TrackGrid& g) { g.moveRow(1, 3); }, {"aboutMove 1 1 3", "moved 1 1 3"}},
      {"move up", [](TrackGrid& g) { g.moveRow(4, 2); }, {"aboutMove 4 1 2", "moved 4 1 2"}},
      {"cell and header",
       [](TrackGrid& g) {
         g.setCell(2, 1, "x");
         g.setCell(2, 1, "x");  // unchanged: silent
         g.setHeader(1, "Name");
       },
       {"cell 2 1", "header 1"}},
      {"sort",
       [](TrackGrid& g) {
         g.sortState().setSortDirection(SortDirection::Descending);
         // Sorting notifies the indicator first, then one layout change around the reorder.
         g.sortState().sortOnColumn(0);
       },
       {"sortIndicator", "aboutLayout", "layout"}},
      {"column count", [](TrackGrid& g) { g.setColumnCount(5); }, {"aboutReset", "reset"}},
      {"hide and move columns",
       [](TrackGrid& g) {
         g.columns().setHidden(0, true);
         g.columns().move(0, 1);
       },
       {"columns", "columns"}},
      {"colours",
       [](TrackGrid& g) {
         // A row colour reports its row; a grid-wide colour reports only "appearance".
         g.appearance().setRowTextColour(3, kRed);
         g.appearance().setSelectionColour(15387318);
       },
       {"colour 3", "appearance"}},
      {"editing",
       [](TrackGrid& g) {
         // Each of the three edit calls notifies once.
         g.editState().setEditingAllowed(true);
         g.editState().openEditor(1, 1);
         g.editState().closeEditor();
       },
       {"edit", "edit", "edit"}},
      {"current", [](TrackGrid& g) { g.selection().setCurrent(3, 1); }, {"current 3 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TrackGrid g;
    g.setColumnCount(3);
    Fill(g, {"a", "b", "c", "d"});
    // A fresh observer per case, attached after Fill, records only what apply does.
    RecordingObserver observer;
    observer.watch(g);
    c.apply(g);
    EXPECT_EQ(observer.calls, c.calls);
  }
}

TEST_F(TrackGridTest, ObserverSeesTheOldNumberingBeforeAndTheNewAfter) {
  // What a table model relies on between beginRemoveRows and endRemoveRows.
  struct CountingObserver : TrackGridObserver {
    const TrackGrid* grid = nullptr;
    std::vector<int> counts;
    // rowCount is read during each notification to see which numbering the observer gets.
    void rowsAboutToBeRemoved(int, int) override { counts.push_back(grid->rowCount()); }
    void rowsRemoved(int, int) override { counts.push_back(grid->rowCount()); }
  } observer;
  Letters(6);
  observer.grid = &grid;
  grid.addObserver(&observer);
  // Rows 5 and 6 go first, as one run: 7 rows before, 5 after. Then row 2 goes: 5 before, 4 after.
  grid.removeRows({2, 5, 6});
  EXPECT_EQ(observer.counts, (std::vector<int>{7, 5, 5, 4}));
}

TEST_F(TrackGridTest, ManyScatteredRemovalsResetTheModel) {
  Letters(200);
  log.watch(grid);
  std::vector<int> odd;
  // Odd rows 1 to 199 make 100 separate runs.
  for (int row = 1; row <= 200; row += 2) odd.push_back(row);
  grid.selection().select(2);
  log.calls.clear();
  // Instead of 100 remove pairs, the grid sends one reset, then a selection notification because
  // selected row 2, "b", is now row 1.
  grid.removeRows(odd);
  EXPECT_EQ(log.calls, (Strings{"aboutReset", "reset", "selection"}));
  EXPECT_EQ(grid.dataRowCount(), 100);
  EXPECT_EQ(grid.cell(1, 0), "b");
  EXPECT_EQ(grid.selection().rows(), std::vector<int>{1});
}

TEST_F(TrackGridTest, RemovedObserverHearsNothing) {
  log.watch(grid);
  // After removeObserver the grid's notifications no longer reach log, and this addRow notifies
  // none of the parts either.
  grid.removeObserver(&log);
  grid.addRow();
  EXPECT_TRUE(log.calls.empty());
}

TEST_F(TrackGridTest, PermuteRowsTakesOnlyAWholePermutationInOneLayoutChange) {
  Letters(4);
  RecordingObserver observer;
  observer.watch(grid);
  // Each list is rejected: too short, a duplicate, the header row 0, and row 5 past the end. The
  // rows stay unchanged and nothing is notified.
  for (const std::vector<int>& bad : {std::vector<int>{1, 2, 3}, {1, 2, 2, 4}, {0, 1, 2, 3},
                                      {1, 2, 3, 5}}) {
    grid.permuteRows(bad);
  }
  EXPECT_TRUE(observer.calls.empty());
  EXPECT_EQ(Column(grid, 0), (Strings{"a", "b", "c", "d"}));
  // Each entry names the old row for that new position, so new row 1 takes old row 3, "c".
  grid.permuteRows({3, 1, 4, 2});
  EXPECT_EQ(Column(grid, 0), (Strings{"c", "a", "d", "b"}));
  EXPECT_EQ(observer.calls, (Strings{"aboutLayout", "layout"}));
  // The observer is a local and the grid is a fixture member that outlives it, so it is
  // unregistered before it leaves scope.
  grid.removeObserver(&observer);
}

// Rows keep their key through moves; a blanked row is a new row; rows that leave while the
// grid keeps them come back whole through replaceDataRows, in one model reset.
TEST_F(TrackGridTest, RowsLeftAsideComeBackWholeWithTheirKeys) {
  Letters(4);
  // Row keys follow their rows through moves. The header row and a row past the end give key 0.
  const TrackGrid::RowKey b = grid.rowKey(2);
  grid.moveRow(2, 4);
  EXPECT_EQ(grid.rowKey(4), b);
  EXPECT_EQ(grid.rowKey(0), 0u);
  EXPECT_EQ(grid.rowKey(5), 0u);

  // While keeping is on, a blanked row counts as leaving: it gets a new key, and its old contents
  // join the left rows in the order they left.
  grid.setKeepingLeftRows(true);
  const TrackGrid::RowKey a = grid.rowKey(1);
  grid.blankRow(1);
  EXPECT_NE(grid.rowKey(1), a);
  grid.removeRow(4);  // "b"
  std::vector<TrackGrid::Row> left = grid.takeLeftRows();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].key, a);
  EXPECT_EQ(left[1].key, b);
  // With keeping off, a removed row is not kept.
  grid.setKeepingLeftRows(false);
  grid.removeRow(1);
  EXPECT_TRUE(grid.takeLeftRows().empty());

  // A Row carries its selected flag, so b comes back selected at row 1.
  left[1].selected = true;
  log.watch(grid);
  // The callback takes the current data rows (c and d) by value, and its result becomes the new
  // rows in one reset.
  grid.replaceDataRows([&](std::vector<TrackGrid::Row> rows) {
    rows.insert(rows.begin(), std::move(left[1]));
    rows.push_back(std::move(left[0]));
    return rows;
  });
  EXPECT_EQ(Column(grid, 0), (Strings{"b", "c", "d", "a"}));
  EXPECT_EQ(grid.selection().rows(), std::vector<int>{1});
  EXPECT_EQ(log.calls, (Strings{"aboutReset", "reset", "selection"}));
}

}  // namespace
