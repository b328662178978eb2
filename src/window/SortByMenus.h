#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class FolderBrowser;
class TrackGrid;
class TrackTables;

// An entry of a "Sort by" submenu.
struct SortMenuEntry {
  std::string caption;
  bool checked = false;
};
// A "Sort by" submenu as data: one radio group of entries.
struct SortMenu {
  bool sortsPlaylist = false;  // else it sorts the shown browser grid
  std::vector<SortMenuEntry> entries;
};
inline constexpr int kSortMenuCount = 4;  // mniSort1 … mniSort4, numbered 1 … 4

// The window's four "Sort by" submenus: the odd ones sort the browser grid shown, the even ones
// the playlist. Their entries are the columns each side offers for sorting.
class SortByMenus {
 public:
  // Every submenu is filled from the tables' columns, nothing ticked. The browser tells which
  // of its grids it shows.
  SortByMenus(TrackTables& tables, FolderBrowser& browser);
  SortByMenus(const SortByMenus&) = delete;
  SortByMenus& operator=(const SortByMenus&) = delete;

  const SortMenu& menu(int menu) const;  // 1 … 4
  // The entry `entry` (0-based) of submenu `menu` (1 … 4) was clicked.
  void SortByMenuItem(int menu, std::size_t entry);
  // Ticks the entry of the grid's sort column in submenu `menu` (1 … 4).
  void CheckSortMenu(int menu);
  // Ticks entry `entry` (0-based) of submenu `menu` (1 … 4), as a click on a radio item does.
  void CheckSortMenuEntry(int menu, std::size_t entry);

 private:
  TrackGrid& gridOf(int menu);
  SortMenu& at(int menu);

  TrackTables& tables_;
  FolderBrowser& browser_;
  std::array<SortMenu, kSortMenuCount> menus_;
};
