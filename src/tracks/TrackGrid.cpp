/*
 * Holds the grid as a vector of rows, where row 0 is the header and every cell is a string. Each
 * structural change is bracketed by an "about to" notice and a matching notice, so a Qt model can
 * follow it. The current row (kept by the selection) and the editor row (kept by the edit state)
 * are moved here along with the rows, and the selection count is adjusted whenever selected rows
 * go. While asked to, rows that leave are set aside whole for the undo history.
 */
#include "tracks/TrackGrid.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace {

// Beyond this many separate runs a removal resets the model instead of reporting each run:
// every run costs a pass over the rows behind it.
constexpr std::size_t kMaxReportedRuns = 32;

// Callers have already checked the range, so the conversion never sees a negative index.
std::size_t Index(int i) { return static_cast<std::size_t>(i); }

}  // namespace

// The header row plus one blank data row, so a new grid always has a row 1.
TrackGrid::TrackGrid() {
  rows_.push_back(newRow());
  rows_.push_back(newRow());
}

// Row 0 is the header and never counts as data.
bool TrackGrid::isDataRow(int row) const { return row >= 1 && row < rowCount(); }

TrackGrid::Row* TrackGrid::dataRow(int row) {
  return isDataRow(row) ? &rows_[Index(row)] : nullptr;
}

const TrackGrid::Row* TrackGrid::dataRow(int row) const {
  return isDataRow(row) ? &rows_[Index(row)] : nullptr;
}

bool TrackGrid::isCell(int row, int col) const {
  return row >= 0 && row < rowCount() && col >= 0 && col < columnCount();
}

// --- columns ---------------------------------------------------------------------------------

int TrackGrid::columnCount() const { return columns_.count(); }

void TrackGrid::setColumnCount(int count) {
  // A negative count is treated as zero. A count equal to the current one changes nothing and
  // sends no reset.
  count = std::max(count, 0);
  if (count == columnCount()) return;
  notify([](TrackGridObserver& o) { o.modelAboutToBeReset(); });
  columns_.resize(count);
  for (Row& row : rows_) {
    row.cells.truncate(count);
    // Painted-cell colours for removed columns go with their cells.
    std::erase_if(row.cellBackgrounds, [count](const CellBackground& c) { return c.col >= count; });
  }
  sortState_.dropColumnsFrom(count);
  // With 5 columns cut to 3, a current column of 4 becomes 2; with no columns left it becomes 0.
  if (selection_.currentColumn_ >= count) selection_.currentColumn_ = std::max(count - 1, 0);
  notify([](TrackGridObserver& o) { o.modelReset(); });
}

// --- header and cells ------------------------------------------------------------------------

int TrackGrid::rowCount() const { return static_cast<int>(rows_.size()); }

int TrackGrid::dataRowCount() const { return rowCount() - 1; }

void TrackGrid::setRowCount(int rows) {
  // At least the header row always stays.
  rows = std::max(rows, 1);
  if (rows > rowCount()) {
    insertRows(rowCount(), rows - rowCount());
  } else if (rows < rowCount()) {
    removeRowRange(rows, rowCount() - rows);
  }
}

std::string_view TrackGrid::header(int col) const { return cellView(0, col); }

void TrackGrid::setHeader(int col, std::string_view text) { setCell(0, col, text); }

int TrackGrid::findColumn(std::string_view name, int limit) const {
  // A limit above the column count is cut to it, so a large limit searches every column.
  const int n = std::min(limit, columnCount());
  for (int col = 0; col < n; ++col) {
    if (rowCell(rows_[0], col) == name) return col;
  }
  return -1;
}

std::string_view TrackGrid::rowCell(const Row& row, int col) { return row.cells.get(col); }

void TrackGrid::setRowCell(Row& row, int col, std::string_view text) { row.cells.set(col, text); }

std::string_view TrackGrid::cellView(int row, int col) const {
  return isCell(row, col) ? rowCell(rows_[Index(row)], col) : std::string_view();
}

std::string TrackGrid::cell(int row, int col) const { return std::string(cellView(row, col)); }

void TrackGrid::setCell(int row, int col, std::string_view text) {
  // Writing the same text sends no notice.
  if (!isCell(row, col) || rowCell(rows_[Index(row)], col) == text) return;
  setRowCell(rows_[Index(row)], col, text);
  if (row == 0) {
    notify([col](TrackGridObserver& o) { o.headerChanged(col); });
  } else {
    notify([row, col](TrackGridObserver& o) { o.cellChanged(row, col); });
  }
}

