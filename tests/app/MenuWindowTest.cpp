/*
 * Checks the main window's popup menus and its keys: which menu each right-click opens, what the
 * menus show and enable, and that chosen items and shortcuts run their commands. MenuAction finds
 * a menu item by a caption path such as "Sort by > Track Name", ignoring the shortcut text after a
 * tab. Captions lists a menu's full texts, shortcuts included. The fixture writes three MP3 files
 * and a sub folder. It opens one window whose library and help folders point into the temporary
 * folder, with scripted dialogs, playback, mounts, desktop and column chooser. TearDown hides
 * every menu before the fixture destroys the window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include "app/BrowserPanel.h"
#include "app/CaptionPanel.h"
#include "app/MainActions.h"
#include "app/PlayerBar.h"
#include "app/PlaylistPanel.h"
#include "app/PopupMenus.h"
#include "app/WaitUntil.h"
#include "app/fAbout.h"
#include "app/fSongloomMain.h"
#include "support/FakeMountTable.h"
#include "support/Mp3Builder.h"
#include "support/ScriptedDesktop.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlayback.h"
#include "support/TempDir.h"
#include "widgets/TrackGridView.h"
#include "window/MainActionList.h"

namespace {

// The item of a menu reached by captions, one level per " > "; null when there is none.
QAction* MenuAction(QMenu* menu, const QString& path) {
  // Each " > " marks one level down, so "Play > Volume > Mute" walks three menus.
  const QStringList captions = path.split(QStringLiteral(" > "));
  QAction* found = nullptr;
  for (const QString& caption : captions) {
    if (!menu) return nullptr;
    found = nullptr;
    for (QAction* action : menu->actions()) {
      // Keeps only the text before a tab, so "Undo\tCtrl+Z" is matched as "Undo"; doubled "&&" is
      // then turned into "&".
      QString shown = action->text().section(QLatin1Char('\t'), 0, 0);
      // No break: when two items share a caption, the last one wins.
      if (shown.replace(QStringLiteral("&&"), QStringLiteral("&")) == caption) found = action;
    }
    if (!found) return nullptr;
    // An item without a submenu leaves menu null, so any further level returns null at the check
    // above.
    menu = found->menu();
  }
  return found;
}

// The captions of a menu, as `Captions` of the core tests: "-" for a separator.
QStringList Captions(QMenu* menu) {
  QStringList captions;
  // Full texts are kept, so a test can check the shortcut shown after the tab.
  for (QAction* action : menu->actions())
    captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
  return captions;
}

class MenuWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Twenty default MPEG frames, shared by a.mp3, b.mp3 and c.mp3 in music.
    const std::string audio = Mp3Frames(MpegFrame{}, 20);
    for (const char* name : {"music/a.mp3", "music/b.mp3", "music/c.mp3"}) dir_.write(name, audio);
    dir_.mkdir("music/sub");
    dir_.mkdir("library");
    openWindow();
  }

  void TearDown() override {
    // Hides every menu before the fixture destroys the window.
    for (QMenu* menu : window_->findChildren<QMenu*>()) menu->hide();
  }

  void openWindow() {
    window_ = std::make_unique<TfrmSongloomMain>(dir_.file("autosave.m3u"),
                                                 WindowStandIns{.dialogs = &dialogs_,
                                                                .playlistItems = &dialogs_,
                                                                .playback = &playback_,
                                                                .libraryFolders = &dialogs_,
                                                                .mounts = &mounts_,
                                                                .desktop = &desktop_,
                                                                .columns = &dialogs_});
    // Nothing here scans the machine, and no help page lies where the tests look.
    core().library().setLibraryFolders({dir_.file("library")});
    core().setHelpFolders({dir_.mkdir("help")});
    window_->resize(1000, 600);
    window_->show();
    QApplication::setActiveWindow(window_.get());
  }

  MainWindowCore& core() { return window_->core(); }
  BrowserPanel& browser() { return *window_->browser(); }
  TrackGridView* grid(GridId id) { return window_->gridView(id); }
  QMenu* menu(MenuId id) { return window_->popupMenus()->menu(id); }

  // The playlist of the three files, the first row selected.
  void fillPlaylist() {
    std::string m3u = "#EXTM3U\r\n";
    for (const char* name : {"a", "b", "c"})
      m3u += dir_.file("music/" + std::string(name) + ".mp3") + "\r\n";
    // Without EXTINF lines, the names come out as "a", "b" and "c". A failed ASSERT here returns
    // only from this helper.
    ASSERT_TRUE(core().document().OpenPlaylist(dir_.write("three.m3u", m3u)));
    TrackGrid& playlist = core().tables().grid(GridId::Playlist);
    playlist.selection().clear();
    playlist.selection().select(1);
    playlist.selection().setCurrentRow(1);
    window_->refreshLabels();
  }

  std::vector<std::string> playlistNames() {
    TrackGrid& playlist = core().tables().grid(GridId::Playlist);
    std::vector<std::string> names;
    for (int row = 1; row < playlist.rowCount(); ++row) names.push_back(playlist.cell(row, 1));
    return names;
  }

  // A right-click below the header of a grid, or on its header.
  void rightClick(TrackGridView* view, bool onHeader) {
    // The header press lands in the header's own viewport; the other press lands 40 pixels down in
    // the grid's viewport.
    if (onHeader)
      QTest::mousePress(view->horizontalHeader()->viewport(), Qt::RightButton, {}, QPoint(30, 5));
    else
      QTest::mousePress(view->viewport(), Qt::RightButton, {}, QPoint(30, 40));
  }

  // The menus that are open now, by name.
  QStringList openMenus() {
    QStringList names;
    // Only the window's direct child menus are searched, and only visible ones are named.
    for (QMenu* m : window_->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
      if (m->isVisible()) names << m->objectName();
    return names;
  }

  void closeMenus() {
    for (QMenu* m : window_->findChildren<QMenu*>()) m->hide();
  }

  TempDir dir_;
  ScriptedDialogs dialogs_;
  ScriptedPlayback playback_;
  FakeMountTable mounts_;
  ScriptedDesktop desktop_;
  std::unique_ptr<TfrmSongloomMain> window_;
};

// The header row of every grid opens the column menu, a press lower down its side's menu, and
// the press makes its side active; the "Folders" caption opens the column menu too.
TEST_F(MenuWindowTest, RightClicksOpenTheMenuOfTheirPlace) {
  struct Case {
    GridId grid;
    bool onHeader;
    const char* menu;
  };
  const Case cases[] = {
      {GridId::Browser, true, "mnuColumns"},  {GridId::Browser, false, "mnuBrowser"},
      {GridId::Playlist, true, "mnuColumns"}, {GridId::Playlist, false, "mnuPlaylist"},
      {GridId::Library, true, "mnuColumns"},  {GridId::Library, false, "mnuBrowser"},
      {GridId::Search, true, "mnuColumns"},   {GridId::Search, false, "mnuBrowser"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    // The library and search grids can be pressed only while the library view shows them, the
    // search grid when its second argument is true.
    if (c.grid == GridId::Library || c.grid == GridId::Search)
      core().setLibraryView(true, c.grid == GridId::Search);
    rightClick(grid(c.grid), c.onHeader);
    EXPECT_TRUE(WaitUntil([&] { return openMenus() == QStringList{c.menu}; }))
        << openMenus().join(",").toStdString();
    // Only a press on the playlist grid makes the playlist side active; every other press leaves
    // the browser side active.
    EXPECT_EQ(core().playlistSideActive(), c.grid == GridId::Playlist);
    closeMenus();
  }
  EXPECT_EQ(Captions(menu(MenuId::Columns)), QStringList{"Customize Columns..."});

  core().setLibraryView(false, false);
  // Activating the playlist side first makes the caption press below a real change to the browser
  // side.
  core().ActivatePanel(true);
  QTest::mousePress(browser().pnlFCaption, Qt::RightButton, {}, QPoint(30, 10));
  EXPECT_TRUE(WaitUntil([&] { return openMenus() == QStringList{"mnuColumns"}; }));
  EXPECT_FALSE(core().playlistSideActive());
  closeMenus();
  // A left press opens no menu.
  QTest::mousePress(grid(GridId::Playlist)->viewport(), Qt::LeftButton, {}, QPoint(30, 40));
  EXPECT_TRUE(openMenus().isEmpty());
}

// What the playlist menu shows on an empty playlist: keys beside the captions, and only what
// needs no rows enabled.
TEST_F(MenuWindowTest, ThePlaylistMenuOfAnEmptyPlaylist) {
  rightClick(grid(GridId::Playlist), false);
  QMenu* shown = menu(MenuId::Playlist);
  ASSERT_TRUE(WaitUntil([&] { return shown->isVisible(); }));
  const QStringList captions = Captions(shown);
  // The first eight entries, with separators as "-" and each key after a tab.
  EXPECT_EQ(captions.mid(0, 8),
            (QStringList{"Undo\tCtrl+Z", "Redo\tCtrl+Y", "-", "New MP3 Playlist...\tCtrl+N",
                         "Open MP3 Playlist...\tCtrl+O", "Save MP3 Playlist...\tCtrl+S", "-",
                         "Edit Playlist Name...\tCtrl+P"}));
  EXPECT_TRUE(captions.contains("Remove All\tCtrl+Shift+Del"));
  EXPECT_TRUE(captions.contains("Create MP3 Compilation...\tCtrl+C"));
  for (const char* item :
       {"Remove Selected", "Remove All", "Crop Selected", "Group Selected Items Together",
        "Move Selected Item(s)", "Randomize Order", "Reverse Order", "Save MP3 Playlist...",
        "Export...", "Select All", "Invert Selection", "Edit Track Name...", "Undo", "Redo"}) {
    QAction* action = MenuAction(shown, item);
    ASSERT_NE(action, nullptr) << item;
    EXPECT_FALSE(action->isEnabled()) << item;
  }
  for (const char* item : {"New MP3 Playlist...", "Open MP3 Playlist...", "Edit Playlist Name...",
                           "Create MP3 Compilation...", "Play > Volume > Mute", "Repeat",
                           "Customize Columns..."}) {
    QAction* action = MenuAction(shown, item);
    ASSERT_NE(action, nullptr) << item;
    EXPECT_TRUE(action->isEnabled()) << item;
  }
  // A disabled item leaves its action's key alone: Del still reaches Remove Selected's guard.
  EXPECT_TRUE(window_->action("actRemoveSel")->isEnabled());
}

// Chosen items run their commands, and the next popup shows what changed.
TEST_F(MenuWindowTest, ChosenItemsRunTheirCommands) {
  fillPlaylist();
  rightClick(grid(GridId::Playlist), false);
  QMenu* shown = menu(MenuId::Playlist);
  ASSERT_TRUE(WaitUntil([&] { return shown->isVisible(); }));
  // Reversal also renumbers, so the first row's number still reads "1.".
  MenuAction(shown, "Reverse Order")->trigger();
  EXPECT_EQ(playlistNames(), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(core().tables().grid(GridId::Playlist).cell(1, 0), "1.");
  closeMenus();

  rightClick(grid(GridId::Playlist), false);
  QAction* byName = MenuAction(shown, "Sort by > Track Name");
  ASSERT_NE(byName, nullptr);
  // Unchecked before the sort; the next popup shows it checked.
  EXPECT_FALSE(byName->isChecked());
  byName->trigger();
  EXPECT_EQ(playlistNames(), (std::vector<std::string>{"a", "b", "c"}));
  closeMenus();
  rightClick(grid(GridId::Playlist), false);
  EXPECT_TRUE(MenuAction(shown, "Sort by > Track Name")->isChecked());
  // The menu's Repeat item, the window's action and the player bar's button must all end up
  // checked together.
  MenuAction(shown, "Repeat")->trigger();
  closeMenus();
  EXPECT_TRUE(core().player().repeat());
  EXPECT_TRUE(window_->action("actRepeat")->isChecked());
  EXPECT_TRUE(window_->playerBar()->btnR->isChecked());
}

// "Menu" and "?" open the player menu and the help menu.
TEST_F(MenuWindowTest, ThePlayerBarsButtonsOpenTheirMenus) {
  window_->playerBar()->btnMenu->click();
  ASSERT_TRUE(WaitUntil([&] { return openMenus() == QStringList{"mnuPlayer"}; }));
  QMenu* player = menu(MenuId::Player);
  QAction* tag = MenuAction(player, "View Info / Edit ID3 Tag...");
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->text(), "View Info / Edit ID3 Tag...\tAlt+3");
  // Disabled in an empty window.
  EXPECT_FALSE(tag->isEnabled());
  EXPECT_TRUE(MenuAction(player, "MP3 Browser > View as Folder Tree")->isChecked());
  EXPECT_TRUE(MenuAction(player, "MP3 Browser > Show MP3 Files")->isChecked());
  closeMenus();

  window_->playerBar()->btnHelp->click();
  ASSERT_TRUE(WaitUntil([&] { return openMenus() == QStringList{"mnuHelp"}; }));
  EXPECT_EQ(Captions(menu(MenuId::Help)), (QStringList{"Help\tF1", "About Songloom..."}));
  MenuAction(menu(MenuId::Help), "About Songloom...")->trigger();
  EXPECT_EQ(desktop_.aboutShown, 1);
}

// Every action's keys on an empty window: each command checks its guard and does nothing, but
// for those that ask or say something whatever the grids hold.
TEST_F(MenuWindowTest, EveryKeyOnAnEmptyWindowKeepsToItsGuard) {
  // Ctrl+X on the browser side exports the library's scan: its column chooser is cancelled.
  dialogs_.willChooseFile("").willEnterText(std::nullopt).willCancelColumns();
  window_->gridView(GridId::Browser)->setFocus();
  for (const MainAction& action : MainActionList()) {
    for (const QKeySequence& keys : KeySequencesOfStored(action.shortcut)) {
      SCOPED_TRACE(action.name);
      // Only the first key combination of each sequence is pressed.
      const QKeyCombination key = keys[0];
      QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
      // View2 opens the library view; once it shows, Ctrl+F returns to the folder view, so the
      // remaining keys run against the same view as before.
      if (action.command == MainCommand::View2) {
        ASSERT_TRUE(WaitUntil([&] { return core().libraryViewShown(); }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
      }
    }
  }
  std::vector<std::string> kinds;
  for (const ShownDialog& shown : dialogs_.shown()) kinds.emplace_back(DialogKindName(shown.kind));
  // Exactly these four dialogs, in this order, while every other command kept to its guard
  // silently.
  EXPECT_EQ(kinds, (std::vector<std::string>{"open-file dialog", "text entry", "information",
                                             "column chooser"}));
  EXPECT_EQ(dialogs_.texts(DialogKind::Inform).size(), 1u);  // the compilation: no tracks
  EXPECT_EQ(dialogs_.scanProgress().size(), 1u);             // Ctrl+L built the empty library
  EXPECT_TRUE(core().tables().grid(GridId::Playlist).isEmpty());
  EXPECT_TRUE(desktop_.opened.empty());  // F1 without a help page
  EXPECT_FALSE(core().libraryViewShown());
}

// F6 and Shift+F6 go round the folder tree, the browser grid and the playlist, and make the side
// of the pane they reach active.
TEST_F(MenuWindowTest, F6MovesTheFocusFromPaneToPane) {
  const auto focusAfter = [&](bool backwards) {
    QTest::keyClick(window_.get(), Qt::Key_F6, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    return QApplication::focusWidget();
  };
  // Starting from the player bar, the first F6 lands on the folder tree.
  window_->playerBar()->setFocus();
  EXPECT_EQ(focusAfter(false), browser().lstFolders);
  EXPECT_EQ(focusAfter(false), grid(GridId::Browser));
  EXPECT_FALSE(core().playlistSideActive());
  EXPECT_EQ(focusAfter(false), grid(GridId::Playlist));
  EXPECT_TRUE(core().playlistSideActive());
  EXPECT_EQ(focusAfter(false), browser().lstFolders);
  EXPECT_FALSE(core().playlistSideActive());
  // Shift+F6 from the folder tree goes backwards, to the playlist.
  EXPECT_EQ(focusAfter(true), grid(GridId::Playlist));
  core().setLibraryView(true, false);
  window_->refreshLabels();
  // In the library view the cycle reaches the search box and the library grid instead of the
  // folder tree and browser grid.
  EXPECT_EQ(focusAfter(false), browser().edtSearch);
  EXPECT_EQ(focusAfter(false), grid(GridId::Library));
}

// Backspace in the folder view goes up one folder; in the search box it deletes a character.
TEST_F(MenuWindowTest, BackspaceOpensTheParentFolder) {
  window_->openStartPath(dir_.file("music/sub"));
  ASSERT_TRUE(
      WaitUntil([&] { return core().browser().selectedFolder() == dir_.file("music/sub"); }));
  grid(GridId::Browser)->setFocus();
  QTest::keyClick(grid(GridId::Browser), Qt::Key_Backspace);
  ASSERT_TRUE(WaitUntil([&] { return core().browser().selectedFolder() == dir_.file("music"); }));
  // Waits for the music listing, so the next Backspace acts on the new folder rather than on the
  // old one.
  ASSERT_TRUE(WaitUntil([&] { return core().tables().grid(GridId::Browser).dataRowCount() == 4; }));
  // Sent to whatever has the focus now, since the focus may have moved while the folder changed.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  ASSERT_TRUE(WaitUntil([&] { return core().browser().selectedFolder() == dir_.path(); }));

  core().setLibraryView(true, false);
  window_->refreshLabels();
  QLineEdit* search = browser().edtSearch;
  search->setFocus();
  QTest::keyClicks(search, QStringLiteral("abc"));
  QTest::keyClick(search, Qt::Key_Backspace);
  EXPECT_EQ(search->text(), QStringLiteral("ab"));
  // Backspace in the search box leaves the selected folder as it was.
  EXPECT_EQ(core().browser().selectedFolder(), dir_.path());
}

// `songloom FOLDER` selects the folder in the tree and lists it; `songloom PLAYLIST` opens it.
TEST_F(MenuWindowTest, TheCommandLinePathSelectsAFolderOrOpensAPlaylist) {
  window_->openStartPath(dir_.file("music"));
  ASSERT_TRUE(WaitUntil([&] { return core().browser().selectedFolder() == dir_.file("music"); }));
  // Waits until the folder has been listed as well as selected.
  ASSERT_TRUE(WaitUntil([&] { return core().tables().grid(GridId::Browser).dataRowCount() == 4; }));
  const QModelIndex current = browser().lstFolders->currentIndex();
  EXPECT_EQ(current.data().toString(), QStringLiteral("music"));

  const std::string m3u =
      dir_.write("music/party.m3u", "#EXTM3U\r\n" + dir_.file("music/b.mp3") + "\r\n");
  window_->openStartPath(m3u);
  EXPECT_EQ(playlistNames(), std::vector<std::string>{"b"});
  EXPECT_EQ(window_->playlistPanel()->pnlPlaylistCaption->text(), "   MP3 Playlist - party");
  // A path that does not exist changes nothing and shows no dialog.
  window_->openStartPath(dir_.file("music/nothing-here"));
  EXPECT_EQ(core().browser().selectedFolder(), dir_.file("music"));
  EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(MenuWindowTest, F1OpensTheHelpPageWhenThereIsOne) {
  // The help folder is still empty, so F1 opens nothing.
  QTest::keyClick(window_.get(), Qt::Key_F1);
  EXPECT_TRUE(desktop_.opened.empty());
  const std::string page = dir_.write("help/help.html", "<html></html>");
  // The page written after start is found by the next F1.
  QTest::keyClick(window_.get(), Qt::Key_F1);
  EXPECT_EQ(desktop_.opened, std::vector<std::string>{page});
}

TEST_F(MenuWindowTest, F1SaysWhereTheHelpPageIsWhenItCannotBeShown) {
  const std::string page = dir_.write("help/help.html", "<html></html>");
  // Makes the scripted desktop fail to open the page, so the window must report where the page
  // lies.
  desktop_.failOpen = true;
  QTest::keyClick(window_.get(), Qt::Key_F1);
  EXPECT_EQ(desktop_.opened, std::vector<std::string>{page});
  EXPECT_EQ(dialogs_.texts(DialogKind::Error),
            std::vector<std::string>{"The help page could not be opened: no program to show it "
                                     "could be started.\r\nIt is here:\r\n" +
                                     page});
}

TEST(AboutBoxTest, ShowsTheProductAndClosesWithOK) {
  TfrmAbout about;
  EXPECT_EQ(about.windowTitle(), "About");
  EXPECT_EQ(about.lblProduct->text(), "Songloom");
  EXPECT_EQ(about.lblVersion->text(), "Version 2.0");
  EXPECT_FALSE(about.imgLogo->pixmap().isNull());
  EXPECT_TRUE(about.btnOK->isDefault());
  EXPECT_EQ(about.palette().color(QPalette::Window), QColor(Qt::white));
  about.show();
  ASSERT_TRUE(WaitUntil([&] { return about.isVisible(); }));
  // Return presses the default button, which accepts and hides the dialog.
  QTest::keyClick(&about, Qt::Key_Return);  // OK is the default button
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(about.result(), QDialog::Accepted);
}

}  // namespace
