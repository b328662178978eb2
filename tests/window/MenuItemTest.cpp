/*
 * Checks how a stored shortcut number turns into the key text a menu shows, and how FindMenuItem
 * searches a menu tree by name and returns a pointer into that tree, or nullptr.
 */
#include <gtest/gtest.h>

#include <string>

#include "window/MenuItem.h"

namespace {

TEST(MenuItemTest, MenusNameTheKeyOfAStoredShortcut) {
  struct Case {
    StoredShortcut stored;
    std::string text;
  };
  const Case cases[] = {
      {16397, "Ctrl+Enter"},  // Return and the keypad's Enter both run it
      {8205, "Shift+Enter"},
      {24622, "Ctrl+Shift+Del"},
      {46, "Del"},
      {32819, "Alt+3"},
      {32804, "Alt+Home"},
      {112, "F1"},
      {0, ""},
  };
  // The stored number is printed with any failure.
  for (const Case& c : cases) EXPECT_EQ(MenuShortcutText(c.stored), c.text) << c.stored;
}

TEST(MenuItemTest, ItemsAreFoundByNameAtAnyDepth) {
  MenuItem root;
  root.name = "mnuPlayer";
  MenuItem sub;
  sub.kind = MenuItemKind::Submenu;
  MenuItem leaf;
  leaf.name = "mniSort3";
  sub.items.push_back(leaf);
  root.items.push_back(sub);
  // The root itself can match.
  EXPECT_EQ(FindMenuItem(root, "mnuPlayer"), &root);
  // The pointer addresses the nested item inside the tree.
  EXPECT_EQ(FindMenuItem(root, "mniSort3"), &root.items[0].items[0]);
  EXPECT_EQ(FindMenuItem(root, "mniSort4"), nullptr);
  EXPECT_EQ(FindMenuItem(root, ""), nullptr);  // unnamed items are not addressed
}

}  // namespace
