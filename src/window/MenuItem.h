#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "window/StoredShortcut.h"

// The five popup menus of the main window.
enum class MenuId {
  Browser,   // mnuBrowser: a right-click in a browser grid
  Playlist,  // mnuPlaylist: a right-click in the playlist grid
  Columns,   // mnuColumns: a right-click on a grid's header row
  Player,    // mnuPlayer: the player bar's menu button
  Help,      // mnuHelp: the player bar's help button
};

// What choosing a menu item does.
enum class MenuCommand {
  None,      // a submenu or separator
  Action,    // runs the linked action (MenuClick::action) when the action list has it
  ViewTree,  // mniViewTree1Click: the Folder Tree view
  ViewLib,   // mniViewLib1Click: the Library view
  Filter1,   // toggles "Show MP3 Files" and lists the folder again
  Filter2,   // toggles "Show Playlists" and lists the folder again
  SortBy,    // SortByMenuItem(MenuClick::sortMenu, MenuClick::sortEntry)
  Tag3,      // mniTag3Click: the player's file, else as actUpdateTag
};

struct MenuClick {
  MenuCommand command = MenuCommand::None;
  std::string action;  // the linked action's name, for MenuCommand::Action
  int sortMenu = 0;    // 1 … 4, for MenuCommand::SortBy
  std::size_t sortEntry = 0;
  friend bool operator==(const MenuClick&, const MenuClick&) = default;
};

enum class MenuItemKind { Command, Submenu, Separator };

// One item of a popup menu as it shows: caption, the key it names (shown only: the action list
// runs the keys), enabled, check mark. Radio items of one submenu form one group.
struct MenuItem {
  MenuItemKind kind = MenuItemKind::Command;
  std::string name;     // the name the popup rules address ("mniAppend1"); "" for none
  std::string caption;  // "&" is a plain character here
  StoredShortcut shortcut = kNoShortcut;
  bool enabled = true;
  bool checkable = false;
  bool radio = false;  // checkable, and one of a group
  bool checked = false;
  MenuClick click;
  std::vector<MenuItem> items;  // a submenu's items

  bool isSeparator() const { return kind == MenuItemKind::Separator; }
};

// The item of that name in a menu tree (the root included), or null.
MenuItem* FindMenuItem(MenuItem& root, std::string_view name);
const MenuItem* FindMenuItem(const MenuItem& root, std::string_view name);

// How a menu names an item's key: "Ctrl+Enter" (either Enter key), "Ctrl+Shift+Del", "F1"; ""
// for none.
std::string MenuShortcutText(StoredShortcut stored);
