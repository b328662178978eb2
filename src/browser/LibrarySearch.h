#pragma once

#include <string>
#include <string_view>

#include "tracks/TrackGrid.h"

// The text a library search looks for: the search box's text without leading and trailing
// blanks and control characters, upper-cased.
std::string SearchText(std::string_view boxText);

// Whether a row matches a search: "\r\n" followed by the search text occurs in "\r\n" followed
// by the upper-cased text of each of the row's cells, in column order and hidden ones included,
// each followed by "\r\n". So a row matches when one of its cells begins with the search text,
// whatever the letter case; never in the middle of a cell.
// Cell by cell, a row stops at the first cell that begins with the text, and most cells are told
// apart by their first ASCII letters without upper-casing them whole.
class RowMatcher {
 public:
  explicit RowMatcher(std::string_view searchText);
  bool matches(const TrackGrid& grid, int row);

 private:
  // The rule above for one cell, when the text holds no line break.
  bool cellMatches(std::string_view cell);
  // The rule above on the whole row at once.
  bool rowMatches(const TrackGrid& grid, int row);

  std::string text_;
  std::string key_;
  bool textHasBreak_ = false;  // then a match may run across cells
  std::string rowText_;        // kept from row to row, so its memory is allocated once
};
