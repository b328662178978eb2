#pragma once

#include <QObject>
#include <QPoint>
#include <array>
#include <functional>

#include "window/MenuItem.h"

class MainMenus;
class QMenu;
class QWidget;

// The window's five popup menus as QMenus, filled afresh from the core's menu model each time one
// opens. Items only show a key ("Caption\tCtrl+A"): the action list runs the keys, so enabling or
// disabling an item never changes what a key does.
class PopupMenus : public QObject {
  Q_OBJECT
 public:
  // choose runs a chosen item's click (through the core).
  PopupMenus(MainMenus& menus, QWidget* window, std::function<void(const MenuClick&)> choose);

  // Runs the menu's popup handler and fills its QMenu, without showing it.
  QMenu* prepare(MenuId id);
  // prepare(), then shows the menu at a screen point; returns at once.
  QMenu* open(MenuId id, QPoint globalPos);
  QMenu* menu(MenuId id) const { return menus_[static_cast<std::size_t>(id)]; }

 private:
  void fill(QMenu* menu, const MenuItem& from);
  void addCommand(QMenu* menu, const MenuItem& item, class QActionGroup*& radioGroup);

  MainMenus& model_;
  std::function<void(const MenuClick&)> choose_;
  std::array<QMenu*, 5> menus_{};
};

// A caption as a menu shows it: "&" written "&&", so it is no mnemonic.
QString MenuCaption(const std::string& caption);