int TrackGrid::findRow(int col, std::string_view text) const {
  // The header row is not searched.
  if (col < 0 || col >= columnCount()) return -1;
  for (int row = 1; row < rowCount(); ++row) {
    if (rowCell(rows_[Index(row)], col) == text) return row;
  }
  return -1;
}

// --- rows ------------------------------------------------------------------------------------

void TrackGrid::insertRows(int at, int count) {
  // Position 0 would land before the header, and rowCount() itself means appending.
  if (count <= 0 || at < 1 || at > rowCount()) return;
  notify([at, count](TrackGridObserver& o) { o.rowsAboutToBeInserted(at, count); });
  std::vector<Row> blank;
  blank.reserve(Index(count));
  for (int i = 0; i < count; ++i) blank.push_back(newRow());
  rows_.insert(rows_.begin() + at, std::make_move_iterator(blank.begin()),
               std::make_move_iterator(blank.end()));
  // The current row moves down with the rows below the insertion point. If there was no current
  // row (below 1), the first inserted row becomes current.
  if (currentCellRow() >= at) {
    currentCellRow() += count;
  } else if (currentCellRow() < 1) {
    currentCellRow() = at;
  }
  // An editor row of -1 (closed) is below any valid `at` and stays closed.
  if (editorRow() >= at) editorRow() += count;
  notify([at, count](TrackGridObserver& o) { o.rowsInserted(at, count); });
}

int TrackGrid::addRow() {
  const int row = rowCount();
  insertRows(row, 1);
  return row;
}

void TrackGrid::removeRow(int row) { removeRowRange(row, 1); }

bool TrackGrid::eraseRun(int first, int count) {
  bool selectionLost = false;
  for (int row = first; row < first + count; ++row) {
    if (rows_[Index(row)].selected) {
      --selection_.count_;
      selectionLost = true;
    }
  }
  // Rows are set aside before the erase below moves them out of the vector.
  for (int row = first; keepingLeftRows_ && row < first + count; ++row)
    leave(std::move(rows_[Index(row)]));
  rows_.erase(rows_.begin() + first, rows_.begin() + first + count);
  // Removing rows 3 and 4 moves a current row 6 to 4.
  if (currentCellRow() >= first + count) {
    currentCellRow() -= count;
  } else if (currentCellRow() >= first) {
    // A current row inside the removed run goes to the first row after it. If the run was at the
    // end, it goes to the new last row.
    currentCellRow() = std::min(first, dataRowCount());
  }
  // With no data rows left, the current row becomes -1.
  if (currentCellRow() < 1) currentCellRow() = dataRowCount() > 0 ? 1 : -1;
  if (editorRow() >= first + count) {
    editorRow() -= count;
  } else if (editorRow() >= first) {
    // The cell being edited is gone, so the editor is closed without a notice.
    closeEditorSilently();
  }
  return selectionLost;
}

void TrackGrid::removeRowRange(int first, int count) {
  // A start before row 1 shortens the run: first 0 with count 3 becomes rows 1 and 2.
  if (first < 1) {
    count += first - 1;
    first = 1;
  }
  // The run is cut at the last row, so a large count removes everything from first onward.
  count = std::min(count, rowCount() - first);
  if (count <= 0) return;
  notify([first, count](TrackGridObserver& o) { o.rowsAboutToBeRemoved(first, count); });
  const bool selectionLost = eraseRun(first, count);
  notify([first, count](TrackGridObserver& o) { o.rowsRemoved(first, count); });
  if (selectionLost) selection_.notifyChanged();
}

