// The main window's popup menus and the keys that move around it (F6, Backspace).
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeView>

#include "app/BrowserPanel.h"
#include "app/CaptionPanel.h"
#include "app/PlayerBar.h"
#include "app/PlaylistPanel.h"
#include "app/PopupMenus.h"
#include "app/fSongloomMain.h"
#include "widgets/TrackGridView.h"
#include "window/FocusCycle.h"
#include "window/MenuPlacement.h"

// Every menu click is handed to the core's menus. The click is captured by value, so the lambda
// holds its own copy.
void TfrmSongloomMain::createMenus() {
  menus_ = new PopupMenus(core_->menus(), this, [this](const MenuClick& click) {
    runAction([this, click] { core_->menus().Choose(click); });
  });
  // All four grids share one handler; only the playlist grid counts as the playlist side.
  for (TrackGridView* view : {browser_->grdBrowser, browser_->grdLibrary, browser_->grdSearch,
                              playlist_->grdPlaylist}) {
    const bool playlistSide = view == playlist_->grdPlaylist;
    connect(view, &TrackGridView::pressed, this,
            [this, view, playlistSide](Qt::MouseButton button, Qt::KeyboardModifiers,
                                       QPoint globalPos, int y) {
              // The grid's top row is its header, whatever height the header has here.
              const bool inHeader = y < view->horizontalHeader()->height();
              // Only the right button opens a menu; other buttons do nothing here.
              if (button == Qt::RightButton) openContextMenu(playlistSide, inHeader, globalPos);
            });
  }
  connect(browser_->pnlFCaption, &CaptionPanel::pressed, this,
          [this](Qt::MouseButton button, QPoint globalPos, int y) {
            // The folder caption belongs to the browser side; InTopRow decides from y whether the
            // press counts as the top row.
            if (button == Qt::RightButton) openContextMenu(false, InTopRow(y), globalPos);
          });
  // Both player-bar buttons open their menu at a point worked out from the window's frame at click
  // time, not at the button.
  const auto barMenu = [this](MenuId id) {
    return [this, id] {
      const QRect frame = frameGeometry();
      const ScreenPoint at = PlayerBarMenuPoint(frame.left(), frame.top(), frame.width(),
                                                frame.height());
      openMenu(id, QPoint(at.x, at.y));
    };
  };
  connect(player_->btnMenu, &QToolButton::clicked, this, barMenu(MenuId::Player));
  connect(player_->btnHelp, &QToolButton::clicked, this, barMenu(MenuId::Help));
}

void TfrmSongloomMain::openContextMenu(bool playlistSide, bool inTopRow, QPoint globalPos) {
  // The side is activated before the menu opens. ContextMenuAt then picks the menu from the side
  // and from whether the press was in the top row.
  run([&] { core_->ActivatePanel(playlistSide); });
  openMenu(ContextMenuAt(playlistSide, inTopRow), globalPos);
}

QMenu* TfrmSongloomMain::openMenu(MenuId id, QPoint globalPos) {
  // Any track-name editing ends before a menu opens.
  endTrackNameEditing();
  return menus_->open(id, globalPos);
}

// A shortcut on the window works anywhere in it; one on another widget fires only while focus is
// in that widget or its children.
void TfrmSongloomMain::createNavigationKeys() {
  const auto key = [this](const char* name, const QKeySequence& sequence, QWidget* within) {
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(sequence);
    action->setShortcutContext(within == this ? Qt::WindowShortcut
                                              : Qt::WidgetWithChildrenShortcut);
    within->addAction(action);
    return action;
  };
  connect(key("actNextPane", QKeySequence(Qt::Key_F6), this), &QAction::triggered, this,
          [this] { focusNextPane(false); });
  connect(key("actCancelRescan", QKeySequence(Qt::Key_Escape), this), &QAction::triggered, this,
          [this] { run([this] { core_->CancelBackgroundWork(); }); });
  connect(key("actPreviousPane", QKeySequence(Qt::SHIFT | Qt::Key_F6), this),
          &QAction::triggered, this, [this] { focusNextPane(true); });
  // Only while the focus is in the Folder Tree view (its tree or its grid).
  connect(key("actParentFolder", QKeySequence(Qt::Key_Backspace), browser_->pgcMain->widget(0)),
          &QAction::triggered, this, [this] { run([this] { core_->OpenParentFolder(); }); });
}

void TfrmSongloomMain::focusNextPane(bool backwards) {
  const QWidget* focused = QApplication::focusWidget();
  const auto within = [focused](const QWidget* pane) {
    return focused && (focused == pane || pane->isAncestorOf(focused));
  };
  // The browser side's grid is whichever one the core says that panel shows now.
  TrackGridView* browserGrid = gridView(core_->PanelGridId(false));
  FocusPane current = FocusPane::None;
  // If the focus is outside all four panes, current stays None, and NextFocusPane picks from
  // there, given whether the library view is shown.
  if (within(browser_->lstFolders)) current = FocusPane::FolderTree;
  else if (within(browser_->edtSearch)) current = FocusPane::SearchBox;
  else if (within(browserGrid)) current = FocusPane::BrowserGrid;
  else if (within(playlist_->grdPlaylist)) current = FocusPane::Playlist;
  const FocusPane next = NextFocusPane(current, backwards, core_->libraryViewShown());
  // The core is told the new active side before the focus moves.
  runAction([&] { core_->ActivatePanel(next == FocusPane::Playlist); });
  // Each case returns the void result of setFocus; None moves nothing.
  switch (next) {
    case FocusPane::FolderTree: return browser_->lstFolders->setFocus(Qt::TabFocusReason);
    case FocusPane::SearchBox: return browser_->edtSearch->setFocus(Qt::TabFocusReason);
    case FocusPane::BrowserGrid: return browserGrid->setFocus(Qt::TabFocusReason);
    case FocusPane::Playlist: return playlist_->grdPlaylist->setFocus(Qt::TabFocusReason);
    case FocusPane::None: return;
  }
}
