#include <gtest/gtest.h>

#include <vector>

#include "tracks/ColumnWidthScale.h"

namespace {

// Written widths grow by what a Size cell needs over its written 50 pixels, rounded up.
TEST(ColumnWidthScaleTest, WrittenWidthsGrowInProportion) {
  struct Case {
    int sizeCellNeed;
    std::vector<int> written;
    std::vector<int> grown;
  };
  const std::vector<Case> cases = {
      {0, {35, 50, 200}, {35, 50, 200}},   // nothing measured
      {38, {35, 50, 200}, {35, 50, 200}},  // the written widths suffice: never shrink
      {50, {35, 50, 200}, {35, 50, 200}},
      {62, {35, 50, 55, 200}, {44, 62, 69, 248}},
      {75, {35, 50, 160}, {53, 75, 240}},
      {1000000, {50}, {2000}},  // a measurement gone wrong stays bounded
  };
  for (const Case& c : cases) {
    const ColumnWidthScale scale = ColumnWidthScale::ForSizeCell(c.sizeCellNeed);
    std::vector<int> grown;
    for (int width : c.written) grown.push_back(scale.Apply(width));
    EXPECT_EQ(grown, c.grown) << "need " << c.sizeCellNeed;
  }
  EXPECT_EQ(ColumnWidthScale().Apply(160), 160);
}

}  // namespace
