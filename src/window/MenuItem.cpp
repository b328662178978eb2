#include "window/MenuItem.h"

MenuItem* FindMenuItem(MenuItem& root, std::string_view name) {
  if (name.empty()) return nullptr;
  if (root.name == name) return &root;
  for (MenuItem& item : root.items)
    if (MenuItem* found = FindMenuItem(item, name)) return found;
  return nullptr;
}

const MenuItem* FindMenuItem(const MenuItem& root, std::string_view name) {
  return FindMenuItem(const_cast<MenuItem&>(root), name);
}

std::string MenuShortcutText(StoredShortcut stored) {
  const std::vector<KeyStroke> strokes = KeyStrokesOfStored(stored);
  if (strokes.empty()) return {};
  KeyStroke shown = strokes.front();
  std::string text = KeyStrokeText(shown);
  // Both Enter keys run it; the menu names the key as it is printed on the main keyboard.
  if (shown.key == KeyName::Return) text.replace(text.size() - 6, 6, "Enter");
  return text;
}
