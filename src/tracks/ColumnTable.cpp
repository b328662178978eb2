/*
 * Answers questions about the track grids' columns from one table of column specs: which columns
 * each side's layout or an export shows and in what order, which always-hidden columns stand
 * behind them, how a header aligns, compares and sorts, and which cells a record fills. A header
 * not in the table gets the defaults Left, Text or ColumnSort::Text.
 */
#include "tracks/ColumnTable.h"

#include <algorithm>
#include <utility>

ColumnTable::ColumnTable(std::vector<ColumnSpec> specs) : specs_(std::move(specs)) {}

const ColumnPlace& PlaceOf(const ColumnSpec& spec, ColumnSide side) {
  return side == ColumnSide::Browser ? spec.browser : spec.playlist;
}

const ColumnSpec* ColumnTable::find(std::string_view name) const {
  // When names repeat, the first spec with that name is the one found.
  const auto found = std::ranges::find(specs_, name, &ColumnSpec::name);
  return found == specs_.end() ? nullptr : &*found;
}

std::vector<const ColumnSpec*> ColumnTable::layout(ColumnSide side) const {
  std::vector<const ColumnSpec*> columns;
  for (const ColumnSpec& spec : specs_)
    if (PlaceOf(spec, side).order >= 0) columns.push_back(&spec);
  // The stable sort keeps table order among equal orders: specs with orders 2, 0, 2 come out
  // second, first, third.
  std::ranges::stable_sort(columns, {},
                           [side](const ColumnSpec* spec) { return PlaceOf(*spec, side).order; });
  return columns;
}

int ColumnTable::layoutSize(ColumnSide side) const {
  return static_cast<int>(std::ranges::count_if(
      specs_, [side](const ColumnSpec& spec) { return PlaceOf(spec, side).order >= 0; }));
}

std::vector<std::string_view> ColumnTable::systemColumns() const {
  // "ID" leads the list even when no spec has a companion, so the count is never below one.
  std::vector<std::string_view> names{kColumnID};
  for (const ColumnSpec& spec : specs_)
    if (!spec.companion.empty()) names.push_back(spec.companion);
  return names;
}

// Counted without building the list: every look-up of a column by its name asks for it.
int ColumnTable::systemColumnCount() const {
  return 1 + static_cast<int>(std::ranges::count_if(
                 specs_, [](const ColumnSpec& spec) { return !spec.companion.empty(); }));
}

std::vector<const ColumnSpec*> ColumnTable::exportOrder() const {
  std::vector<const ColumnSpec*> columns;
  for (const ColumnSpec& spec : specs_)
    if (spec.exported.order >= 0) columns.push_back(&spec);
  std::ranges::stable_sort(columns, {},
                           [](const ColumnSpec* spec) { return spec->exported.order; });
  return columns;
}

CellAlignment ColumnTable::alignment(std::string_view header) const {
  const ColumnSpec* spec = find(header);
  return spec ? spec->alignment : CellAlignment::Left;
}

CompareKind ColumnTable::compareKind(std::string_view header) const {
  // This matches the header against companion names, not column names; an empty header would match
  // any spec without a companion, so it is answered Text.
  const auto companion = std::ranges::find(specs_, header, &ColumnSpec::companion);
  return header.empty() || companion == specs_.end() ? CompareKind::Text
                                                     : companion->companionCompare;
}

ColumnSort ColumnTable::sortRule(std::string_view header, ColumnSide side) const {
  const ColumnSpec* spec = find(header);
  return spec ? PlaceOf(*spec, side).sort : ColumnSort::Text;
}

std::vector<std::pair<std::string_view, std::string>> ColumnTable::cells(
    const TrackRecord& record) const {
  std::vector<std::pair<std::string_view, std::string>> cells;
  for (const ColumnSpec& spec : specs_) {
    // A spec may fill its own cell, its companion's, both or neither; an empty optional leaves
    // that cell out, and each column comes before its companion.
    if (spec.cell)
      if (std::optional<std::string> text = spec.cell(record)) cells.emplace_back(spec.name, *text);
    if (spec.companionCell)
      if (std::optional<std::string> text = spec.companionCell(record))
        cells.emplace_back(spec.companion, *text);
  }
  return cells;
}
