#pragma once

#include <functional>
#include <vector>

#include "tracks/ObserverList.h"

class TrackGrid;

enum class SortDirection { Ascending, Descending };
// How a column's cells compare while sorting.
enum class CompareKind { Text, Numeric };

// Told when what a grid's header shows of its sort changes.
class GridSortObserver {
 public:
  virtual ~GridSortObserver() = default;
  // Sort column, direction or indicator changed.
  virtual void sortIndicatorChanged() = 0;
};

// How a grid sorts, and the sorts themselves.
// Rows compare on each key in turn; rows equal on all keys compare on the columns that follow
// the first key column in logical order (keys skipped), each in the sort direction; rows equal
// on all of those keep their order (stable). Text compares byte-wise after ASCII case folding;
// Numeric compares the decimal integer at the start of the cell. An empty cell is the smallest
// value of either kind: first when ascending, last when descending (a cell that is not a number
// counts as empty).
class GridSortState : public ObservedBy<GridSortObserver> {
 public:
  // Which comparison a column needs; asked afresh for every sort, so it can read the header.
  using CompareKindFn = std::function<CompareKind(const TrackGrid&, int col)>;
  static constexpr int kNoSortColumn = -1;

  explicit GridSortState(TrackGrid& grid) : grid_(grid) {}

  void setCompareKindFn(CompareKindFn fn);
  CompareKind compareKind(int col) const;  // Text when no function is set

  const std::vector<int>& sortKeys() const { return sortKeys_; }
  void clearSortKeys() { sortKeys_.clear(); }
  void addSortKey(int col);
  SortDirection sortDirection() const { return sortDirection_; }
  void setSortDirection(SortDirection direction);
  void reverseSortDirection();
  int sortColumn() const { return sortColumn_; }  // kNoSortColumn when none
  void setSortColumn(int col);
  bool sortIndicatorShown() const { return sortIndicatorShown_; }  // marks sortColumn()
  void setSortIndicatorShown(bool shown);

  // Sorts the data rows on sortKeys() in sortDirection(); nothing with fewer than two rows.
  void sortOnKeys();
  // Sorts the data rows on one column in sortDirection(); the key list is not touched.
  void sortOnColumn(int col);
  // A header click of a self-sorting grid: the sort column again reverses the direction,
  // another column sorts ascending; col becomes the sort column.
  void clickSort(int col);

 private:
  friend class TrackGrid;  // drops the keys of columns that went

  void dropColumnsFrom(int count);
  void sortRows(const std::vector<int>& keys);
  std::vector<int> comparisonColumns(const std::vector<int>& keys) const;
  void notifyChanged() const;

  TrackGrid& grid_;
  CompareKindFn compareKindFn_;
  std::vector<int> sortKeys_;
  SortDirection sortDirection_ = SortDirection::Ascending;
  int sortColumn_ = kNoSortColumn;
  bool sortIndicatorShown_ = true;
};
