#include "tracks/ColumnWidthScale.h"

#include <algorithm>
#include <cstdint>

#include "tracks/StandardColumns.h"

namespace {

// What the layouts write for "Size" (both write the same).
int WrittenSizeWidth() {
  const ColumnSpec* size = StandardColumns().find(kColumnSize);
  return size ? size->browser.width : 1;
}

// Far beyond any screen: a measurement gone wrong never makes a column of millions of pixels.
constexpr int kMaxNeed = 2000;

}  // namespace

ColumnWidthScale ColumnWidthScale::ForSizeCell(int sizeCellNeed) {
  const int written = WrittenSizeWidth();
  if (sizeCellNeed <= written) return {};
  return {std::min(sizeCellNeed, kMaxNeed), written};
}

int ColumnWidthScale::Apply(int writtenWidth) const {
  const std::int64_t grown =
      (static_cast<std::int64_t>(writtenWidth) * need_ + written_ - 1) / written_;
  return static_cast<int>(grown);
}
