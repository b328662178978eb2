/*
 * Chooses the context menu a right-click opens and where the player bar's menus appear.
 */
#include "window/MenuPlacement.h"

MenuId ContextMenuAt(bool playlistSide, bool inTopRow) {
  if (inTopRow) return MenuId::Columns;
  return playlistSide ? MenuId::Playlist : MenuId::Browser;
}

bool InTopRow(int y) { return y >= 0 && y < kTopRowPixels; }

ScreenPoint PlayerBarMenuPoint(int left, int top, int width, int height) {
  // For example, a frame at (100, 50) of size 800 by 600 gives the point (850, 630).
  return {left + width - 50, top + height - 20};
}
