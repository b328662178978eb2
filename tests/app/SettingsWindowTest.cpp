#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QSettings>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <map>
#include <tuple>
#include <vector>

#include "app/BrowserPanel.h"
#include "app/CaptionPanel.h"
#include "app/CompilationBar.h"
#include "app/PlayerBar.h"
#include "app/PlaylistPanel.h"
#include "app/QtSettingsStore.h"
#include "app/QtUserDialogs.h"
#include "app/VetoSplitter.h"
#include "app/WaitUntil.h"
#include "app/fSongloomMain.h"
#include "support/FakeMountTable.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlayback.h"
#include "support/TempDir.h"
#include "tracks/TrackColumns.h"
#include "widgets/TrackGridView.h"

namespace {

class SettingsWindowTest : public ::testing::Test {
 protected:
  // A window that keeps its settings in settings_ (its folder made when first written).
  std::unique_ptr<TfrmSongloomMain> openWindow() {
    auto window = std::make_unique<TfrmSongloomMain>(dir_.file("autosave.m3u"),
                                                     WindowStandIns{.dialogs = &dialogs_,
                                                                    .playlistItems = &dialogs_,
                                                                    .playback = &playback_,
                                                                    .libraryFolders = &dialogs_,
                                                                    .mounts = &mounts_,
                                                                    .columns = &dialogs_},
                                                     std::string(), settings_);
    window->showAtStart();
    QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(WaitUntil([&] { return window->isVisible(); }));
    return window;
  }

  // What a window shows of the settings.
  struct Shown {
    bool showMp3Files, showPlaylists, repeat, shuffle;
    int volume, sizeWidth;
    friend bool operator==(const Shown&, const Shown&) = default;
  };
  static Shown ShownBy(TfrmSongloomMain& window) {
    MainWindowCore& core = window.core();
    return {core.browser().mniFilter1,
            core.browser().mniFilter2,
            window.playerBar()->btnR->isChecked(),
            window.playerBar()->btnS->isChecked(),
            window.playerBar()->barVolume->value(),
            window.gridView(GridId::Playlist)->horizontalHeader()->sectionSize(2)};
  }

