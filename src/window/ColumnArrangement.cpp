/*
 * Converts a grid's column layout to and from a text of semicolon-separated
 * "name,width,hidden|shown" entries in visual order, and applies a parsed layout back to a grid.
 * Parsing throws away the whole text if any entry is malformed. Before applying, Fits checks that
 * the layout names each grid column once with widths in range, keeps system-hidden columns hidden
 * and keeps the current first column shown. The grid is left unchanged when the check fails.
 */
#include "window/ColumnArrangement.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "tracks/StandardColumns.h"

namespace {

// The upper bound for a stored width, shared by parsing and the fit check.
constexpr int kMaxColumnWidth = 10000;

std::vector<std::string> Split(const std::string& text, char separator) {
  // Each separator yields a field, so empty fields survive: "a;;b" gives three parts, and text
  // with no separator gives one.
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

bool ParseWidth(const std::string& text, int& width) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, width);
  // The whole field must parse and lie in 1..kMaxColumnWidth: "120" passes, while "120px" and "0"
  // fail.
  return error == std::errc() && at == end && width >= 1 && width <= kMaxColumnWidth;
}

// Whether the arrangement names exactly the grid's columns and keeps what must stay.
bool Fits(const TrackGrid& grid, const ColumnArrangement& arrangement,
          const std::vector<std::string>& systemHidden) {
  if (static_cast<int>(arrangement.size()) != grid.columnCount() || arrangement.empty())
    return false;
  std::set<std::string> names;
  for (const ArrangedColumn& column : arrangement) {
    if (grid.findColumn(column.name, grid.columnCount()) < 0) return false;
    // With the counts equal, each name being a grid column and appearing once makes the
    // arrangement a permutation of the grid's columns.
    if (!names.insert(column.name).second) return false;
    if (column.width < 1 || column.width > kMaxColumnWidth) return false;
    // A system-hidden column stored as shown makes the whole arrangement unfit.
    if (!column.hidden && std::ranges::count(systemHidden, column.name) > 0) return false;
  }
  // The first column is the one that always stays shown: hidden, nothing could show it again.
  const ArrangedColumn& first = arrangement.front();
  // Checked against the column shown first now, so a saved layout cannot bring a different column
  // to the front.
  return first.name == grid.header(grid.columns().logicalIndex(0)) && !first.hidden;
}

}  // namespace

std::vector<std::string> SystemColumnNames() {
  std::vector<std::string> names;
  for (const std::string_view name : StandardColumns().systemColumns()) names.emplace_back(name);
  return names;
}

ColumnArrangement ArrangementOf(const TrackGrid& grid) {
  ColumnArrangement arrangement;
  // Entries follow visual order, so the text lists the columns left to right as shown.
  for (int col : grid.columns().visualOrder())
    arrangement.push_back(
        {std::string(grid.header(col)), grid.columns().width(col), grid.columns().isHidden(col)});
  return arrangement;
}

std::string ArrangementText(const ColumnArrangement& arrangement) {
  std::string text;
  for (const ArrangedColumn& column : arrangement) {
    if (!text.empty()) text += ';';
    // Example: a shown column "Title" 200 px wide becomes "Title,200,shown".
    text += column.name + ',' + std::to_string(column.width) + ',' +
            (column.hidden ? "hidden" : "shown");
  }
  return text;
}

ColumnArrangement ArrangementFromText(const std::string& text) {
  ColumnArrangement arrangement;
  // Empty text gives an empty arrangement, which Fits then rejects.
  if (text.empty()) return arrangement;
  for (const std::string& entry : Split(text, ';')) {
    const std::vector<std::string> fields = Split(entry, ',');
    ArrangedColumn column;
    if (fields.size() != 3 || fields[0].empty() || !ParseWidth(fields[1], column.width) ||
        (fields[2] != "hidden" && fields[2] != "shown"))
      return {};
    column.name = fields[0];
    column.hidden = fields[2] == "hidden";
    arrangement.push_back(std::move(column));
  }
  return arrangement;
}

bool ApplyArrangement(TrackGrid& grid, const ColumnArrangement& arrangement,
                      const std::vector<std::string>& systemHidden) {
  if (!Fits(grid, arrangement, systemHidden)) return false;
  // Columns are placed left to right, so moving each into its slot leaves the earlier slots as
  // they are, and one pass reaches the saved order.
  for (int visual = 0; visual < static_cast<int>(arrangement.size()); ++visual) {
    const ArrangedColumn& column = arrangement[static_cast<std::size_t>(visual)];
    const int col = grid.findColumn(column.name, grid.columnCount());
    // visualIndex is looked up after the earlier moves, so it reflects where the column sits now.
    grid.columns().move(grid.columns().visualIndex(col), visual);
    grid.columns().setWidth(col, column.width);
    grid.columns().setHidden(col, column.hidden);
  }
  return true;
}
