/*
 * Left releases inside the menu and Enter, Return or Space presses trigger checkable entries
 * directly and never reach QMenu, so it stays open.
 */
#include "widgets/StayOpenMenu.h"

#include <QKeyEvent>
#include <QMouseEvent>

void StayOpenMenu::mouseReleaseEvent(QMouseEvent* event) {
  const bool onEntry =
      event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  // A release outside the menu's rect goes to QMenu as usual.
  if (onEntry && tick(actionAt(event->position().toPoint()))) return;
  QMenu::mouseReleaseEvent(event);
}

void StayOpenMenu::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool activates = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  if (activates && tick(activeAction())) return;
  QMenu::keyPressEvent(event);
}

bool StayOpenMenu::tick(QAction* action) {
  // Submenu openers, disabled entries and plain actions are left to QMenu.
  if (!action || !action->isCheckable() || !action->isEnabled() || action->menu()) return false;
  action->trigger();
  return true;
}
