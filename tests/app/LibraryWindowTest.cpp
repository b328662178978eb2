/*
 * Drives the main window's library view through real mouse and key input and checks both the
 * widgets and the track tables behind them. The fixture writes two tagged MP3 files under lib in a
 * temporary folder. It builds the window with scripted dialogs, playback and mounts, points the
 * library at lib, and makes the window active. Most tests script a dialog answer first, then click
 * or type, then read back what the scripted dialogs recorded: scan progress, shown dialogs and
 * their texts. The last test stands outside the fixture. It opens a second window on the same kept
 * library store, to show the rows appear without a scan and are refreshed from the event loop.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <filesystem>

#include "app/BrowserPanel.h"
#include "app/CaptionPanel.h"
#include "app/PlaylistPanel.h"
#include "app/WaitUntil.h"
#include "app/fSongloomMain.h"
#include "support/FakeMountTable.h"
#include "support/Mp3Builder.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlayback.h"
#include "support/TempDir.h"
#include "widgets/Colours.h"
#include "widgets/TrackGridView.h"

namespace {

class LibraryWindowTest : public ::testing::Test {
 protected:
  // Two files at different depths, each a text tag followed by ten default MPEG frames; only the
  // first has "ABBA" as artist, so a search for "abba" matches exactly one row.
  void SetUp() override {
    dir_.write(
        "lib/ABBA/Gold/Dancing Queen.mp3",
        Id3v23TextTag({.title = "Dancing Queen", .artist = "ABBA"}) + Mp3Frames(MpegFrame{}, 10));
    dir_.write("lib/Blur/Parklife.mp3",
               Id3v23TextTag({.title = "Parklife", .artist = "Blur"}) + Mp3Frames(MpegFrame{}, 10));
  }

  // A window whose library folder is lib; the real dialogs when asked for, else the scripted.
  void openWindow(bool realDialogs = false) {
    window_ = std::make_unique<TfrmSongloomMain>(
        dir_.file("autosave.m3u"),
        WindowStandIns{.dialogs = realDialogs ? nullptr : &dialogs_,
                       .playlistItems = &dialogs_,
                       .playback = &playback_,
                       .libraryFolders = &dialogs_,
                       .mounts = &mounts_},
        dir_.file("data/library-folders.txt"));
    // Every call sets lib again, so a window reopened by a test starts from lib, whatever folders
    // an earlier window chose.
    window_->core().library().setLibraryFolders({dir_.file("lib")});
    window_->resize(1200, 700);
    window_->show();
    // Key clicks and focus changes in the tests reach the window only once it is the active one.
    QApplication::setActiveWindow(window_.get());
  }

  BrowserPanel& browser() { return *window_->browser(); }
  TrackTables& tables() { return window_->core().tables(); }
  // An empty grid is counted as 0 without calling dataRowCount.
  int rowsOf(GridId id) {
    const TrackGrid& grid = tables().grid(id);
    return grid.isEmpty() ? 0 : grid.dataRowCount();
  }
  void clickLibrary() { QTest::mouseClick(browser().rbtLibrary, Qt::LeftButton); }

  TempDir dir_;
  ScriptedDialogs dialogs_;
  ScriptedPlayback playback_;
  FakeMountTable mounts_;
  std::unique_ptr<TfrmSongloomMain> window_;
};

// The real scan dialog opens, scans and closes by itself; the view then shows the library.
TEST_F(LibraryWindowTest, TheLibraryButtonScansAndShowsTheLibrary) {
  // With the real dialogs, clicking Library must run the scan itself and close its dialog before
  // the click returns, since the checks below do not wait.
  openWindow(true);
  clickLibrary();
  EXPECT_EQ(rowsOf(GridId::Library), 2);
  EXPECT_EQ(browser().pgcMain->currentIndex(), 1);
  EXPECT_TRUE(browser().rbtLibrary->isChecked());
  EXPECT_TRUE(browser().grdLibrary->isVisible());
  EXPECT_FALSE(browser().grdSearch->isVisible());
  EXPECT_TRUE(browser().lblInfo->text().startsWith(QStringLiteral("Total: 2 MP3s")));
  EXPECT_TRUE(dialogs_.scanProgress().empty());            // the real dialog scanned
  EXPECT_EQ(window_->findChildren<QDialog*>().size(), 0);  // and is gone

  // The folder and library panels switch pages too: page 0 is the folder view, page 1 the library,
  // and the info line follows whichever page is shown, reading zero totals on the empty folder
  // page.
  QTest::mouseClick(browser().pnlFolder, Qt::LeftButton);
  EXPECT_EQ(browser().pgcMain->currentIndex(), 0);
  EXPECT_EQ(browser().lblInfo->text(), QStringLiteral("Total: 0 MP3s | 00:00 | 0"));
  QTest::mouseClick(browser().pnlLibrary, Qt::LeftButton);
  EXPECT_EQ(browser().pgcMain->currentIndex(), 1);
  EXPECT_TRUE(browser().lblInfo->text().startsWith(QStringLiteral("Total: 2 MP3s")));
}

TEST_F(LibraryWindowTest, EnterInTheSearchBoxSearchesAndClearShowsTheLibrary) {
  openWindow();
  clickLibrary();
  QLineEdit* search = browser().edtSearch;
  // Both the main Return key and the keypad Enter must start the search.
  for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    // Cleared on each pass, so the second key is tested on freshly typed text rather than on text
    // already searched.
    search->clear();
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("abba"));
    QTest::keyClick(search, enter);
    EXPECT_EQ(search->text(), QStringLiteral("abba"));  // Enter inserts nothing
    EXPECT_TRUE(browser().grdSearch->isVisible());
    EXPECT_FALSE(browser().grdLibrary->isVisible());
    EXPECT_EQ(rowsOf(GridId::Search), 1);
    EXPECT_TRUE(browser().lblInfo->text().startsWith(QStringLiteral("Total: 1 MP3s")));
  }
  // Appending x gives "abbax", which matches no file, so the button-started search must empty the
  // search grid.
  QTest::keyClicks(search, QStringLiteral("x"));
  QTest::mouseClick(browser().btnSearch, Qt::LeftButton);
  EXPECT_EQ(rowsOf(GridId::Search), 0);
  QTest::mouseClick(browser().btnClear, Qt::LeftButton);
  EXPECT_EQ(search->text(), QString());
  EXPECT_TRUE(browser().grdLibrary->isVisible());
  EXPECT_FALSE(browser().grdSearch->isVisible());
  EXPECT_TRUE(browser().lblInfo->text().startsWith(QStringLiteral("Total: 2 MP3s")));
}

// A typo fixed in the search box never reaches the grids: Del, Ctrl+A and the other editing
// keys stay with the text.
TEST_F(LibraryWindowTest, TheSearchBoxKeepsItsEditingKeys) {
  openWindow();
  clickLibrary();
  // The playlist below holds a then b, so a reversal or a removal would show up in row 1 or in the
  // row count.
  const std::string a = dir_.file("lib/ABBA/Gold/Dancing Queen.mp3");
  const std::string b = dir_.file("lib/Blur/Parklife.mp3");
  ASSERT_TRUE(window_->core().document().OpenPlaylist(
      dir_.write("two.m3u", "#EXTM3U\r\n" + a + "\r\n" + b + "\r\n")));
  TrackGrid& playlist = tables().grid(GridId::Playlist);
  // Row 1 is the first data row; selecting it in both grids gives Del, Ctrl+X and the other keys
  // something they could act on if they leaked out of the box.
  playlist.selection().select(1);
  TrackGrid& library = tables().grid(GridId::Library);
  library.selection().select(1);
  QLineEdit* search = browser().edtSearch;
  search->setFocus();
  QTest::keyClicks(search, QStringLiteral("abbax"));
  // Left puts the cursor before the x, so Delete removes exactly that character.
  QTest::keyClick(search, Qt::Key_Left);
  QTest::keyClick(search, Qt::Key_Delete);
  EXPECT_EQ(search->text(), QStringLiteral("abba"));
  QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(search->selectedText(), QStringLiteral("abba"));
  // Ctrl+C copies "abba", Ctrl+X cuts it leaving the box empty, and two pastes give "abbaabba", so
  // each key must have acted on the text.
  QTest::keyClick(search, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(search, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(search, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(search, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(search->text(), QStringLiteral("abbaabba"));
  EXPECT_EQ(library.selection().count(), 1);
  EXPECT_EQ(playlist.dataRowCount(), 2);        // nothing removed
  EXPECT_EQ(tables().RowPath(playlist, 1), a);  // nor reversed
  EXPECT_TRUE(dialogs_.shown().empty());        // nor a compilation begun
}

TEST_F(LibraryWindowTest, TheFoldersButtonChangesWhereTheLibraryComesFrom) {
  openWindow();
  clickLibrary();
  // The scripted folder dialog will answer with lib/Blur alone, which holds one of the two files.
  dialogs_.willEditLibraryFolders(std::vector<std::string>{dir_.file("lib/Blur")});
  QTest::mouseClick(browser().btnFolders, Qt::LeftButton);
  EXPECT_EQ(rowsOf(GridId::Library), 1);
  // Two scans: the first from clickLibrary, the second after the folders changed.
  EXPECT_EQ(dialogs_.scanProgress().size(), 2u);
  EXPECT_TRUE(browser().lblInfo->text().startsWith(QStringLiteral("Total: 1 MP3s")));
  // Kept for the next start.
  openWindow();
  EXPECT_EQ(window_->core().library().libraryFolders(), std::vector<std::string>{dir_.file("lib")});
}

// The library's rows come in the order the scan found them: no sort arrow, and the first click
// on "File Name" sorts A to Z.
TEST_F(LibraryWindowTest, NoSortArrowUntilThePersonSorts) {
  openWindow();
  clickLibrary();
  TrackGridView* grid = browser().grdLibrary;
  QHeaderView* header = grid->horizontalHeader();
  EXPECT_FALSE(header->isSortIndicatorShown());
  // Clicks 10 pixels into section 0, halfway down the header, which is the "File Name" column.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(0) + 10, header->height() / 2));
  EXPECT_TRUE(header->isSortIndicatorShown());
  EXPECT_EQ(header->sortIndicatorSection(), 0);
  EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
  // Ascending by file name puts "Dancing Queen.mp3" before "Parklife.mp3".
  EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QStringLiteral("Dancing Queen.mp3"));
  EXPECT_EQ(grid->model()->index(1, 0).data().toString(), QStringLiteral("Parklife.mp3"));
}

// Ctrl+L from the playlist side shows the library, built or not, and the playlist side stays
// active; so does Ctrl+F back to the folder tree.
TEST_F(LibraryWindowTest, SwitchingViewsLeavesThePlaylistSideActive) {
  const QColor yellow = StoredColour(colours::kActiveCaption);
  const QColor white = StoredColour(colours::kInactiveCaption);
  const auto colourOf = [](CaptionPanel* caption) {
    return caption->palette().color(QPalette::WindowText);
  };
  openWindow();
  CaptionPanel* playlistCaption = window_->playlistPanel()->pnlPlaylistCaption;
  CaptionPanel* browserCaption = browser().pnlBrowserCaption;
  // The first pass builds the library through Ctrl+L; the second finds it already built, so both
  // paths are checked.
  for (const char* when : {"first switch", "library built"}) {
    SCOPED_TRACE(when);
    // Each pass starts by pressing the playlist caption, so the playlist side is active before the
    // view switches.
    QTest::mouseClick(playlistCaption, Qt::LeftButton);
    ASSERT_EQ(colourOf(playlistCaption), yellow);
    QTest::keyClick(window_.get(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(browser().pgcMain->currentIndex(), 1);
    // On the first pass, 2 rows prove that Ctrl+L also scanned the library.
    EXPECT_EQ(rowsOf(GridId::Library), 2);
    EXPECT_EQ(colourOf(playlistCaption), yellow);
    EXPECT_EQ(colourOf(browserCaption), white);
    QTest::keyClick(window_.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(browser().pgcMain->currentIndex(), 0);
    EXPECT_EQ(colourOf(playlistCaption), yellow);
  }
}

// A playlist file that was moved is found in the library and its row points at it again.
TEST_F(LibraryWindowTest, FindMissingFilesRelinksAMovedFile) {
  const std::string moved = dir_.file("lib/Blur/Parklife.mp3");
  dir_.mkdir("old");
  // The playlist will name a copy in old, while the library, once scanned, holds the same file
  // under lib/Blur.
  std::filesystem::copy_file(moved, dir_.file("old/Parklife.mp3"));
  openWindow();
  window_->openStartPath(dir_.write("party.m3u", dir_.file("old/Parklife.mp3") + "\r\n"));
  clickLibrary();
  ASSERT_EQ(rowsOf(GridId::Library), 2);
  // Deleted only after the library scan, so the playlist row is missing while the library still
  // has a file with that name.
  std::filesystem::remove(dir_.file("old/Parklife.mp3"));
  QAction* find = window_->action("actFindMissing");
  ASSERT_NE(find, nullptr);
  EXPECT_EQ(find->text(), QStringLiteral("Find Missing Files..."));
  dialogs_.willAnswer(DialogAnswer::Yes);
  find->trigger();
  TrackGrid& playlist = tables().grid(GridId::Playlist);
  // Relinking may finish after trigger returns, so the row's path is polled; on failure the
  // message shows the path found instead.
  ASSERT_TRUE(WaitUntil([&] { return tables().RowPath(playlist, 1) == moved; }))
      << tables().RowPath(playlist, 1);
  EXPECT_EQ(dialogs_.texts(DialogKind::YesNo),
            std::vector<std::string>{"1 file is missing; 1 was found in the library. Use it?"});
  // Once relinked, the row must no longer be drawn in kRed.
  EXPECT_NE(playlist.appearance().rowTextColour(1), kRed);
}

}  // namespace

// The library is kept: the next window shows it at once and refreshes it from its event loop;
// F5 rescans and Esc stops a refresh.
TEST(LibraryStoreWindowTest, TheNextWindowShowsTheKeptLibraryAndRefreshesIt) {
  TempDir dir;
  dir.write("lib/a.mp3", Id3v23TextTag({.title = "Ay"}) + Mp3Frames(MpegFrame{}, 10));
  dir.write("lib/b.mp3", Id3v23TextTag({.title = "Bee"}) + Mp3Frames(MpegFrame{}, 10));
  ScriptedDialogs dialogs;
  ScriptedPlayback playback;
  FakeMountTable mounts;
  const auto open = [&] {
    // Unlike the fixture, each window is also given a library.sqlite file in data, which both
    // windows share.
    auto window = std::make_unique<TfrmSongloomMain>(
        dir.file("autosave.m3u"),
        WindowStandIns{.dialogs = &dialogs, .playlistItems = &dialogs, .playback = &playback,
                       .libraryFolders = &dialogs, .mounts = &mounts},
        dir.file("data/library-folders.txt"), std::string(), dir.file("data/library.sqlite"));
    window->core().library().setLibraryFolders({dir.file("lib")});
    window->show();
    QApplication::setActiveWindow(window.get());
    return window;
  };
  const auto rows = [](TfrmSongloomMain& window) {
    const TrackGrid& grid = window.core().tables().grid(GridId::Library);
    return grid.isEmpty() ? 0 : grid.dataRowCount();
  };
  {
    auto first = open();
    QTest::mouseClick(first->browser()->rbtLibrary, Qt::LeftButton);
    ASSERT_EQ(dialogs.scanProgress().size(), 1u);
    ASSERT_EQ(rows(*first), 2);
  }
  // Written after the first scan, so only a refresh can bring it into the library.
  dir.write("lib/c.mp3", Id3v23TextTag({.title = "Sea"}) + Mp3Frames(MpegFrame{}, 10));
  auto next = open();
  QTest::mouseClick(next->browser()->rbtLibrary, Qt::LeftButton);
  EXPECT_EQ(dialogs.scanProgress().size(), 1u);  // no scan dialog: the kept rows are shown
  // At least 2, not exactly, because the refresh may already have added c.mp3 by now.
  EXPECT_GE(rows(*next), 2);
  QLabel* info = next->browser()->lblInfo;
  // The last batch's line comes before the refresh has ended, and F5 while one runs is nothing.
  ASSERT_TRUE(WaitUntil([&] {
    return rows(*next) == 3 && info->text().contains(QStringLiteral("up to date: 3 files")) &&
           !next->core().library().kept().refreshing();
  })) << info->text().toStdString();

  // A new file, so the F5 rescan below can show it found something: 4 rows.
  dir.write("lib/d.mp3", Id3v23TextTag({.title = "Dee"}) + Mp3Frames(MpegFrame{}, 10));
  QTest::keyClick(next.get(), Qt::Key_F5);
  ASSERT_TRUE(WaitUntil([&] {
    return rows(*next) == 4 && !next->core().library().kept().refreshing();
  }));
  // With no refresh running, the cancel action stays disabled.
  EXPECT_FALSE(next->action("actCancelRescan")->isEnabled());

  QTest::keyClick(next.get(), Qt::Key_F5);
  // F5 starts a refresh at once, so refreshing is already true when the key click returns.
  ASSERT_TRUE(next->core().library().kept().refreshing());
  EXPECT_TRUE(next->action("actCancelRescan")->isEnabled());
  // Escape stops the refresh before the key click returns; the rows already shown stay at 4.
  QTest::keyClick(next.get(), Qt::Key_Escape);
  EXPECT_FALSE(next->core().library().kept().refreshing());
  EXPECT_EQ(rows(*next), 4);
}
