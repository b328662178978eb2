#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "tracks/GridChangeMark.h"
#include "tracks/TrackGrid.h"

// The rows of a grid by the text of one column, for lookups by "ID" that stay fast on a library
// of 100,000 rows. Built when first asked after a change of rows or cells (the grid reports
// every one), so a run of lookups between changes reads the grid once. Duplicate texts give
// their first row, as a search from the top would.
class RowIdIndex {
 public:
  RowIdIndex(TrackGrid& grid, std::string_view columnName);

  // The first data row whose cell in the column equals text, or -1.
  int find(std::string_view text);

 private:
  void rebuild();

  TrackGrid& grid_;
  std::string columnName_;
  std::unordered_map<std::string, int> rows_;
  GridChangeMark changes_;
};
