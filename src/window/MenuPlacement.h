#pragma once

#include "window/MenuItem.h"

// Where a menu opens, in screen pixels.
struct ScreenPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// A right-click within this many pixels of the top of a grid (the header row) opens the column
// menu; so does one on the 18-pixel caption "   Folders" above the folder tree.
inline constexpr int kTopRowPixels = 21;

// The menu a right-click opens: the column menu on the top row (y from 0 to 20, or inHeader for a
// grid, whose header is its top row), else the menu of the side.
MenuId ContextMenuAt(bool playlistSide, bool inTopRow);
bool InTopRow(int y);

// The player bar's menu and help buttons open their menus 50 pixels left of the window's right
// edge and 20 pixels above its bottom edge: the window's frame (left, top, width, height).
ScreenPoint PlayerBarMenuPoint(int left, int top, int width, int height);