  TempDir dir_;
  std::string settings_ = dir_.file("config/Songloom/songloom.ini");
  ScriptedDialogs dialogs_;
  ScriptedPlayback playback_;
  FakeMountTable mounts_;
};

// What a person set comes back in the next window: place and size, the splitter, a column's
// width, the filters, the tree's folder, volume, Repeat and Shuffle.
TEST_F(SettingsWindowTest, WhatWasSetComesBackInTheNextWindow) {
  const std::string music = dir_.mkdir("music");
  Shown set{};
  int browserWidth = 0;
  {
    auto window = openWindow();
    window->showNormal();
    window->setGeometry(40, 30, 900, 560);
    ASSERT_TRUE(WaitUntil([&] { return window->geometry() == QRect(40, 30, 900, 560); }));
    ASSERT_TRUE(window->spl2()->dragTo(560));
    browserWidth = window->spl2()->sizes().value(0);
    window->gridView(GridId::Playlist)->horizontalHeader()->resizeSection(2, 90);
    window->core().menus().Choose(MenuClick{MenuCommand::Filter2, {}, 0, 0});
    window->playerBar()->barVolume->setValue(4000);
    QTest::keyClick(window.get(), Qt::Key_R, Qt::AltModifier);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
    window->openStartPath(music);
    ASSERT_TRUE(WaitUntil([&] { return window->core().browser().selectedFolder() == music; }));
    set = ShownBy(*window);
    EXPECT_EQ(set, (Shown{true, false, true, true, 4000, 90}));
    window->close();
  }
  auto window = openWindow();
  EXPECT_EQ(ShownBy(*window), set);
  EXPECT_EQ(window->geometry(), QRect(40, 30, 900, 560));
  EXPECT_FALSE(window->isMaximized());
  EXPECT_EQ(window->spl2()->sizes().value(0), browserWidth);
  EXPECT_TRUE(WaitUntil([&] { return window->core().browser().selectedFolder() == music; }));
  EXPECT_EQ(window->browser()->lstFolders->currentIndex().data().toString(), "music");
  EXPECT_TRUE(dialogs_.shown().empty());
}

// What a grid's header shows: for each column its visual place, whether it is hidden, and the
// width of a shown one.
std::vector<std::tuple<int, bool, int>> HeaderShown(TrackGridView* view) {
  const QHeaderView* header = view->horizontalHeader();
  std::vector<std::tuple<int, bool, int>> shown;
  for (int col = 0; col < header->count(); ++col) {
    const bool hidden = header->isSectionHidden(col);
    shown.emplace_back(header->visualIndex(col), hidden, hidden ? 0 : header->sectionSize(col));
  }
  return shown;
}

// Columns hidden, moved and widened come back in every grid; the search result shows the
// library's arrangement.
TEST_F(SettingsWindowTest, ArrangedColumnsComeBackInEveryGrid) {
  const GridId grids[] = {GridId::Browser, GridId::Library, GridId::Search, GridId::Playlist};
  std::map<GridId, std::vector<std::tuple<int, bool, int>>> arranged;
  {
    auto window = openWindow();
    std::map<GridId, std::vector<std::tuple<int, bool, int>>> defaults;
    for (GridId id : grids) defaults[id] = HeaderShown(window->gridView(id));
    for (GridId id : {GridId::Browser, GridId::Library, GridId::Playlist}) {
      // Browser side: hide "Type" (entry 1), move "Year" (entry 8) up. Playlist: hide "Size"
      // (entry 1), show "Year" (entry 6) and move it up.
      const bool playlist = id == GridId::Playlist;
      dialogs_.willChooseColumns([playlist](ColumnChooser& chooser) {
        chooser.lstColumnsClickCheck(1, false);
        const int year = playlist ? 6 : 8;
        if (playlist) chooser.lstColumnsClickCheck(year, true);
        chooser.lstColumnsClick(year);
        chooser.btnUpClick();
        chooser.btnUpClick();
      });
      window->core().grids().setActiveGrid(id);
      window->core().mniCColumns1Click();
      const int widened = playlist ? kPlaylistTrackNameColumn : 0;  // "Track Name", "File Name"
      window->gridView(id)->horizontalHeader()->resizeSection(widened, 321);
    }
    for (GridId id : grids) {
      arranged[id] = HeaderShown(window->gridView(id));
      EXPECT_NE(arranged[id], defaults[id]) << static_cast<int>(id);
    }
    window->close();
  }
  // The search result shows the library's columns as the person left them, widths included.
  EXPECT_EQ(arranged[GridId::Search], arranged[GridId::Library]);
  auto window = openWindow();
  for (GridId id : grids)
    EXPECT_EQ(HeaderShown(window->gridView(id)), arranged[id]) << static_cast<int>(id);
  EXPECT_TRUE(dialogs_.texts(DialogKind::Error).empty());
}

// A typed playlist name comes back with the kept playlist, whole; a playlist named after a file
// comes back untitled.
TEST_F(SettingsWindowTest, ATypedPlaylistNameComesBackWithTheKeptPlaylist) {
  const QString caption = QStringLiteral("   MP3 Playlist - Road Trip: Summer/2024 | Vol. 1");
  {
    auto window = openWindow();
    dialogs_.willEnterText("Road Trip: Summer/2024 | Vol. 1");
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(window->playlistPanel()->pnlPlaylistCaption->text(), caption);
    window->close();
  }
  {
    auto window = openWindow();
    EXPECT_EQ(window->playlistPanel()->pnlPlaylistCaption->text(), caption);
    window->openStartPath(dir_.write("party.m3u", "#EXTM3U\r\n"));  // named after its file
    EXPECT_EQ(window->playlistPanel()->pnlPlaylistCaption->text(), "   MP3 Playlist - party");
    window->close();
  }
  auto window = openWindow();
  EXPECT_EQ(window->playlistPanel()->pnlPlaylistCaption->text(), "   MP3 Playlist - Untitled");
}

// The first start, and a start with a damaged settings file, look the same: the defaults,
// maximized, without a word; the close then writes settings that read back.
TEST_F(SettingsWindowTest, ADamagedFileStartsAsTheFirstStartDid) {
  Shown first{};
  {
    auto window = openWindow();
    EXPECT_TRUE(window->isMaximized());
    first = ShownBy(*window);
    EXPECT_EQ(first.volume, 10000);
    EXPECT_TRUE(first.showMp3Files && first.showPlaylists && !first.repeat && !first.shuffle);
    window->close();
  }
  EXPECT_TRUE(ReadRememberedSettings(QtSettingsStore(QString::fromStdString(settings_))).window);

  dir_.write("config/Songloom/songloom.ini",
             std::string("\x01\xff[[[\n=\nplayer/volume=3\n\0", 30));
  {
    auto window = openWindow();
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(ShownBy(*window), first);
    window->close();
  }
  EXPECT_TRUE(dialogs_.shown().empty());
  const RememberedSettings written =
      ReadRememberedSettings(QtSettingsStore(QString::fromStdString(settings_)));
  EXPECT_TRUE(written.window);
  EXPECT_EQ(written.volume, 10000);
}

// The compilation target and options come back in the bar; a target name the program does not
// know starts as a Folder, without a word.
TEST_F(SettingsWindowTest, TheCompilationTargetComesBackInTheBar) {
  {
    auto window = openWindow();
    CompilationChoice& choice = window->core().compilationChoice();
    choice.setTarget(CompilationTarget::DataCd);
    choice.setM3u(false);
    choice.setRetag(true);
    choice.setTrackNames(true);
    window->close();
  }
  {
    auto window = openWindow();
    const CompilationBar* bar = window->playlistPanel()->pnlCompile;
    EXPECT_EQ(bar->cmbTarget->currentText(), "Data CD");
    EXPECT_FALSE(bar->actM3u->isChecked());
    EXPECT_TRUE(bar->actTracklist->isChecked());
    EXPECT_TRUE(bar->actRetag->isChecked());
    // Off by default for a disc; ticked, remembered, and unticked from the menu.
    EXPECT_TRUE(bar->actTrackNames->isChecked());
    bar->actTrackNames->trigger();
    EXPECT_EQ(window->core().compilationChoice().options().trackNames, false);
    window->close();
  }
  {
    QSettings edited(QString::fromStdString(settings_), QSettings::IniFormat);
    edited.setValue("compile/target", "blu-ray");
  }
  auto window = openWindow();
  EXPECT_EQ(window->core().compilationChoice().target(), CompilationTarget::Folder);
  EXPECT_EQ(window->playlistPanel()->pnlCompile->cmbTarget->currentText(), "Folder");
  EXPECT_TRUE(window->playlistPanel()->pnlCompile->actRetag->isChecked());
  EXPECT_TRUE(dialogs_.shown().empty());
}

// A place on no screen (a monitor since unplugged) is not taken: the window starts as the first
// time, where it can be seen.
TEST_F(SettingsWindowTest, APlaceOffEveryScreenIsNotTaken) {
  dir_.write("config/Songloom/songloom.ini",
             "[window]\nx=50000\ny=40\nwidth=900\nheight=560\nmaximized=false\n");
  auto window = openWindow();
  EXPECT_TRUE(window->isMaximized());
  EXPECT_NE(QGuiApplication::screenAt(window->geometry().center()), nullptr);
}

// File dialogs answered in place: each notes the folder it was shown in and its kind, and
// takes the next answer (none: cancelled).
class AnsweredDialogs : public QtUserDialogs {
 public:
  std::vector<QString> answers;
  std::vector<QString> shownFolders;
  std::vector<QFileDialog::AcceptMode> modes;
  QString nameFilter;  // chosen with the answer when not empty

