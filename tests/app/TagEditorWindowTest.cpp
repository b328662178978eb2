/*
 * Drives the main window through keys and mouse clicks to check that the tag editor opens on the
 * right file and that an edit reaches the playlist's rows, labels and totals. Each test calls Open
 * first. Open writes two tagged MP3 files a and b into a temporary folder, builds the window with
 * scripted dialogs and playback, and loads a playlist with a in row 1 and b in row 2. A scripted
 * edit is set up with willCancelTag or willUpdateTag before the key or click that opens the
 * editor, and EditedFiles reads back which files the editor was shown. With realEditor, the real
 * dialog is driven from a polling timer instead.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/BrowserPanel.h"
#include "app/PlayerBar.h"
#include "app/PlaylistPanel.h"
#include "app/WaitUntil.h"
#include "app/fSongloomMain.h"
#include "support/Mp3Builder.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlayback.h"
#include "support/TempDir.h"
#include "tageditor/fID3Tag.h"
#include "tracks/TrackColumns.h"
#include "tracks/TrackTexts.h"
#include "widgets/TrackGridView.h"

namespace {

// The window with the tracks a and b in the playlist, b current and selected, the playlist
// focused; the tag editor scripted or, with realEditor, the real dialog.
class TagEditorWindowTest : public ::testing::Test {
 protected:
  void Open(bool realEditor) {
    // Both files share the same forty frames of audio, so they differ only in their tags, and a
    // row's track name reads as "X - A" or "X - B".
    const std::string audio = Mp3Frames(MpegFrame{}, 40);
    a_ = dir_.write("a.mp3", Id3v23TextTag({.title = "A", .artist = "X"}) + audio);
    b_ = dir_.write("b.mp3", Id3v23TextTag({.title = "B", .artist = "X"}) + audio);
    WindowStandIns standIns{&dialogs_, &dialogs_, &playback_, realEditor ? nullptr : &dialogs_};
    window_ = std::make_unique<TfrmSongloomMain>(dir_.file("autosave.m3u"), standIns);
    window_->resize(1200, 700);
    window_->show();
    QApplication::setActiveWindow(window_.get());
    // The keys and clicks below need an active window, so the test stops here if the window never
    // becomes one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    // Row 0 of a grid is its header, so a lands in row 1 of the playlist and b in row 2.
    ASSERT_TRUE(core().document().OpenPlaylist(dir_.write("two.m3u", a_ + "\r\n" + b_ + "\r\n")));
    TrackGrid& grid = playlist();
    // The selection is cleared first so that b's row is the only selected row and the current one,
    // the row that Alt+3 edits.
    grid.selection().clear();
    grid.selection().select(2);
    grid.selection().setCurrentRow(2);
    core().ActivatePanel(true);
    window_->refreshLabels();
    window_->playlistPanel()->grdPlaylist->setFocus();
  }

  MainWindowCore& core() { return window_->core(); }
  TrackGrid& playlist() { return core().tables().grid(GridId::Playlist); }
  std::string Cell(int row, std::string_view column) {
    return playlist().cell(row, core().tables().ColumnByName(playlist(), column));
  }
  // Files are listed in the order the scripted editor was shown them, so a test that expects one
  // file also proves that the editor opened only once.
  std::vector<std::string> EditedFiles() const {
    std::vector<std::string> files;
    for (const ShownTagEditor& shown : dialogs_.tagEditors()) files.push_back(shown.view.edtFile);
    return files;
  }

  TempDir dir_;
  ScriptedDialogs dialogs_;
  ScriptedPlayback playback_;
  std::string a_, b_;
  std::unique_ptr<TfrmSongloomMain> window_;
};

TEST_F(TagEditorWindowTest, AltThreeEditsTheCurrentRow) {
  Open(false);
  // The scripted editor cancels, so the test checks only which file was opened and not any change
  // to the row.
  dialogs_.willCancelTag();
  QTest::keyClick(window_->playlistPanel()->grdPlaylist, Qt::Key_3, Qt::AltModifier);
  EXPECT_EQ(EditedFiles(), std::vector<std::string>{b_});
}

TEST_F(TagEditorWindowTest, ADoubleClickOnTheTrackNameEditsThePlayersFile) {
  Open(false);
  QLabel* name = window_->playerBar()->lblTrName;
  QTest::mouseDClick(name, Qt::LeftButton);  // the player holds nothing
  EXPECT_TRUE(dialogs_.tagEditors().empty());

  // Playing row 1 puts a in the player while b stays the playlist's current row, so the file that
  // is edited shows that the double click follows the player and not the selection.
  core().player().PlayTrack(playlist(), 1);
  window_->refreshLabels();
  dialogs_.willUpdateTag([](TagTexts& t) { t.title = "A2"; });
  QTest::mouseDClick(name, Qt::LeftButton);
  EXPECT_EQ(EditedFiles(), std::vector<std::string>{a_});
  // The playlist's row of the played file takes the edited title.
  EXPECT_EQ(Cell(1, kColumnTitle), "A2");
  EXPECT_EQ(name->text(), QStringLiteral("X - A"));  // the player's label keeps its text
}

// A tag edited from the browser's row of a file reaches the playlist's row of the same file: its
// texts, its size and the totals, so that emptying the playlist leaves totals of zero.
TEST_F(TagEditorWindowTest, AnEditFromTheBrowserReachesThePlaylist) {
  Open(false);
  FolderBrowser& browser = core().browser();
  // Selecting the folder starts a listing that the browser's timer drives in the running event
  // loop. The wait ends once the timer is off and no listing is running.
  browser.lstFoldersChange(dir_.path());
  ASSERT_TRUE(WaitUntil([&] { return !browser.timerEnabled() && browser.listingIdle(); }));
  TrackGrid& listed = core().tables().grid(GridId::Browser);
  const int row = listed.findRow(core().tables().ColumnByName(listed, kColumnPath), a_);
  // Row 0 is the header and a missing file gives no row above it, so a result above zero shows
  // that a was listed.
  ASSERT_GT(row, 0);
  listed.selection().clear();
  listed.selection().select(row);
  listed.selection().setCurrentRow(row);
  TrackGridView* view = window_->browser()->grdBrowser;
  // The view counts its rows from zero without the header, so grid row r is view row r - 1. The
  // click gives the browser view the focus for Alt+3.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->visualRect(view->model()->index(row - 1, 0)).center());
  dialogs_.willUpdateTag([](TagTexts& t) { t.title = "A much longer title than before"; });
  QTest::keyClick(view, Qt::Key_3, Qt::AltModifier);
  ASSERT_EQ(EditedFiles(), std::vector<std::string>{a_});
  TrackGridView* grdPlaylist = window_->playlistPanel()->grdPlaylist;
  // The playlist view's row 0 is grid row 1, the row of a, even though the edit was made from the
  // browser.
  EXPECT_EQ(grdPlaylist->model()->index(0, kPlaylistTrackNameColumn).data().toString(),
            "X - A much longer title than before");
  // The size cell is compared with the file's size on disk after the tag was rewritten, so a row
  // that still shows the old size fails here.
  EXPECT_EQ(Cell(1, kColumnSize), SizeText(static_cast<std::int64_t>(std::filesystem::file_size(a_))));

  // Focus goes back to the playlist before Ctrl+A and Delete select and remove every row.
  QTest::mouseClick(grdPlaylist->viewport(), Qt::LeftButton, {},
                    grdPlaylist->visualRect(grdPlaylist->model()->index(0, 0)).center());
  QTest::keyClick(grdPlaylist, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(grdPlaylist, Qt::Key_Delete);
  EXPECT_TRUE(WaitUntil([&] { return window_->playlistPanel()->pnlHelp->isVisible(); }));
  // With every row gone the totals must read zero; a total still holding the row's size from
  // before the edit would leave a remainder here.
  EXPECT_EQ(window_->playlistPanel()->lblInfo2->text(), "Total: 0 tracks | 00:00 | 0");
  QTest::keyClick(grdPlaylist, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(dialogs_.texts(DialogKind::YesNo).empty());  // nothing left to remove
}

// The real dialog: what is typed reaches the file and the row, and the totals line follows.
TEST_F(TagEditorWindowTest, TheRealDialogUpdatesTheFileAndTheRow) {
  Open(true);
  bool shown = false;
  // The poll is parented to the window, so it is deleted with the window. It finds the dialog as
  // the active modal widget once Alt+3 has opened it.
  auto* poll = new QTimer(window_.get());
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [&shown, poll] {
    auto* form = qobject_cast<TfrmID3Tag*>(QApplication::activeModalWidget());
    // Ticks before the dialog is visible do nothing. The timer stops at the first tick that finds
    // the dialog, so the edit is made only once.
    if (!form || !form->isVisible()) return;
    poll->stop();
    // The title box must hold B, the title of the current row, when the dialog opens.
    shown = form->edtTitle->text() == QStringLiteral("B");
    // The spaces around the title are typed on purpose: the row is expected to show the title
    // without them.
    form->edtTitle->setText(QStringLiteral("  New Title  "));
    form->btnUpdate->click();
  });
  poll->start();
  QTest::keyClick(window_->playlistPanel()->grdPlaylist, Qt::Key_3, Qt::AltModifier);
  // The check polls until row 2's title reads New Title, the typed text with its surrounding
  // spaces removed.
  ASSERT_TRUE(WaitUntil([&] { return Cell(2, kColumnTitle) == "New Title"; }));
  EXPECT_TRUE(shown);
  EXPECT_EQ(playlist().cell(2, kPlaylistTrackNameColumn), "X - New Title");
  // The panel's totals label must show the same text that the editor holds for it.
  EXPECT_EQ(window_->playlistPanel()->lblInfo2->text().toStdString(), core().editor().lblInfo2());
  EXPECT_TRUE(dialogs_.texts(DialogKind::Error).empty());
}

}  // namespace
