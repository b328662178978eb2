/*
 * Keeps the four Sort by submenus as plain data built from the tables' column layout. A click on
 * an entry is routed to the grid that submenu sorts. Each submenu's radio ticks are kept in step
 * with that grid's sort column. Captions have every '&' removed before they are compared or sorted
 * on.
 */
#include "window/SortByMenus.h"

#include <algorithm>
#include <string_view>

#include "browser/FolderBrowser.h"
#include "tracks/TrackSort.h"
#include "tracks/TrackTable.h"

namespace {

std::string WithoutAmpersands(std::string caption) {
  // Removes every '&', so "&Title" becomes "Title".
  std::erase(caption, '&');
  return caption;
}

bool IsMenu(int menu) { return menu >= 1 && menu <= kSortMenuCount; }

}  // namespace

SortByMenus::SortByMenus(TrackTables& tables, FolderBrowser& browser)
    : tables_(tables), browser_(browser) {
  for (int menu = 1; menu <= kSortMenuCount; ++menu) {
    SortMenu& m = at(menu);
    // Even numbers (2 and 4) sort the playlist; odd numbers (1 and 3) sort the browser grid.
    m.sortsPlaylist = menu % 2 == 0;
    m.entries.clear();
    const ColumnSide side = m.sortsPlaylist ? ColumnSide::Playlist : ColumnSide::Browser;
    for (const ColumnSpec* column : tables_.columns().layout(side)) {
      if (PlaceOf(*column, side).inSortMenu)
        m.entries.push_back(SortMenuEntry{std::string(column->name), false});
    }
  }
}

SortMenu& SortByMenus::at(int menu) {
  // Out-of-range numbers are clamped to 1 or 4, so menu(0) returns submenu 1 instead of indexing
  // outside the array.
  return menus_[static_cast<std::size_t>(std::clamp(menu, 1, kSortMenuCount) - 1)];
}

const SortMenu& SortByMenus::menu(int menu) const {
  return menus_[static_cast<std::size_t>(std::clamp(menu, 1, kSortMenuCount) - 1)];
}

TrackGrid& SortByMenus::gridOf(int menu) {
  // The browser grid is looked up on each call, so it follows whichever grid the browser shows at
  // that moment.
  return this->menu(menu).sortsPlaylist ? tables_.grid(GridId::Playlist) : browser_.shownGrid();
}

void SortByMenus::SortByMenuItem(int menu, std::size_t entry) {
  if (!IsMenu(menu) || entry >= at(menu).entries.size()) return;
  SortByColumnName(tables_, gridOf(menu), WithoutAmpersands(at(menu).entries[entry].caption));
}

void SortByMenus::CheckSortMenu(int menu) {
  if (!IsMenu(menu)) return;
  const TrackGrid& grid = gridOf(menu);
  // With no sort column the ticks stay as they were, and the same happens below when no caption
  // matches the header.
  if (grid.sortState().sortColumn() == GridSortState::kNoSortColumn) return;
  const std::string_view h = grid.header(grid.sortState().sortColumn());
  std::vector<SortMenuEntry>& entries = at(menu).entries;
  const auto match = std::find_if(entries.begin(), entries.end(), [h](const SortMenuEntry& e) {
    return WithoutAmpersands(e.caption) == h;
  });
  if (match == entries.end()) return;
  // Ticks by address, so only the first match is ticked even when two captions strip to the same
  // text.
  for (SortMenuEntry& e : entries) e.checked = &e == &*match;
}

void SortByMenus::CheckSortMenuEntry(int menu, std::size_t entry) {
  if (!IsMenu(menu)) return;
  std::vector<SortMenuEntry>& entries = at(menu).entries;
  if (entry >= entries.size()) return;
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i].checked = i == entry;
}