void TrackGrid::removeRows(std::vector<int> rows) {
  // The header and out-of-range numbers are dropped, and duplicates are removed after sorting.
  std::erase_if(rows, [this](int row) { return !isDataRow(row); });
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  if (rows.empty()) return;
  // Runs of consecutive rows, bottom run first so the numbers above stay valid.
  std::vector<std::pair<int, int>> runs;
  // Rows {2, 3, 4, 7} make runs (2, 3) and (7, 1).
  for (int row : rows) {
    if (!runs.empty() && runs.back().first + runs.back().second == row) {
      ++runs.back().second;
    } else {
      runs.emplace_back(row, 1);
    }
  }
  std::reverse(runs.begin(), runs.end());
  // Many runs are removed in one pass with a model reset, instead of one notice pair per run.
  if (runs.size() > kMaxReportedRuns) {
    removeManyRuns(runs);
    return;
  }
  bool selectionLost = false;
  for (const auto& run : runs) {
    // Plain variables, not a structured binding: clang 14 cannot capture those in a lambda.
    const int first = run.first;
    const int count = run.second;
    notify([&](TrackGridObserver& o) { o.rowsAboutToBeRemoved(first, count); });
    // eraseRun is called first so that it runs for every run even after a selection has already
    // been lost.
    selectionLost = eraseRun(first, count) || selectionLost;
    notify([&](TrackGridObserver& o) { o.rowsRemoved(first, count); });
  }
  if (selectionLost) selection_.notifyChanged();
}

void TrackGrid::removeManyRuns(const std::vector<std::pair<int, int>>& runs) {
  notify([](TrackGridObserver& o) { o.modelAboutToBeReset(); });
  // Row 0 is never marked, since every run starts at a data row.
  std::vector<bool> doomed(rows_.size(), false);
  for (const auto& [first, count] : runs) {
    std::fill(doomed.begin() + first, doomed.begin() + first + count, true);
  }
  // Current and editor rows move to where the kept rows land.
  int kept = 0;
  int newCurrent = -1;
  std::vector<Row> next;
  next.reserve(rows_.size());
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const int row = static_cast<int>(i);
    if (doomed[i]) {
      if (rows_[i].selected) --selection_.count_;
      // kept counts the rows kept so far, header included, so it is the new number of the next
      // kept row. A removed current row takes that number.
      if (row == currentCellRow()) newCurrent = kept;  // the next kept row takes its place
      if (row == editorRow()) closeEditorSilently();
      leave(std::move(rows_[i]));
      continue;
    }
    if (row == currentCellRow()) newCurrent = kept;
    // An editor row that survives follows its row, while an editor row that is removed closes.
    if (row == editorRow()) editorRow() = kept;
    next.push_back(std::move(rows_[i]));
    ++kept;
  }
  rows_ = std::move(next);
  // If the current row and every row after it went, kept runs past the end, so the row is clamped
  // to the new last row.
  currentCellRow() = std::min(newCurrent, dataRowCount());
  if (currentCellRow() < 1) currentCellRow() = dataRowCount() > 0 ? 1 : -1;
  notify([](TrackGridObserver& o) { o.modelReset(); });
  selection_.notifyChanged();
}

