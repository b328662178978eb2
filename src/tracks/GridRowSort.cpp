#include "tracks/GridRowSort.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "tracks/SortKey.h"
#include "tracks/TrackGrid.h"

namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// One data row while sorting: where its key lies in the key buffer, and the key's first 16
// bytes beside it, which decide most comparisons without leaving this array.
struct SortItem {
  std::uint64_t prefix;
  std::uint64_t prefix2;
  std::uint32_t offset;
  std::uint32_t length;
  int row;
};

constexpr std::uint32_t kPrefixBytes = 16;

using SortItems = std::vector<SortItem>;

SortItem MakeItem(std::string_view buffer, std::size_t offset, std::size_t length, int row) {
  const std::string_view key = buffer.substr(offset, length);
  return {SortKeyPrefix(key), SortKeyPrefix(key, 8), static_cast<std::uint32_t>(offset),
          static_cast<std::uint32_t>(length), row};
}

// How many leading bytes all keys of [first, last) share (paths of one music folder do).
std::size_t CommonPrefix(const SortItems& items, std::size_t first, std::size_t last,
                         std::string_view buffer) {
  const std::string_view head = buffer.substr(items[first].offset, items[first].length);
  std::size_t common = head.size();
  for (std::size_t i = first + 1; i < last && common > 0; ++i) {
    const std::string_view key = buffer.substr(items[i].offset, items[i].length);
    const std::size_t n = std::min(common, key.size());
    std::size_t k = 0;
    while (k < n && key[k] == head[k]) ++k;
    common = k;
  }
  return common;
}

int CompareItems(const SortItem& a, const SortItem& b, const std::string& buffer) {
  if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
  if (a.prefix2 != b.prefix2) return a.prefix2 < b.prefix2 ? -1 : 1;
  // Both keys fit in the prefixes: the shorter is a prefix of the longer.
  if (a.length <= kPrefixBytes && b.length <= kPrefixBytes) {
    return a.length == b.length ? 0 : (a.length < b.length ? -1 : 1);
  }
  return CompareSortKeys(std::string_view(buffer).substr(a.offset, a.length),
                         std::string_view(buffer).substr(b.offset, b.length));
}

// Stable sort of [first, last) on the keys the items point to in buffer.
void SortOnKeys(SortItems::iterator first, SortItems::iterator last, const std::string& buffer,
                bool ascending) {
  std::stable_sort(first, last, [&](const SortItem& a, const SortItem& b) {
    const int r = CompareItems(a, b, buffer);
    return ascending ? r < 0 : r > 0;
  });
}

bool SameKey(const SortItem& a, const SortItem& b, const std::string& buffer) {
  return CompareItems(a, b, buffer) == 0;
}

// Sorts items[first, last), equal on the columns before `level`, on column `level`; then each
// run of equal cells on the next column, and so on. One column at a time keeps the keys of a
// run small and in the cache, and most runs end after a column or two.
// cellOf(row, col) reads a cell; prefetch(row) asks for a row's cells ahead of use, as rows lie
// all over the heap.
template <typename CellOf, typename Prefetch>
void SortRun(SortItems& items, std::size_t first, std::size_t last, const RowSortPlan& plan,
             std::size_t level, const CellOf& cellOf, const Prefetch& prefetch) {
  constexpr std::size_t kAhead = 8;
  std::string buffer;
  for (std::size_t i = first; i < last; ++i) {
    if (i + kAhead < last) prefetch(items[i + kAhead].row);
    const std::size_t offset = buffer.size();
    AppendSortKey(buffer, plan.kinds[level], cellOf(items[i].row, plan.columns[level]));
    items[i].offset = static_cast<std::uint32_t>(offset);
    items[i].length = static_cast<std::uint32_t>(buffer.size() - offset);
  }
  // Bytes every key shares decide nothing: the prefixes start after them.
  const std::size_t common = CommonPrefix(items, first, last, buffer);
  for (std::size_t i = first; i < last; ++i) {
    items[i] = MakeItem(buffer, items[i].offset + common, items[i].length - common, items[i].row);
  }
  const auto begin = items.begin();
  SortOnKeys(begin + static_cast<std::ptrdiff_t>(first), begin + static_cast<std::ptrdiff_t>(last),
             buffer, plan.ascending);
  if (level + 1 >= plan.columns.size()) return;
  for (std::size_t runFirst = first; runFirst < last;) {
    std::size_t runLast = runFirst + 1;
    while (runLast < last && SameKey(items[runFirst], items[runLast], buffer)) ++runLast;
    if (runLast - runFirst > 1) {
      SortRun(items, runFirst, runLast, plan, level + 1, cellOf, prefetch);
    }
    runFirst = runLast;
  }
}

}  // namespace

std::vector<int> SortedRowOrder(const TrackGrid& grid, const RowSortPlan& plan) {
  SortItems items;
  items.reserve(Index(grid.dataRowCount()));
  for (int row = 1; row < grid.rowCount(); ++row) items.push_back({0, 0, 0, 0, row});
  if (!plan.columns.empty()) {
    SortRun(
        items, 0, items.size(), plan, 0,
        [&grid](int row, int col) { return grid.rows_[Index(row)].cells.get(col); },
        [&grid](int row) { __builtin_prefetch(grid.rows_[Index(row)].cells.data()); });
  }
  std::vector<int> order;
  order.reserve(items.size());
  for (const SortItem& item : items) order.push_back(item.row);
  return order;
}
