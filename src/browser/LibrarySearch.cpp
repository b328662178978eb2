/*
 * Turns the search box's text into search text and decides whether a grid row matches it.
 * RowMatcher compares cell by cell: a cell's ASCII prefix is compared with the text in place, and
 * the cell is upper-cased whole only when that cannot decide. A text holding a line break is
 * matched against the whole row's text at once, since a match may then run across cells.
 */
#include "browser/LibrarySearch.h"

#include "metadata/TextCodec.h"
#include "metadata/UpperCase.h"

namespace {

constexpr std::string_view kLineBreak = "\r\n";

}  // namespace

std::string SearchText(std::string_view boxText) { return UpperCaseText(TrimText(boxText)); }

RowMatcher::RowMatcher(std::string_view searchText) : text_(searchText) {
  // The leading break makes a find hit only where a cell begins, since each cell follows "\r\n" in
  // rowText_.
  key_ = kLineBreak;
  key_ += searchText;
  textHasBreak_ = searchText.find_first_of("\r\n") != std::string_view::npos;
}

bool RowMatcher::matches(const TrackGrid& grid, int row) {
  if (textHasBreak_) return rowMatches(grid, row);
  for (int col = 0; col < grid.columnCount(); ++col)
    if (cellMatches(grid.cellView(row, col))) return true;
  return false;
}

bool RowMatcher::cellMatches(std::string_view cell) {
  // A line break inside the cell begins a line that may match: the cell is read whole below.
  if (cell.find('\n') == std::string_view::npos) {
    std::size_t i = 0;
    for (; i < cell.size() && i < text_.size(); ++i) {
      const auto byte = static_cast<unsigned char>(cell[i]);
      if (byte >= 0x80) break;  // upper-cased by the tables below
      const char upper = static_cast<char>(byte >= 'a' && byte <= 'z' ? byte - 32 : byte);
      if (upper != text_[i]) return false;
    }
    // Example with text "AB": cell "abc" matches here, cell "a" ends too early below, cell "xb"
    // fails at its first byte.
    if (i == text_.size()) return true;
    if (i == cell.size()) return false;
  }
  // Reached for a cell with a line break or a non-ASCII byte within the compared prefix.
  rowText_.assign(kLineBreak);
  AppendUpperCase(rowText_, cell);
  rowText_ += kLineBreak;
  return rowText_.find(key_) != std::string::npos;
}

bool RowMatcher::rowMatches(const TrackGrid& grid, int row) {
  rowText_.assign(kLineBreak);
  for (int col = 0; col < grid.columnCount(); ++col) {
    AppendUpperCase(rowText_, grid.cellView(row, col));
    rowText_ += kLineBreak;
  }
  return rowText_.find(key_) != std::string::npos;
}
