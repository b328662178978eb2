/*
 * Keeps each column's width and hidden state by logical index, plus a list mapping visual
 * positions to logical columns. Each change that takes effect tells observers, while resize stays
 * silent.
 */
#include "tracks/GridColumns.h"

#include <algorithm>
#include <cstddef>

namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void GridColumns::notifyChanged() const {
  tell([](GridColumnsObserver& o) { o.columnsChanged(); });
}

void GridColumns::resize(int count) {
  columns_.resize(Index(count));
  // Drops the positions of removed columns and keeps the rest in order, then appends the new ones.
  // For example, [2,0,1] grown to 5 becomes [2,0,1,3,4], and [4,0,3,1,2] shrunk to 3 becomes
  // [0,1,2].
  std::erase_if(visualOrder_, [count](int col) { return col >= count; });
  for (int col = static_cast<int>(visualOrder_.size()); col < count; ++col) {
    visualOrder_.push_back(col);
  }
}

bool GridColumns::isHidden(int col) const { return has(col) && columns_[Index(col)].hidden; }

void GridColumns::setHidden(int col, bool hidden) {
  if (!has(col) || columns_[Index(col)].hidden == hidden) return;
  columns_[Index(col)].hidden = hidden;
  notifyChanged();
}

int GridColumns::width(int col) const { return has(col) ? columns_[Index(col)].width : 0; }

void GridColumns::setWidth(int col, int width) {
  if (!has(col) || columns_[Index(col)].width == width) return;
  columns_[Index(col)].width = width;
  notifyChanged();
}

int GridColumns::visualIndex(int col) const {
  const auto it = std::find(visualOrder_.begin(), visualOrder_.end(), col);
  return it == visualOrder_.end() ? -1 : static_cast<int>(it - visualOrder_.begin());
}

int GridColumns::logicalIndex(int visual) const {
  // The visual order holds one position per column, so has() checks a visual position as well.
  return has(visual) ? visualOrder_[Index(visual)] : -1;
}

void GridColumns::move(int fromVisual, int toVisual) {
  if (!has(fromVisual) || !has(toVisual) || fromVisual == toVisual) return;
  const auto first = visualOrder_.begin();
  // Rotation shifts the columns in between by one place: moving 1 to 3 turns [a,b,c,d] into
  // [a,c,d,b], and moving 3 to 1 gives [a,d,b,c].
  if (fromVisual < toVisual) {
    std::rotate(first + fromVisual, first + fromVisual + 1, first + toVisual + 1);
  } else {
    std::rotate(first + toVisual, first + fromVisual, first + fromVisual + 1);
  }
  notifyChanged();
}
