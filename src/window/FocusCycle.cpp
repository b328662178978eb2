/*
 * Finds the next F6 pane by its index in a three-pane ring whose first slot is the shown view's
 * first pane.
 */
#include "window/FocusCycle.h"

#include <algorithm>
#include <array>

FocusPane NextFocusPane(FocusPane current, bool backwards, bool libraryView) {
  const FocusPane first = libraryView ? FocusPane::SearchBox : FocusPane::FolderTree;
  const std::array<FocusPane, 3> panes = {first, FocusPane::BrowserGrid, FocusPane::Playlist};
  // The other view's first pane stands where this view's does.
  if (current == FocusPane::FolderTree || current == FocusPane::SearchBox) current = first;
  const auto at = std::ranges::find(panes, current);
  if (at == panes.end()) return backwards ? panes.back() : panes.front();
  const auto index = static_cast<std::size_t>(at - panes.begin());
  // Going backwards adds size−1, which is one step back modulo 3: from BrowserGrid (index 1) it
  // gives (1+2)%3 = 0, the first pane.
  return panes[(index + (backwards ? panes.size() - 1 : 1)) % panes.size()];
}
