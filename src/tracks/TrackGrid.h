#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tracks/Colour.h"
#include "tracks/GridAppearance.h"
#include "tracks/GridColumns.h"
#include "tracks/GridEditState.h"
#include "tracks/GridSelection.h"
#include "tracks/GridSortState.h"
#include "tracks/ObserverList.h"
#include "tracks/PackedCells.h"

class TrackGrid;
struct RowSortPlan;

// What a row adds to its grid's totals, kept as numbers when the row is filled, so that the
// totals of a selection and a copy of the row need no new read of its file.
struct RowTotals {
  bool counted = false;  // an MP3 row: it counts in the totals
  std::int64_t size = 0;
  double duration = 0.0;
  std::int64_t samples = 0;     // exact decoded length per channel; 0 when unknown
  std::int32_t sampleRate = 0;  // Hz
};

// What changed in a grid's rows, cells and columns, in the terms a Qt item model needs. Row numbers
// are grid rows: 0 is the header row, data rows start at 1 (a table model shows grid row r as its
// row r - 1). Every "about to" call comes before the change, with the numbering before the change;
// the matching call comes after it. All methods do nothing by default.
class TrackGridObserver {
 public:
  virtual ~TrackGridObserver() = default;

  virtual void rowsAboutToBeInserted(int /*first*/, int /*count*/) {}
  virtual void rowsInserted(int /*first*/, int /*count*/) {}
  // Removing a scattered set of rows reports each contiguous run, bottom run first.
  virtual void rowsAboutToBeRemoved(int /*first*/, int /*count*/) {}
  virtual void rowsRemoved(int /*first*/, int /*count*/) {}
  // A list move: rows from … from + count - 1 end up starting at row `to` (numbered after the
  // move). For QAbstractItemModel::beginMoveRows the destination is to > from ? to + count : to.
  virtual void rowsAboutToBeMoved(int /*from*/, int /*count*/, int /*to*/) {}
  virtual void rowsMoved(int /*from*/, int /*count*/, int /*to*/) {}
  // A data cell's text changed (row >= 1). Header cells report headerChanged.
  virtual void cellChanged(int /*row*/, int /*col*/) {}
  // Several or all cells of a data row changed at once (blanking).
  virtual void rowChanged(int /*row*/) {}
  virtual void headerChanged(int /*col*/) {}
  // Rows were reordered in place (a sort); the row count is unchanged.
  virtual void layoutAboutToBeChanged() {}
  virtual void layoutChanged() {}
  // Everything may have changed (the column count).
  virtual void modelAboutToBeReset() {}
  virtual void modelReset() {}
};

// The plain table behind every track grid: row 0 is the header row, rows 1 … rowCount() - 1
// are data rows, every cell is a string. Out-of-range reads give empty values and out-of-range
// writes are ignored, so a stale index never crashes. The arrangement of its columns, its
// selection, its colours, its edit state and its sort are parts of their own, each with its own
// notices.
// Observers (addObserver, removeObserver) are not owned and must outlive the grid or be removed
// first.
class TrackGrid : public ObservedBy<TrackGridObserver> {
 public:
  // One header row and one blank data row, no columns, marked empty.
  TrackGrid();

  // --- columns -------------------------------------------------------------------------
  int columnCount() const;
  // New columns are empty, visible, 64 pixels wide and appended to the visual order.
  void setColumnCount(int count);

  // --- header and cells ----------------------------------------------------------------
  int rowCount() const;      // header row included
  int dataRowCount() const;  // rowCount() - 1
  // Grows with blank rows at the end or trims from the end; never below the header row.
  void setRowCount(int rows);

  std::string_view header(int col) const;  // cell (0, col)
  void setHeader(int col, std::string_view text);
  // The first column among 0 … limit - 1 whose header equals name exactly, or -1.
  int findColumn(std::string_view name, int limit) const;

  // Valid until the next change of that row; copy it to keep it.
  std::string_view cellView(int row, int col) const;
  std::string cell(int row, int col) const;
  void setCell(int row, int col, std::string_view text);
  // The first data row whose cell in col equals text, or -1.
  int findRow(int col, std::string_view text) const;

