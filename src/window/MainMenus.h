#pragma once

#include <array>
#include <string>
#include <string_view>

#include "window/MenuItem.h"
#include "window/SortByMenus.h"

class MainWindowCore;

// The window's five popup menus without widgets: their items, the state rules run just before a
// menu shows (UpdateTagItem, UpdateBrowserItems, UpdatePlaylistItems, CheckSortMenu), and what
// choosing an item does. The shell builds its menus from Popup()'s result and hands a chosen
// item's click back to Choose().
class MainMenus {
 public:
  explicit MainMenus(MainWindowCore& core);
  MainMenus(const MainMenus&) = delete;
  MainMenus& operator=(const MainMenus&) = delete;

  // Creates the menus once the grids have their columns: the "Sort by" submenus are filled here.
  void Create();
  // A menu as it stands, without running its popup handler.
  const MenuItem& menu(MenuId id) const;
  // Runs the menu's popup handler and gives the menu as it then shows.
  const MenuItem& Popup(MenuId id);
  // An item was chosen. An item of an action the list lacks does nothing.
  void Choose(const MenuClick& click);

  // --- popup handlers and their rules -----------------------------------------------------
  void mnuBrowserPopup();
  void mnuPlaylistPopup();
  void mnuPlayerPopup();
  // mniTag n: enabled with a selection in its grid; its caption names what choosing it shows.
  void UpdateTagItem(int n);
  // mniViewTree n, mniViewLib n, mniAppend n, mniAdd n, mniExportSel n, mniExportAll n.
  void UpdateBrowserItems(int n);
  // The playlist items of menu n (1: mnuPlaylist, 2: the player menu's "MP3 Playlist ").
  void UpdatePlaylistItems(int n);
  // Ticks the "Sort by" entry of the sort column of submenu n's grid (1 … 4).
  void CheckSortMenu(int n);

 private:
  MenuItem& root(MenuId id) { return menus_[static_cast<std::size_t>(id)]; }
  // The item of that name in any menu; the rules name items that exist.
  MenuItem& item(std::string_view name);
  void setEnabled(std::string_view name, bool enabled) { item(name).enabled = enabled; }
  void setChecked(std::string_view name, bool checked) { item(name).checked = checked; }
  // What every menu shows of the window's state whenever one opens: the check marks of Mute,
  // Repeat, Shuffle and the two filters; items of actions not in the list are disabled.
  void showSharedState(MenuItem& menu);

  MainWindowCore& core_;
  SortByMenus sortMenus_;
  std::array<MenuItem, 5> menus_;
  bool created_ = false;
};
