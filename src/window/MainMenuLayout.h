#pragma once

#include <vector>

#include "window/MenuItem.h"
#include "window/SortByMenus.h"

// Actions that menu items name before they are in the action list: such an item shows its
// caption and key and stays disabled until an action of that name is added.
inline constexpr char kExportAllAction[] = "actExport";
inline constexpr char kExportSelectedAction[] = "actExportSel";
inline constexpr char kCustomizeColumnsAction[] = "actCustomizeColumns";

// A popup menu of the main window with its items in order, as it is created with the window:
// every item enabled, the check marks of their first state, the "Sort by" submenus filled from
// the sort menus. The root's name is the menu's ("mnuBrowser").
MenuItem MainMenuLayout(MenuId id, const SortByMenus& sortMenus);

// The entries of "Sort by" submenu n (1 … 4) as radio items, ticked as the sort menu is.
std::vector<MenuItem> SortByItems(const SortByMenus& sortMenus, int n);
