#include <gtest/gtest.h>

#include "window/MenuPlacement.h"

namespace {

// The top 21 pixels of a grid (its header row) open the column menu, the rest its side's menu.
TEST(MenuPlacementTest, TheTopRowOpensTheColumnMenu) {
  struct Case {
    bool playlistSide;
    int y;
    MenuId menu;
  };
  const Case cases[] = {
      {false, 0, MenuId::Columns},   {false, 20, MenuId::Columns}, {false, 21, MenuId::Browser},
      {false, 300, MenuId::Browser}, {true, 0, MenuId::Columns},   {true, 20, MenuId::Columns},
      {true, 21, MenuId::Playlist},  {false, 17, MenuId::Columns},  // the "Folders" caption
  };
  for (const Case& c : cases)
    EXPECT_EQ(ContextMenuAt(c.playlistSide, InTopRow(c.y)), c.menu) << c.y;
}

TEST(MenuPlacementTest, PlayerBarMenusOpenNearTheWindowsLowerRightCorner) {
  EXPECT_EQ(PlayerBarMenuPoint(0, 0, 811, 516), (ScreenPoint{761, 496}));
  EXPECT_EQ(PlayerBarMenuPoint(100, 40, 1366, 728), (ScreenPoint{1416, 748}));
}

}  // namespace
