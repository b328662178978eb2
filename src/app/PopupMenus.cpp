/*
 * Creates each popup menu once and refills it every time it is prepared. prepare empties the QMenu
 * and deletes the submenus and action groups that the last fill made. It then asks model_ for the
 * current item tree and walks it recursively with fill. Command items become QActions whose
 * triggered signal hands the item's click to choose_. Consecutive radio items share one
 * QActionGroup.
 */
#include "app/PopupMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

#include "window/MainMenus.h"

namespace {

// kMenuNames[i] names menus_[i], and menu(id) indexes menus_ by id's value, so the names follow
// that index order.
constexpr const char* kMenuNames[] = {"mnuBrowser", "mnuPlaylist", "mnuColumns", "mnuPlayer",
                                      "mnuHelp"};

}  // namespace

QString MenuCaption(const std::string& caption) {
  // For example, "Rock & Roll" becomes "Rock && Roll", which the menu shows as "Rock & Roll" with
  // no underlined key.
  return QString::fromStdString(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

PopupMenus::PopupMenus(MainMenus& menus, QWidget* window,
                       std::function<void(const MenuClick&)> choose)
    : QObject(window), model_(menus), choose_(std::move(choose)) {
  for (std::size_t i = 0; i < menus_.size(); ++i) {
    // The menus are parented to the window, so they are deleted with it.
    menus_[i] = new QMenu(window);
    menus_[i]->setObjectName(QLatin1String(kMenuNames[i]));
  }
}

QMenu* PopupMenus::prepare(MenuId id) {
  QMenu* shown = menu(id);
  // The last filling's submenus and actions go; the menu is closed while this runs.
  shown->clear();
  // clear() drops the actions, but the submenus and groups fill created are children of this menu
  // and would pile up. Only direct children are deleted, because a submenu takes its own children
  // with it.
  qDeleteAll(shown->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));
  qDeleteAll(shown->findChildren<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly));
  fill(shown, model_.Popup(id));
  return shown;
}

QMenu* PopupMenus::open(MenuId id, QPoint globalPos) {
  QMenu* shown = prepare(id);
  shown->popup(globalPos);
  return shown;
}

void PopupMenus::fill(QMenu* menu, const MenuItem& from) {
  QActionGroup* radioGroup = nullptr;  // one group per run of radio items
  for (const MenuItem& item : from.items) {
    // Any non-radio item ends the current run. For radio A, radio B, a separator, then radio C,
    // the groups are {A, B} and {C}.
    if (!item.radio) radioGroup = nullptr;
    switch (item.kind) {
      case MenuItemKind::Separator:
        menu->addSeparator();
        break;
      case MenuItemKind::Submenu: {
        auto* submenu = new QMenu(MenuCaption(item.caption), menu);
        submenu->setObjectName(QString::fromStdString(item.name));
        // The submenu is filled from the item's own items before it is attached to its parent
        // menu.
        fill(submenu, item);
        QAction* opener = menu->addMenu(submenu);
        opener->setObjectName(QString::fromStdString(item.name));
        opener->setEnabled(item.enabled);
        break;
      }
      case MenuItemKind::Command:
        addCommand(menu, item, radioGroup);
        break;
    }
  }
}

void PopupMenus::addCommand(QMenu* menu, const MenuItem& item, QActionGroup*& radioGroup) {
  QString text = MenuCaption(item.caption);
  const std::string key = MenuShortcutText(item.shortcut);
  // Text after the tab is shown as the key; it does not bind anything.
  if (!key.empty()) text += QLatin1Char('\t') + QString::fromStdString(key);
  auto* action = new QAction(text, menu);
  action->setObjectName(QString::fromStdString(item.name));
  action->setEnabled(item.enabled);
  action->setCheckable(item.checkable);
  action->setChecked(item.checked);
  if (item.radio) {
    // The group is created lazily and parented to the menu, so the next prepare deletes it.
    if (!radioGroup) radioGroup = new QActionGroup(menu);
    radioGroup->addAction(action);
  }
  // The click is captured by value when the menu is filled, so the action runs what the model
  // offered at that moment.
  connect(action, &QAction::triggered, this, [this, click = item.click] { choose_(click); });
  menu->addAction(action);
}