void TrackGrid::moveRow(int from, int to) {
  if (!isDataRow(from) || !isDataRow(to) || from == to) return;
  notify([from, to](TrackGridObserver& o) { o.rowsAboutToBeMoved(from, 1, to); });
  const auto first = rows_.begin();
  if (from < to) {
    // Moving 2 to 5 shifts rows 3 to 5 up by one and puts row 2 at 5.
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
  // Maps an old row number to its new one: with from 2 and to 5, row 4 becomes 3 and row 1 stays.
  const auto follow = [from, to](int row) {
    if (row == from) return to;
    if (from < to && row > from && row <= to) return row - 1;
    if (to < from && row >= to && row < from) return row + 1;
    return row;
  };
  currentCellRow() = follow(currentCellRow());
  // A closed editor (-1) is left as it is.
  if (editorRow() >= 1) editorRow() = follow(editorRow());
  notify([from, to](TrackGridObserver& o) { o.rowsMoved(from, 1, to); });
}

void TrackGrid::blankRow(int row) {
  if (!isDataRow(row)) return;
  Row& r = rows_[Index(row)];
  // Read before the row is replaced, since the colours go with the old row.
  const bool coloured =
      r.textColour != kNoColour || r.background != kNoColour || !r.cellBackgrounds.empty();
  const bool selected = r.selected;
  // The fresh row has a new key, and the old row is set aside or dropped.
  leave(std::exchange(r, newRow()));
  // Keeping the mark keeps the selection count right without a selection notice.
  r.selected = selected;
  notify([row](TrackGridObserver& o) { o.rowChanged(row); });
  if (coloured) appearance_.notifyRowColour(row);
}

RowTotals TrackGrid::rowTotals(int row) const {
  return isDataRow(row) ? rows_[Index(row)].totals : RowTotals();
}

void TrackGrid::setRowTotals(int row, RowTotals totals) {
  if (isDataRow(row)) rows_[Index(row)].totals = totals;
}

void TrackGrid::copyRowFrom(const TrackGrid& source, int sourceRow, int row) {
  if (!isDataRow(row) || !source.isDataRow(sourceRow)) return;
  const Row& from = source.rows_[Index(sourceRow)];
  Row& to = rows_[Index(row)];
  to.cells = from.cells;
  // A source with more columns would otherwise leave cells beyond this grid's columns. The key,
  // colours and selection of the target stay.
  to.cells.truncate(columnCount());
  to.totals = from.totals;
  notify([row](TrackGridObserver& o) { o.rowChanged(row); });
}

void TrackGrid::permuteRows(const std::vector<int>& order) {
  // The size check and the per-row check together accept only a true permutation of the data rows.
  if (static_cast<int>(order.size()) != dataRowCount()) return;
  std::vector<bool> seen(rows_.size(), false);
  for (int row : order) {
    if (!isDataRow(row) || seen[Index(row)]) return;
    seen[Index(row)] = true;
  }
  applyOrder(order);
}

// order[i] is the old row that becomes row i + 1.
void TrackGrid::applyOrder(const std::vector<int>& order) {
  // The identity order sends no notice.
  bool unchanged = true;
  for (std::size_t i = 0; i < order.size() && unchanged; ++i) {
    unchanged = order[i] == static_cast<int>(i + 1);
  }
  if (unchanged) return;
  notify([](TrackGridObserver& o) { o.layoutAboutToBeChanged(); });
  std::vector<int> newIndex(rows_.size(), 0);
  std::vector<Row> next;
  next.reserve(rows_.size());
  // The header keeps place 0.
  next.push_back(std::move(rows_[0]));
  for (int old : order) {
    // newIndex maps each old row to its new number, so the current and editor rows can follow.
    newIndex[Index(old)] = static_cast<int>(next.size());
    next.push_back(std::move(rows_[Index(old)]));
  }
  rows_ = std::move(next);
  if (currentCellRow() >= 1) currentCellRow() = newIndex[Index(currentCellRow())];
  if (editorRow() >= 1) editorRow() = newIndex[Index(editorRow())];
  notify([](TrackGridObserver& o) { o.layoutChanged(); });
}

// --- rows as wholes --------------------------------------------------------------------------

TrackGrid::RowKey TrackGrid::rowKey(int row) const {
  const Row* data = dataRow(row);
  return data ? data->key : 0;
}

void TrackGrid::leave(Row&& row) {
  if (keepingLeftRows_) leftRows_.push_back(std::move(row));
}

void TrackGrid::setKeepingLeftRows(bool keep) {
  keepingLeftRows_ = keep;
  if (!keep) leftRows_.clear();
}

void TrackGrid::renewRow(int row) {
  Row* data = dataRow(row);
  if (!data) return;
  // A copy, not a move, since the row stays in the grid under its new key.
  if (keepingLeftRows_) leftRows_.push_back(*data);
  data->key = ++lastKey_;
}

// Leaves the store empty for rows that leave later.
std::vector<TrackGrid::Row> TrackGrid::takeLeftRows() { return std::exchange(leftRows_, {}); }

void TrackGrid::replaceDataRows(const std::function<std::vector<Row>(std::vector<Row>)>& rebuild) {
  notify([](TrackGridObserver& o) { o.modelAboutToBeReset(); });
  std::vector<Row> old(std::make_move_iterator(rows_.begin() + 1),
                       std::make_move_iterator(rows_.end()));
  // Only the header stays while rebuild runs.
  rows_.resize(1);
  std::vector<Row> next = rebuild(std::move(old));
  // A grid keeps at least one data row, which also keeps the clamp below valid.
  if (next.empty()) next.push_back(newRow());
  selection_.count_ = 0;
  for (Row& row : next) {
    // Rows from rebuild may carry more cells than this grid has columns.
    row.cells.truncate(columnCount());
    if (row.selected) ++selection_.count_;
    rows_.push_back(std::move(row));
  }
  // The current row is pulled into 1 to dataRowCount(); the rebuilt rows may be fewer.
  currentCellRow() = std::clamp(currentCellRow(), 1, dataRowCount());
  closeEditorSilently();
  notify([](TrackGridObserver& o) { o.modelReset(); });
  selection_.notifyChanged();
}