  // --- rows ------------------------------------------------------------------------------
  // Inserts count blank, unselected rows before row `at` (1 … rowCount()).
  void insertRows(int at, int count);
  // Appends one blank row and returns its index.
  int addRow();
  void removeRow(int row);
  void removeRowRange(int first, int count);
  // Removes the given data rows (any order, duplicates and the header ignored).
  void removeRows(std::vector<int> rows);
  // List move of one data row: it is taken out at `from` and put back so that it is at `to`.
  void moveRow(int from, int to);
  // Puts the data rows in a new order at once: order[i] is the row that becomes row i + 1.
  // Ignored unless order holds every data row exactly once. One layout change is reported.
  void permuteRows(const std::vector<int>& order);
  // Empties every cell, colour and total of a data row; its selection stays.
  void blankRow(int row);
  // A data row's totals; nothing counted for any other row.
  RowTotals rowTotals(int row) const;
  void setRowTotals(int row, RowTotals totals);
  // Gives data row `row` the cells and totals of a data row of another grid with the same
  // columns, in one step; its colours and selection stay.
  void copyRowFrom(const TrackGrid& source, int sourceRow, int row);

  // --- empty mark --------------------------------------------------------------------------
  // An empty grid's one data row means nothing; a new grid is empty. Rows alone do not change
  // the mark: whoever fills or clears the grid sets it.
  bool isEmpty() const { return empty_; }
  void setEmpty(bool empty) { empty_ = empty; }

  // --- rows as wholes, for the undo history ---------------------------------------------------
  // Each data row carries a key no other row of this grid ever had; a blanked row gets a new
  // one, since it no longer is the row it was.
  using RowKey = std::uint32_t;
  struct CellBackground {
    int col = 0;
    Colour colour = kNoColour;
  };
  struct Row {
    PackedCells cells;
    Colour textColour = kNoColour;
    Colour background = kNoColour;
    bool selected = false;
    std::vector<CellBackground> cellBackgrounds;  // rare: only cells painted on their own
    RowTotals totals;
    RowKey key = 0;
  };
  RowKey rowKey(int row) const;  // 0 for anything but a data row
  // While set, rows that leave the grid (removed, or blanked in place) are kept aside whole
  // instead of dropped; clearing it drops those still aside.
  void setKeepingLeftRows(bool keep);
  // The row stays as it is but is a row of its own from now on (a new key), its old self kept
  // aside as a leaving row would be: for a row about to stand for another file.
  void renewRow(int row);
  // The rows kept aside so far, handed over.
  std::vector<Row> takeLeftRows();
  // Replaces the data rows in one model reset: rebuild gets them and gives the new ones (at
  // least one). The selection is counted anew from the rows' marks, the editor closes.
  void replaceDataRows(const std::function<std::vector<Row>(std::vector<Row>)>& rebuild);

  // --- parts -------------------------------------------------------------------------------
  GridColumns& columns() { return columns_; }
  const GridColumns& columns() const { return columns_; }
  GridSelection& selection() { return selection_; }
  const GridSelection& selection() const { return selection_; }
  GridAppearance& appearance() { return appearance_; }
  const GridAppearance& appearance() const { return appearance_; }
  GridEditState& editState() { return editState_; }
  const GridEditState& editState() const { return editState_; }
  GridSortState& sortState() { return sortState_; }
  const GridSortState& sortState() const { return sortState_; }

 private:
  // The parts that keep their state in the rows, and the sort that reads them in bulk.
  friend class GridAppearance;
  friend class GridSelection;
  friend std::vector<int> SortedRowOrder(const TrackGrid& grid, const RowSortPlan& plan);

  bool isDataRow(int row) const;
  bool isCell(int row, int col) const;
  Row* dataRow(int row);  // nullptr unless a data row
  const Row* dataRow(int row) const;
  static std::string_view rowCell(const Row& row, int col);
  static void setRowCell(Row& row, int col, std::string_view text);
  void applyOrder(const std::vector<int>& order);
  Row newRow() {
    Row row;
    row.key = ++lastKey_;
    return row;
  }
  // A row leaving the grid: kept aside while that is asked for.
  void leave(Row&& row);
  bool eraseRun(int first, int count);  // true when a selected row went
  void removeManyRuns(const std::vector<std::pair<int, int>>& runs);
  // The current row, kept by the selection, moved here with the rows.
  int& currentCellRow() { return selection_.currentRow_; }
  // The editor's cell, kept by the edit state, moved here with the rows.
  int& editorRow() { return editState_.editorRow_; }
  void closeEditorSilently() { editState_.editorRow_ = editState_.editorColumn_ = -1; }

  template <typename F>
  void notify(F&& call) {
    tell(std::forward<F>(call));
  }

  RowKey lastKey_ = 0;
  std::vector<Row> rows_;
  bool keepingLeftRows_ = false;
  std::vector<Row> leftRows_;
  bool empty_ = true;
  GridColumns columns_;
  GridSelection selection_{*this};
  GridAppearance appearance_{*this};
  GridEditState editState_{*this};
  GridSortState sortState_{*this};
};
