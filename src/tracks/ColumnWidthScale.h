#pragma once

#include <string_view>

// The widest text a "Size" cell was made for.
inline constexpr std::string_view kWidestSizeText = "1023.99 MB";

// How the written column widths grow for the font and cell margins the grids are drawn with.
// The widths were made for a smaller font and thinner margins: they keep their proportions and
// grow together until a "Size" column shows kWidestSizeText whole. They never shrink.
class ColumnWidthScale {
 public:
  // The written widths as they are.
  ColumnWidthScale() = default;
  // sizeCellNeed: the pixels a cell needs to show kWidestSizeText whole, margins included.
  static ColumnWidthScale ForSizeCell(int sizeCellNeed);

  // A written width, grown; rounded up, so that the Size column gets all it needs.
  int Apply(int writtenWidth) const;

 private:
  ColumnWidthScale(int need, int written) : need_(need), written_(written) {}

  int need_ = 1;
  int written_ = 1;
};
