/*
 * Checks the main window as a whole: start and restart, opening playlists, keyboard commands,
 * in-place name editing, undo, compilation and the markings of the active side. The fixture builds
 * windows on an autosave path in a temporary folder, with scripted dialogs and playback. Helpers
 * write a three-track M3U whose EXTINF titles become the track names, and open it with its first
 * row selected and the grid focused. They read those names back from column 1 of the playlist grid
 * and wait for the in-place editor to take focus. Many checks go through WaitUntil, because rows
 * and labels are updated from the window's event loop rather than within the triggering call.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "app/BrowserPanel.h"
#include "app/CaptionPanel.h"
#include "app/CompilationBar.h"
#include "app/PlayerBar.h"
#include "widgets/Colours.h"
#include "app/PlaylistPanel.h"
#include "app/QtUserDialogs.h"
#include "widgets/ElidedLabel.h"
#include "widgets/TrackGridView.h"
#include "app/VetoSplitter.h"
#include "app/WaitUntil.h"
#include "app/fSongloomMain.h"
#include "support/Mp3Builder.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlayback.h"
#include "support/TempDir.h"
#include "tracks/TrackColumns.h"

namespace {

// Fixture in which every window shares one autosave file, so a second window in the same test sees
// what the first one wrote on close.
class MainWindowTest : public ::testing::Test {
 protected:
  std::unique_ptr<TfrmSongloomMain> openWindow() {
    // The three positional initializers fill dialogs, playlistItems and playback, the first three
    // members, as the designated initializers elsewhere must list them in declaration order.
    auto window = std::make_unique<TfrmSongloomMain>(
        autosave_, WindowStandIns{&dialogs_, &dialogs_, &playback_});
    window->resize(1200, 700);
    window->show();
    QApplication::setActiveWindow(window.get());
    // Lets pending show and layout events run, so visibility and geometry checks see the window as
    // laid out.
    QApplication::processEvents();
    return window;
  }

  // Three short MP3 files and a playlist naming them.
  std::string writePlaylist() {
    // Forty default MPEG frames shared by all three files.
    const std::string audio = Mp3Frames(MpegFrame{}, 40);
    std::string m3u = "#EXTM3U\r\n";
    for (const char* name : {"a", "b", "c"}) {
      const std::string path = dir_.write(std::string(name) + ".mp3", audio);
      // Each entry gives a duration of 1 and the title "Track a", "Track b" or "Track c", which
      // becomes the track's name.
      m3u += "#EXTINF: 1,Track " + std::string(name) + "\r\n" + path + "\r\n";
    }
    return dir_.write("party.m3u", m3u);
  }

  // The three tracks in the playlist, the first selected and the grid focused.
  std::unique_ptr<TfrmSongloomMain> openWithFirstRowSelected() {
    const std::string m3u = writePlaylist();
    auto window = openWindow();
    EXPECT_TRUE(window->core().document().OpenPlaylist(m3u));
    TrackGrid& grid = window->core().tables().grid(GridId::Playlist);
    // Clears first, so row 1 (track a) is the only selected row and also the current one, which
    // Ctrl+E edits.
    grid.selection().clear();
    grid.selection().select(1);
    grid.selection().setCurrentRow(1);
    window->playlistPanel()->grdPlaylist->setFocus();
    return window;
  }

  // Starts at row 1 because row 0 of a TrackGrid is its header; column 1 holds the track name.
  static std::vector<std::string> Names(TfrmSongloomMain& window) {
    TrackGrid& grid = window.core().tables().grid(GridId::Playlist);
    std::vector<std::string> names;
    for (int row = 1; row < grid.rowCount(); ++row) names.push_back(grid.cell(row, 1));
    return names;
  }

  // The in-place editor of a track name, once it has the focus; null when it never got it.
  static QLineEdit* FocusedEditor() {
    // Polls until the focus widget is a line edit, then fetches it again, since the lambda's
    // result only says whether one was found.
    if (!WaitUntil([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }))
      return nullptr;
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
  }

  // Ctrl+E on the playlist: the track-name editor once it has the focus; null when it never got it.
  static QLineEdit* EditCurrentName(TrackGridView* view) {
    QTest::keyClick(view, Qt::Key_E, Qt::ControlModifier);
    return FocusedEditor();
  }

  static QColor CaptionColour(CaptionPanel* caption) {
    return caption->palette().color(QPalette::WindowText);
  }

  TempDir dir_;
  ScriptedDialogs dialogs_;
  ScriptedPlayback playback_;
  std::string autosave_ = dir_.file("songloom.m3u");
};

TEST_F(MainWindowTest, FirstStartShowsAnEmptyUntitledPlaylist) {
  auto window = openWindow();
  EXPECT_EQ(window->windowTitle(), "Songloom");
  PlaylistPanel* playlist = window->playlistPanel();
  EXPECT_EQ(playlist->pnlPlaylistCaption->text(), "   MP3 Playlist - Untitled");
  EXPECT_TRUE(playlist->pnlHelp->isVisible());
  EXPECT_EQ(playlist->lblInfo2->text(), "Total: 0 tracks | 00:00 | 0");
  EXPECT_EQ(window->browser()->pnlBrowserCaption->text(), "   MP3 Browser");
  EXPECT_EQ(playlist->grdPlaylist->model()->headerData(1, Qt::Horizontal).toString(),
            "Track Name");
}

TEST_F(MainWindowTest, PlaylistSurvivesARestartUntitled) {
  const std::string m3u = writePlaylist();
  {
    auto window = openWindow();
    ASSERT_TRUE(window->core().document().OpenPlaylist(m3u));
    window->refreshLabels();
    EXPECT_EQ(window->playlistPanel()->pnlPlaylistCaption->text(), "   MP3 Playlist - party");
    EXPECT_FALSE(window->playlistPanel()->pnlHelp->isVisible());
    window->close();
  }
  auto window = openWindow();
  EXPECT_EQ(Names(*window), (std::vector<std::string>{"Track a", "Track b", "Track c"}));
  EXPECT_EQ(window->playlistPanel()->pnlPlaylistCaption->text(), "   MP3 Playlist - Untitled");
  EXPECT_FALSE(window->playlistPanel()->pnlHelp->isVisible());
  EXPECT_TRUE(window->playlistPanel()->lblInfo2->text().startsWith("Total: 3 tracks"));
}

// File dialogs answered in place: each notes the filters it offers and chooses `answer`.
class FilterNotingDialogs : public QtUserDialogs {
 public:
  QString answer;
  QStringList nameFilters;

 protected:
  // Records the filters before answering, so a test can check them even when the dialog is
  // rejected; an empty answer rejects.
  int execFileDialog(QFileDialog& dialog) override {
    nameFilters = dialog.nameFilters();
    if (answer.isEmpty()) return QDialog::Rejected;
    dialog.selectFile(answer);
    return QDialog::Accepted;
  }
};

// Ctrl+O offers PLS and M3U8 files beside M3U; a PLS file chosen there opens.
TEST_F(MainWindowTest, OpenOffersThePlaylistsOfOtherPrograms) {
  dir_.write("a.mp3", Mp3Frames(MpegFrame{}, 40));
  FilterNotingDialogs files;
  // The PLS entry names a.mp3 relative to the playlist, which sits in the same temporary folder,
  // and gives it the title "From PLS".
  files.answer =
      QString::fromStdString(dir_.write("radio.pls", "[playlist]\nFile1=a.mp3\nTitle1=From PLS\n"));
  TfrmSongloomMain window(autosave_, WindowStandIns{.dialogs = &files,
                                                    .playlistItems = &dialogs_,
                                                    .playback = &playback_,
                                                    .tagEditor = &dialogs_,
                                                    .libraryFolders = &dialogs_});
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(WaitUntil([&] { return window.isVisible(); }));
  QTest::keyClick(window.playlistPanel()->grdPlaylist, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(files.nameFilters,
            (QStringList{"M3U Playlist (*.m3u)", "All playlists (*.m3u *.m3u8 *.pls)",
                         "PLS Playlist (*.pls)", "All files (*)"}));
  // Opening runs on after the key click, so the track name and caption are polled.
  EXPECT_TRUE(WaitUntil([&] { return Names(window) == std::vector<std::string>{"From PLS"}; }));
  EXPECT_TRUE(WaitUntil([&] {
    return window.playlistPanel()->pnlPlaylistCaption->text() == "   MP3 Playlist - radio";
  }));
}

TEST_F(MainWindowTest, ClosingAnEmptyPlaylistWritesOnlyTheHeader) {
  // A window opened on a missing autosave and closed at once writes just the M3U header, with
  // CRLF.
  openWindow()->close();
  EXPECT_EQ(ReadFileBytes(autosave_), "#EXTM3U\r\n");
}

// A kept playlist too large to be one is not read; it is moved aside at start, named in the
// message, and the close writes a fresh one instead of over it.
TEST_F(MainWindowTest, AnUnreadableAutosaveIsKeptAsideNotOverwritten) {
  dir_.write("songloom.m3u", "#EXTM3U\r\n");
  // Just above the 64 MB limit in the expected message.
  const std::uintmax_t size = 65 * 1024 * 1024;
  std::filesystem::resize_file(autosave_, size);  // sparse: no disk used
  // Opening reports the error and moves the file aside; closing then writes a fresh header at the
  // old path.
  openWindow()->close();
  EXPECT_EQ(dialogs_.texts(DialogKind::Error),
            std::vector<std::string>{
                "Cannot read file \"" + autosave_ +
                "\". The file is larger than 64 MB and is not a playlist.\r\nThe playlist kept "
                "from the last session was not restored. The file is kept as \"" +
                autosave_ + ".unreadable\"."});
  EXPECT_EQ(ReadFileBytes(autosave_), "#EXTM3U\r\n");
  ASSERT_TRUE(std::filesystem::exists(autosave_ + ".unreadable"));
  // The aside file keeps its full size, so it was moved whole, not rewritten.
  EXPECT_EQ(std::filesystem::file_size(autosave_ + ".unreadable"), size);
}

TEST_F(MainWindowTest, ShortcutsReachThePlaylistCommands) {
  auto window = openWithFirstRowSelected();
  TrackGrid& grid = window->core().tables().grid(GridId::Playlist);
  TrackGridView* view = window->playlistPanel()->grdPlaylist;

  // Alt+Down moves the selected row down one place, so a and b swap while the number column stays
  // "1.", "2.".
  QTest::keyClick(view, Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(Names(*window), (std::vector<std::string>{"Track b", "Track a", "Track c"}));
  EXPECT_EQ(grid.cell(1, 0), "1.");
  EXPECT_EQ(grid.cell(2, 0), "2.");

  // Ctrl+E edits the current row's name: Del then deletes text, not rows.
  QLineEdit* editor = EditCurrentName(view);
  ASSERT_NE(editor, nullptr);
  // With the cursor at the start, Delete removes the "T", giving "rack a", and Return commits it.
  editor->setCursorPosition(0);
  QTest::keyClick(editor, Qt::Key_Delete);
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_FALSE(window->core().editor().editingTrackName());
  EXPECT_EQ(Names(*window), (std::vector<std::string>{"Track b", "rack a", "Track c"}));

  view->setFocus();
  // Back on the grid, Delete removes the selected row, which followed track a through the move and
  // the rename.
  QTest::keyClick(view, Qt::Key_Delete);
  EXPECT_EQ(Names(*window), (std::vector<std::string>{"Track b", "Track c"}));
  EXPECT_TRUE(window->playlistPanel()->lblInfo2->text().startsWith("Total: 2 tracks"));
}

TEST_F(MainWindowTest, ACommandDuringEditingKeepsTheTypedName) {
  auto window = openWithFirstRowSelected();
  TrackGridView* view = window->playlistPanel()->grdPlaylist;
  QLineEdit* editor = EditCurrentName(view);
  ASSERT_NE(editor, nullptr);
  // The text is set but never committed with Return.
  editor->setText("Opening");
  // Alt+Down with the editor open first commits "Opening", then moves that row down to second
  // place.
  QTest::keyClick(editor, Qt::Key_Down, Qt::AltModifier);
  EXPECT_FALSE(window->core().editor().editingTrackName());
  EXPECT_EQ(Names(*window), (std::vector<std::string>{"Track b", "Opening", "Track c"}));
}

// A name typed with Ctrl+E, like a name the playlist file gave, stays through Create Comp's check
// of the files, whatever follows it.
TEST_F(MainWindowTest, CreateCompKeepsATypedTrackName) {
  auto window = openWithFirstRowSelected();
  TrackGridView* view = window->playlistPanel()->grdPlaylist;
  QLineEdit* editor = EditCurrentName(view);
  ASSERT_NE(editor, nullptr);
  // Selecting all before typing replaces the whole name.
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("My Opener"));
  QTest::keyClick(editor, Qt::Key_Return);
  ASSERT_TRUE(WaitUntil([&] { return !window->core().editor().editingTrackName(); }));
  // Reads the view's model, whose rows start at 0 with no header row, unlike the TrackGrid read by
  // Names.
  const auto shownNames = [view] {
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(); ++row)
      names << view->model()->index(row, kPlaylistTrackNameColumn).data().toString();
    return names;
  };
  ASSERT_EQ(shownNames(), (QStringList{"My Opener", "Track b", "Track c"}));
  view->setFocus();
  // An empty folder answer cancels the destination dialog; unusedAnswers of 0 below proves Ctrl+C
  // got as far as asking for it.
  dialogs_.willChooseFolder("");  // the destination dialog cancelled
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(dialogs_.unusedAnswers(), 0u);
  EXPECT_EQ(shownNames(), (QStringList{"My Opener", "Track b", "Track c"}));
}

// A playlist of files without audio adds nothing to the totals, and Remove All still empties it.
TEST_F(MainWindowTest, RemoveAllEmptiesAPlaylistOfFilesWithoutAudio) {
  const std::string m3u = dir_.write(
      "silent.m3u", dir_.write("a.mp3", "") + "\r\n" + dir_.write("b.mp3", "") + "\r\n");
  auto window = openWindow();
  ASSERT_TRUE(window->core().document().OpenPlaylist(m3u));
  window->refreshLabels();
  PlaylistPanel* playlist = window->playlistPanel();
  ASSERT_EQ(playlist->grdPlaylist->model()->rowCount(), 2);
  ASSERT_FALSE(playlist->pnlHelp->isVisible());
  playlist->grdPlaylist->setFocus();
  dialogs_.willAnswer(DialogAnswer::Yes);
  // Ctrl+Shift+Del is Remove All; the scripted Yes answers its confirmation.
  QTest::keyClick(playlist->grdPlaylist, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(dialogs_.texts(DialogKind::YesNo),
            std::vector<std::string>{"Are you sure you want to Remove All?"});
  EXPECT_TRUE(WaitUntil([&] { return playlist->pnlHelp->isVisible(); }));
  EXPECT_EQ(playlist->lblInfo2->text(), "Total: 0 tracks | 00:00 | 0");
}

// Ctrl+Z after Remove All brings the rows back, and the totals and capacity lines follow;
// Ctrl+Shift+Z removes them again.
TEST_F(MainWindowTest, CtrlZAfterRemoveAllBringsTheRowsBack) {
  auto window = openWithFirstRowSelected();
  window->refreshLabels();
  PlaylistPanel* playlist = window->playlistPanel();
  TrackGridView* view = playlist->grdPlaylist;
  // Totals and capacity are recorded before the removal, so after undo they can be compared as
  // whole texts.
  const QString totals = playlist->lblInfo2->text();
  // fullText is compared rather than the shown text, which the label may elide.
  const QString capacity = playlist->pnlCompile->lblCapacity->fullText();
  ASSERT_TRUE(totals.startsWith("Total: 3 tracks"));
  dialogs_.willAnswer(DialogAnswer::Yes);
  QTest::keyClick(view, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(WaitUntil([&] { return playlist->pnlHelp->isVisible(); }));

  QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(WaitUntil([&] { return view->model()->rowCount() == 3; }));
  EXPECT_EQ(Names(*window), (std::vector<std::string>{"Track a", "Track b", "Track c"}));
  EXPECT_TRUE(WaitUntil([&] { return playlist->lblInfo2->text() == totals; }))
      << playlist->lblInfo2->text().toStdString();
  EXPECT_TRUE(WaitUntil([&] { return playlist->pnlCompile->lblCapacity->fullText() == capacity; }));
  EXPECT_TRUE(WaitUntil([&] { return !playlist->pnlHelp->isVisible(); }));

  // Ctrl+Shift+Z redoes the removal, leaving the playlist grid empty again.
  QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(WaitUntil([&] { return playlist->pnlHelp->isVisible(); }));
  EXPECT_TRUE(window->core().tables().grid(GridId::Playlist).isEmpty());
}

// A typed playlist name is shown whole and names the compilation folder whole, with "/" replaced.
TEST_F(MainWindowTest, ATypedPlaylistNameIsShownWholeAndNamesTheCompilation) {
  auto window = openWithFirstRowSelected();
  TrackGridView* view = window->playlistPanel()->grdPlaylist;
  // Answers the playlist-name prompt that Ctrl+P opens.
  dialogs_.willEnterText("Road Trip: Summer/2024 | Vol. 1");
  QTest::keyClick(view, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(window->playlistPanel()->pnlPlaylistCaption->text(),
            "   MP3 Playlist - Road Trip: Summer/2024 | Vol. 1");
  const std::string dest = dir_.mkdir("dest");
  dialogs_.willChooseFolder(dest);
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  // The compilation folder keeps every other character of the typed name; only the slash becomes
  // an underscore.
  EXPECT_EQ(SortedFolderNames(dest), std::vector<std::string>{"Road Trip: Summer_2024 | Vol. 1"});
}

TEST_F(MainWindowTest, CreateCompOnAnEmptyPlaylistSaysSo) {
  auto window = openWindow();
  // Ctrl+C on the grid and the player bar's button each report the empty playlist once, with the
  // same text.
  QTest::keyClick(window->playlistPanel()->grdPlaylist, Qt::Key_C, Qt::ControlModifier);
  window->playerBar()->btnCreateMP3Comp->click();
  const auto messages = dialogs_.texts(DialogKind::Inform);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(messages[0].starts_with("MP3 Playlist is empty!")) << messages[0];
  EXPECT_EQ(messages[1], messages[0]);
}

TEST_F(MainWindowTest, SplitterRefusesToSqueezeThePlaylistBelow300Pixels) {
  auto window = openWindow();
  const int width = window->width();
  // The two positions are one pixel apart, so the limit is pinned at exactly 300 pixels for the
  // playlist.
  EXPECT_FALSE(window->spl2()->dragTo(width - 312));  // playlist 299
  EXPECT_TRUE(window->spl2()->dragTo(width - 313));   // playlist 300
  EXPECT_FALSE(window->browser()->spl1->dragTo(199));
}

TEST_F(MainWindowTest, PressesMarkTheActiveSideInItsCaption) {
  auto window = openWindow();
  CaptionPanel* browserCaption = window->browser()->pnlBrowserCaption;
  CaptionPanel* playlistCaption = window->playlistPanel()->pnlPlaylistCaption;
  const QColor yellow = StoredColour(colours::kActiveCaption);
  const QColor white = StoredColour(colours::kInactiveCaption);
  // At start the browser side is the active one.
  EXPECT_EQ(CaptionColour(browserCaption), yellow);

  // A left press on the playlist grid makes its side active.
  QTest::mousePress(window->playlistPanel()->grdPlaylist->viewport(), Qt::LeftButton, {},
                    QPoint(20, 5));
  EXPECT_TRUE(window->core().playlistSideActive());
  EXPECT_EQ(CaptionColour(playlistCaption), yellow);
  EXPECT_EQ(CaptionColour(browserCaption), white);

  // A right press on the browser grid also moves the active side back.
  QTest::mousePress(window->browser()->grdBrowser->viewport(), Qt::RightButton, {},
                    QPoint(20, 5));
  EXPECT_FALSE(window->core().playlistSideActive());
  EXPECT_EQ(CaptionColour(browserCaption), yellow);
  EXPECT_EQ(CaptionColour(playlistCaption), white);
}

// Measure Loudness runs in the background: the line under the playlist says how far it got, the
// column shows from then on, and each track gets its value as it arrives.
TEST_F(MainWindowTest, MeasureLoudnessFillsItsColumnWhileTheWindowRuns) {
  auto window = openWithFirstRowSelected();
  MainWindowCore& core = window->core();
  TrackGrid& grid = core.tables().grid(GridId::Playlist);
  // The loudness column is looked up by name, so the test does not depend on its position.
  const int column = core.tables().ColumnByName(grid, kColumnLoudness);
  ASSERT_TRUE(grid.columns().isHidden(column));
  window->action("actMeasureLoudness")->trigger();
  EXPECT_FALSE(grid.columns().isHidden(column));
  // The progress line appears as soon as the action is triggered, before any track is measured.
  EXPECT_TRUE(window->playlistPanel()->lblInfo2->text().startsWith(
      QStringLiteral("Measuring loudness: 0 of 3 (Esc cancels) | ")));
  ASSERT_TRUE(WaitUntil([&] { return !core.loudness().running(); }));
  // Rows 1 to 3 are the three data rows; each must hold a value once measuring has stopped.
  for (int row = 1; row <= 3; ++row) EXPECT_FALSE(grid.cell(row, column).empty()) << row;
  EXPECT_FALSE(window->playlistPanel()->lblInfo2->text().contains(QStringLiteral("Measuring")));
}

}  // namespace