 protected:
  int execFileDialog(QFileDialog& dialog) override {
    shownFolders.push_back(dialog.directory().absolutePath());
    modes.push_back(dialog.acceptMode());
    if (answers.empty()) return QDialog::Rejected;
    dialog.selectFile(answers.front());
    if (!nameFilter.isEmpty()) dialog.selectNameFilter(nameFilter);
    answers.erase(answers.begin());
    return QDialog::Accepted;
  }
};

// Each kind of file dialog starts where the last one of its kind ended; a cancelled one leaves
// that folder as it was.
TEST_F(SettingsWindowTest, EachFileDialogStartsInTheFolderItsKindEndedInLastTime) {
  const std::string lists = dir_.mkdir("lists");
  const std::string saved = dir_.mkdir("saved");
  const std::string m3u = dir_.write("lists/party.m3u", "#EXTM3U\r\n");
  AnsweredDialogs dialogs;
  dialogs.answers = {QString::fromStdString(m3u)};
  EXPECT_EQ(dialogs.chooseOpenFile("M3U Playlist|*.m3u"), m3u);
  EXPECT_EQ(dialogs.dialogFolders().at(DialogFolder::Open), lists);
  EXPECT_EQ(dialogs.chooseOpenFile("M3U Playlist|*.m3u"), "");
  dialogs.answers = {QString::fromStdString(saved + "/new.m3u")};
  EXPECT_EQ(dialogs.chooseSaveFile("M3U Playlist|*.m3u", "new.m3u"), saved + "/new.m3u");
  dialogs.chooseOpenFile("M3U Playlist|*.m3u");
  dialogs.chooseSaveFile("M3U Playlist|*.m3u", "other.m3u");
  ASSERT_EQ(dialogs.shownFolders.size(), 5u);
  EXPECT_EQ(dialogs.shownFolders[1].toStdString(), lists);
  EXPECT_EQ(dialogs.shownFolders[3].toStdString(), lists);
  EXPECT_EQ(dialogs.shownFolders[4].toStdString(), saved);
  EXPECT_EQ(dialogs.modes[2], QFileDialog::AcceptSave);
}

// The export dialog tells which of its filters was chosen.
TEST_F(SettingsWindowTest, TheExportDialogTellsTheChosenFilter) {
  const std::string out = dir_.mkdir("out");
  AnsweredDialogs dialogs;
  dialogs.answers = {QString::fromStdString(out + "/list.html")};
  dialogs.nameFilter = "HTML File (*.html)";
  const SaveFileChoice choice =
      dialogs.chooseSaveFileAndFilter("Text File|*.txt|HTML File|*.html");
  EXPECT_EQ(choice.path, out + "/list.html");
  EXPECT_EQ(choice.filter, 1);
  EXPECT_EQ(dialogs.dialogFolders().at(DialogFolder::Export), out);
}

}  // namespace
