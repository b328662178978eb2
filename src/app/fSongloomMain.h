#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "app/QtDesktopShell.h"
#include "app/QtUserDialogs.h"
#include "player/QtPlaybackService.h"
#include "widgets/QtWorkDrain.h"
#include "window/MainWindowCore.h"
#include "window/RememberedSettings.h"

class BrowserPanel;
class PlayerBar;
class PlaylistPanel;
class PopupMenus;
class QMenu;
class QAction;
class QTimer;
class TrackGridView;
class VetoSplitter;

// The main window: browser on the left, playlist on the right, player bar at
// the bottom. It owns the core state and only shows it and forwards gestures.
// Stand-ins a test gives the window for the person and the platform; the real ones where null.
struct WindowStandIns {
  UserDialogs* dialogs = nullptr;
  PlaylistItemsDialog* playlistItems = nullptr;
  PlaybackService* playback = nullptr;
  TagEditorDialog* tagEditor = nullptr;
  LibraryFoldersDialog* libraryFolders = nullptr;
  platform::MountTable* mounts = nullptr;
  DesktopShell* desktop = nullptr;
  ColumnsDialog* columns = nullptr;
};

class TfrmSongloomMain : public QWidget {
  Q_OBJECT
 public:
  // autosavePath: where the playlist is kept between runs; libraryFoldersFile: where the library
  // folders are ("": not kept); settingsFile: where what a person set is remembered ("": nothing
  // is); libraryStoreFile: where the library is kept between runs ("": this run only).
  explicit TfrmSongloomMain(const std::string& autosavePath, WindowStandIns standIns = {},
                            const std::string& libraryFoldersFile = {},
                            const std::string& settingsFile = {},
                            const std::string& libraryStoreFile = {});
  ~TfrmSongloomMain() override;

  MainWindowCore& core() { return *core_; }
  BrowserPanel* browser() { return browser_; }
  PlaylistPanel* playlistPanel() { return playlist_; }
  PlayerBar* playerBar() { return player_; }
  VetoSplitter* spl2() { return spl2_; }
  TrackGridView* gridView(GridId id);
  QAction* action(const char* name) const;
  // The five popup menus (filled as they open).
  PopupMenus* popupMenus() { return menus_; }
  // Opens a menu at a screen point, as a right-click or the player bar's buttons do.
  QMenu* openMenu(MenuId id, QPoint globalPos);
  // A folder or playlist named on the command line: the folder is selected, the playlist opened.
  void openStartPath(const std::string& path);
  // Shows the window where it was left (maximized the first time, on the whole screen).
  void showAtStart();
  // What is remembered: read at start, taken at close.
  const RememberedSettings& remembered() const { return remembered_; }

  // Re-reads the labels, captions and shortcuts that the core keeps.
  void refreshLabels();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildLayout();
  void createActions();
  void connectGrid(TrackGridView* view, bool playlistSide);
  void connectPanels();
  // The menus, where they open, and the keys that move around the window (F6, Backspace).
  void createMenus();
  void createNavigationKeys();
  // F6 (forwards) and Shift+F6: the keyboard focus to the next pane, whose side becomes active.
  void focusNextPane(bool backwards);
  // A right-click on a grid or the "Folders" caption: the menu of the side or the column menu.
  void openContextMenu(bool playlistSide, bool inTopRow, QPoint globalPos);
  // Runs a core command, then shows what changed.
  template <typename F>
  void run(F&& command) {
    command();
    refreshLabels();
  }
  // An action: a track name being edited is finished first, with its text kept,
  // so no command changes the playlist under an open editor.
  template <typename F>
  void runAction(F&& command) {
    endTrackNameEditing();
    run(command);
  }
  void endTrackNameEditing();
  void playlistRowPressed(bool ctrl);
  void gridEnter(bool playlistSide);
  void gridEscape();
  void dropOnPlaylist(int row);
  void connectFolderBrowser();
  // The search bar of the library view and its two grids.
  void connectLibrary();
  void showLibraryGrids();
  // The player bar's buttons and sliders, its 500 ms timer and the playback service's events.
  void connectPlayer();
  // The compilation bar's target and options, forwarded to the core's choice.
  void connectCompilationBar();
  void browserRowPressed(bool ctrl);
  // Runs the 5 ms listing timer exactly while the folder browser wants it.
  void syncListingTimer();
  void listingTick();
  void showBrowserPage();
  // The remembered settings: the core's at creation, the splitters and the tree's folder when
  // first shown; all written at close.
  void restoreSettings();
  void restoreSplitters();
  void writeSettings();

  QtUserDialogs qtDialogs_;
  QtPlaybackService qtPlayback_;
  QtDesktopShell qtDesktop_;
  std::unique_ptr<MainWindowCore> core_;
  QtWorkDrain* drain_ = nullptr;
  BrowserPanel* browser_ = nullptr;
  PlaylistPanel* playlist_ = nullptr;
  PlayerBar* player_ = nullptr;
  VetoSplitter* spl2_ = nullptr;
  PopupMenus* menus_ = nullptr;
  QTimer* tmr_ = nullptr;
  QTimer* tmrPlayer_ = nullptr;
  bool shown_ = false;
  QString settingsFile_;
  RememberedSettings remembered_;
};
