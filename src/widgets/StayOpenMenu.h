#pragma once

#include <QMenu>

// A popup menu of options to tick: a click, Enter or Space on a checkable entry ticks it and
// leaves the menu open, so that several are set in one go. Other entries close it as usual.
class StayOpenMenu : public QMenu {
  Q_OBJECT
 public:
  using QMenu::QMenu;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Triggers the entry when it is one to tick; false (nothing done) otherwise.
  static bool tick(QAction* action);
};
