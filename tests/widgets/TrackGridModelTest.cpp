/*
 * Tests TrackGridModel, a Qt item model that shows a TrackGrid. Model row r is grid row r + 1,
 * because grid row 0 holds the headers. The first test applies a chain of grid changes under
 * QAbstractItemModelTester and checks after each that the model shows what the grid holds. The
 * other tests check byte decoding of cells, headers, dataChanged signals, background colours from
 * selection and per-cell settings, and which cells are editable.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "widgets/TrackGridModel.h"
#include "tracks/TrackGrid.h"

namespace {

// Rows named by their first cell, three columns.
void Fill(TrackGrid& grid, const std::vector<std::string>& names) {
  // One extra row covers row 0, so the names fill rows 1 to n.
  grid.setRowCount(static_cast<int>(names.size()) + 1);
  for (std::size_t i = 0; i < names.size(); ++i)
    grid.setCell(static_cast<int>(i) + 1, 0, names[i]);
}

std::vector<std::string> ModelColumn(const TrackGridModel& model) {
  std::vector<std::string> cells;
  // Model row 0 reads grid row 1.
  for (int row = 0; row < model.rowCount(); ++row)
    cells.push_back(model.index(row, 0).data().toString().toStdString());
  return cells;
}

using Names = std::vector<std::string>;

// Every change of the grid goes through Qt's model checker, and the model then
// shows exactly what the grid holds.
TEST(TrackGridModelTest, EveryGridChangeKeepsTheModelConsistent) {
  struct Step {
    const char* what;
    void (*change)(TrackGrid&);
    Names expected;
  };
  // Steps run in order on one grid, so each expected column follows from the step before it.
  const std::vector<Step> steps = {
      {"insert", [](TrackGrid& g) { g.insertRows(2, 2); }, {"a", "", "", "b", "c", "d"}},
      {"remove scattered",
       [](TrackGrid& g) {
         // The rows to remove need not be adjacent; here they are the two blank rows inserted by
         // the previous step.
         g.removeRows({2, 3});
       },
       {"a", "b", "c", "d"}},
      {"move down", [](TrackGrid& g) { g.moveRow(1, 3); }, {"b", "c", "a", "d"}},
      {"move up", [](TrackGrid& g) { g.moveRow(4, 1); }, {"d", "b", "c", "a"}},
      {"move to the next row", [](TrackGrid& g) { g.moveRow(2, 3); }, {"d", "c", "b", "a"}},
      {"sort", [](TrackGrid& g) { g.sortState().sortOnColumn(0); }, {"a", "b", "c", "d"}},
      {"permute",
       [](TrackGrid& g) {
         // The order lists grid rows by position, so {4, 3, 2, 1} turns a, b, c, d into d, c, b,
         // a.
         g.permuteRows({4, 3, 2, 1});
       },
       {"d", "c", "b", "a"}},
      {"add at the end",
       [](TrackGrid& g) { g.setCell(g.addRow(), 0, "e"); },
       {"d", "c", "b", "a", "e"}},
      {"fewer columns", [](TrackGrid& g) { g.setColumnCount(2); }, {"d", "c", "b", "a", "e"}},
      {"trim", [](TrackGrid& g) { g.setRowCount(2); }, {"d"}},
  };
  TrackGrid grid;
  grid.setColumnCount(3);
  Fill(grid, {"a", "b", "c", "d"});
  TrackGridModel model(grid);
  // In Fatal mode, any inconsistency the checker finds stops the test at once.
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(grid);
    EXPECT_EQ(ModelColumn(model), step.expected);
    EXPECT_EQ(model.columnCount(), grid.columnCount());
  }
}

// A path keeps the bytes of its file; one that is not UTF-8 is shown as its names read.
TEST(TrackGridModelTest, CellsThatAreNotUtf8AreShownDecoded) {
  TrackGrid grid;
  grid.setColumnCount(1);
  Fill(grid, {"/Caf\xC3\xA9/Bj\xF6rk.mp3", "Bj\xC3\xB6rk"});
  TrackGridModel model(grid);
  EXPECT_EQ(ModelColumn(model), (Names{"/Caf\xC3\xA9/Bj\xC3\xB6rk.mp3", "Bj\xC3\xB6rk"}));
}

TEST(TrackGridModelTest, HeaderCellsAndColoursComeFromTheGrid) {
  TrackGrid grid;
  grid.setColumnCount(2);
  grid.setHeader(0, "Track Name");
  Fill(grid, {"Intro", "Outro"});
  grid.appearance().setBackground(10905916);
  grid.appearance().setSelectionColour(15387318);
  grid.appearance().setCellBackground(2, 0, 255);
  TrackGridModel model(grid);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  grid.setCell(2, 1, "x");
  ASSERT_EQ(changed.count(), 1);
  // Grid cell (2, 1) is reported as model index (1, 1).
  EXPECT_EQ(changed.front().at(0).toModelIndex(), model.index(1, 1));

  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Track Name");
  EXPECT_EQ(model.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(60, 105, 166));
  grid.selection().select(1);
  // Once grid row 1 is selected, its model row takes the selection colour instead of the
  // background.
  EXPECT_EQ(model.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(182, 202, 234));
  grid.editState().setSelectionShown(false);
  // With selection display off, the selected row shows the background again.
  EXPECT_EQ(model.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(60, 105, 166));
  // The background set for grid cell (2, 0) shows on model row 1.
  EXPECT_EQ(model.index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
  EXPECT_FALSE(model.flags(model.index(1, 0)) & Qt::ItemIsEditable);
  grid.editState().setEditingAllowed(true);
  grid.editState().openEditor(2, 0);
  // A cell is editable only while editing is allowed and an editor is open on it; other cells stay
  // read-only.
  EXPECT_TRUE(model.flags(model.index(1, 0)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
}

}  // namespace
