/*
 * Tests how the main window core sends view switches, panel clicks and commands to the playlist,
 * library and browser grids, and how each caller reaches the tag editor. The fixture builds one
 * core on scripted dialogs and playback, with an empty library folder. CoreWithFiveTracks and
 * several tests build more cores on the same scripted services, so dialog records pile up across
 * cores within one test. MainWindowTagTest adds a browser folder and a two-track playlist to that
 * fixture. Results are read back from grid cells, selections and what the scripted dialogs
 * recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/Mp3Builder.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlayback.h"
#include "support/TagBuilder.h"
#include "support/TempDir.h"
#include "tracks/TrackTexts.h"
#include "window/MainWindowCore.h"

namespace {

class MainWindowCoreTest : public ::testing::Test {
 protected:
  MainWindowCoreTest() {
    // FormCreate is the first call on every core these tests build.
    core.FormCreate();
    // The library of these tests is an empty folder: no test scans the machine.
    core.library().setLibraryFolders({dir.mkdir("library")});
  }

  // A window core of its own with the tracks a … e in the playlist, the third selected and the
  // playlist side active.
  std::unique_ptr<MainWindowCore> CoreWithFiveTracks() {
    // Every track gets the same ten-frame audio, so the tracks differ only by name.
    const std::string audio = Mp3Frames(MpegFrame{}, 10);
    std::string m3u = "#EXTM3U\r\n";
    for (const char* name : {"a", "b", "c", "d", "e"}) {
      const std::string path = dir.write(std::string(name) + ".mp3", audio);
      // The letter given as the EXTINF title is what Names later reads back from column 1.
      m3u += "#EXTINF:1," + std::string(name) + "\r\n" + path + "\r\n";
    }
    // The core gets its own autosave file, apart from the fixture core's.
    auto five = std::make_unique<MainWindowCore>(ShellServices{dialogs, dialogs, playback, dialogs},
                                                 dir.file("five-autosave.m3u"));
    five->FormCreate();
    EXPECT_TRUE(five->document().OpenPlaylist(dir.write("five.m3u", m3u)));
    TrackGrid& grid = five->tables().grid(GridId::Playlist);
    // The selection is cleared first so that only row 3 ("c") stays selected after the open; row 0
    // is the header.
    grid.selection().clear();
    grid.selection().select(3);
    grid.selection().setCurrentRow(3);
    // true makes the playlist side the active one.
    five->ActivatePanel(true);
    return five;
  }

  static std::string Names(MainWindowCore& core) {
    TrackGrid& grid = core.tables().grid(GridId::Playlist);
    std::string names;
    // Row 0 is the header, so five tracks give "abcde".
    for (int row = 1; row < grid.rowCount(); ++row) names += grid.cell(row, 1);
    return names;
  }

  TempDir dir;
  ScriptedDialogs dialogs;
  ScriptedPlayback playback;
  // Declared last because members start in declaration order: dir and the scripted services must
  // exist before this initializer uses them.
  MainWindowCore core{{dialogs, dialogs, playback, dialogs}, dir.file("songloom.m3u")};
};

// Ctrl+L, Ctrl+F and the radio buttons change the view, never the active side; on the browser
// side the commands follow to the grid the view shows.
TEST_F(MainWindowCoreTest, SwitchingViewsKeepsTheActiveSide) {
  struct Case {
    const char* what;
    bool playlistSide;
    bool libraryBuilt;
    GridId active;  // after the switch to the library
  };
  const Case cases[] = {
      {"playlist side, library built", true, true, GridId::Playlist},
      {"playlist side, first switch", true, false, GridId::Playlist},
      {"browser side, library built", false, true, GridId::Library},
      {"browser side, first switch", false, false, GridId::Library},
  };
  const std::string audio = Mp3Frames(MpegFrame{}, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case builds a fresh core so that one case's built library cannot carry over to the
    // next.
    MainWindowCore fresh{{dialogs, dialogs, playback, dialogs}, dir.file("fresh.m3u")};
    fresh.FormCreate();
    fresh.library().setLibraryFolders({dir.mkdir("tracks")});
    // The track is written before any switch, so the library grid is not empty once it is built.
    dir.write("tracks/a.mp3", audio);
    // Switching to the library and back builds it, so the switch under test is no longer the first
    // one.
    if (c.libraryBuilt) {
      fresh.Execute(MainCommand::View2);
      fresh.Execute(MainCommand::View1);
    }
    fresh.ActivatePanel(c.playlistSide);
    fresh.Execute(MainCommand::View2);  // Ctrl+L
    EXPECT_TRUE(fresh.libraryViewShown());
    EXPECT_FALSE(fresh.tables().grid(GridId::Library).isEmpty());
    EXPECT_EQ(fresh.browser().shownGridId(), GridId::Library);
    // On the playlist side the active grid stays the playlist; on the browser side it follows to
    // the library grid.
    EXPECT_EQ(fresh.grids().activeGridId(), c.active);
    // The caption colour marks the active side, so a view switch does not change it.
    EXPECT_EQ(fresh.playlistCaptionColour(),
              c.playlistSide ? kActiveCaptionColour : kInactiveCaptionColour);
    fresh.Execute(MainCommand::View1);  // Ctrl+F
    EXPECT_EQ(fresh.browser().shownGridId(), GridId::Browser);
    EXPECT_EQ(fresh.grids().activeGridId(), c.playlistSide ? GridId::Playlist : GridId::Browser);
  }
}

// On the browser side, clicking the label shows the library view and makes the library grid
// active.
TEST_F(MainWindowCoreTest, TheLibraryLabelActsOnlyWhileTheFolderTreeIsShown) {
  core.ActivatePanel(false);
  core.pnlLibraryClick();
  EXPECT_TRUE(core.libraryViewShown());
  EXPECT_EQ(core.grids().activeGridId(), GridId::Library);

  // Shown already (here with a search result): the label changes nothing.
  core.setLibraryView(true, true);
  core.ActivatePanel(true);
  core.pnlLibraryClick();
  EXPECT_EQ(core.browser().shownGridId(), GridId::Search);
  // The click changes neither the shown grid nor the active side.
  EXPECT_TRUE(core.playlistSideActive());
}

// Each command reaches its own operation (those that ask nothing are enough to tell them apart).
TEST_F(MainWindowCoreTest, ACommandRunsItsOperation) {
  struct Case {
    MainCommand command;
    std::string names;
    std::vector<int> selected;
  };
  // Each case starts from "abcde" with row 3 ("c") selected. MoveUp swaps c with b and the
  // selection follows to row 2. InvertSelection selects every other row. ReverseOrder keeps c at
  // row 3, and RemoveSel leaves nothing selected.
  const std::vector<Case> cases = {
      {MainCommand::SelectAll, "abcde", {1, 2, 3, 4, 5}},
      {MainCommand::InvertSelection, "abcde", {1, 2, 4, 5}},
      {MainCommand::MoveUp, "acbde", {2}},
      {MainCommand::MoveDown, "abdce", {4}},
      {MainCommand::MoveTop, "cabde", {1}},
      {MainCommand::MoveBottom, "abdec", {5}},
      {MainCommand::ReverseOrder, "edcba", {3}},
      {MainCommand::RemoveSel, "abde", {}},
      {MainCommand::AppendItem, "abcde", {3}},  // the playlist is no source of items
  };
  for (const Case& c : cases) {
    // The trace shows the command's enum number.
    SCOPED_TRACE(static_cast<int>(c.command));
    // Each command changes the playlist, so every case gets a fresh five-track core.
    const std::unique_ptr<MainWindowCore> five = CoreWithFiveTracks();
    five->Execute(c.command);
    EXPECT_EQ(Names(*five), c.names);
    EXPECT_EQ(five->tables().grid(GridId::Playlist).selection().rows(), c.selected);
  }
  const std::unique_ptr<MainWindowCore> five = CoreWithFiveTracks();
  // EditTrackName asks nothing; it only starts the in-place name editor.
  five->Execute(MainCommand::EditTrackName);
  EXPECT_TRUE(five->editor().editingTrackName());
}

// The export and column commands open their choosers for the active grid; without a column
// dialog they do nothing.
TEST_F(MainWindowCoreTest, TheExportAndColumnCommandsOpenTheirChoosers) {
  const std::unique_ptr<MainWindowCore> five = CoreWithFiveTracks();
  five->Execute(MainCommand::CustomizeColumns);
  five->Execute(MainCommand::Export);
  five->Execute(MainCommand::ExportSelected);
  // CoreWithFiveTracks passes no column dialog, so none of the three commands records a chooser.
  EXPECT_TRUE(dialogs.columnChoosers().empty());

  // The column dialog goes in the seventh service slot, after two empty ones.
  MainWindowCore withColumns({dialogs, dialogs, playback, dialogs, nullptr, nullptr, &dialogs},
                             dir.file("columns-autosave.m3u"));
  withColumns.FormCreate();
  // This reopens the five.m3u written by CoreWithFiveTracks above.
  ASSERT_TRUE(withColumns.document().OpenPlaylist(dir.file("five.m3u")));
  withColumns.tables().grid(GridId::Playlist).selection().select(2);
  withColumns.ActivatePanel(true);
  // One cancel is queued for each of the three choosers, so none of them changes columns or
  // exports.
  dialogs.willCancelColumns().willCancelColumns().willCancelColumns();
  withColumns.Execute(MainCommand::CustomizeColumns);
  withColumns.Execute(MainCommand::Export);
  withColumns.Execute(MainCommand::ExportSelected);
  const std::vector<ShownColumnChooser>& shown = dialogs.columnChoosers();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].lbl1, "Select the columns you want to display in MP3 Playlist");
  EXPECT_EQ(shown[1].lbl1, "Select the columns you want to export");
  EXPECT_EQ(shown[1].entries.size(), 12u);  // the playlist's list
  EXPECT_EQ(shown[2].entries.size(), 10u);  // the browser's list
}

// --- the tag editor's callers --------------------------------------------------------------------

// The browser lists a folder with a subfolder, two tracks and a playlist file; the playlist holds
// the two tracks.
class MainWindowTagTest : public MainWindowCoreTest {
 protected:
  // a carries an ID3v2.3 tag with the title "A", b is bare frames, and list.m3u holds only a.
  MainWindowTagTest() {
    const std::string audio = Mp3Frames(MpegFrame{}, 10);
    a = dir.write("music/a.mp3", Id3v2Tag(3, Id3v2Frame23("TIT2", Id3v2TextPayload("A"))) + audio);
    b = dir.write("music/b.mp3", audio);
    dir.write("music/list.m3u", a + "\r\n");
    dir.mkdir("music/sub");
    core.browser().lstFoldersChange(dir.file("music"));
    // The timer tick is fired at once so that the browser rows exist before any test picks one.
    core.browser().tmrTimer();
    EXPECT_TRUE(core.document().OpenPlaylist(dir.write("two.m3u", a + "\r\n" + b + "\r\n")));
  }

  // Makes the browser row of this file name current and selected, with the browser side active.
  void PickBrowserRow(const std::string& name) {
    TrackGrid& grid = core.tables().grid(GridId::Browser);
    for (int row = 1; row < grid.rowCount(); ++row) {
      // Column 0 of the browser grid holds the file name.
      if (grid.cell(row, 0) != name) continue;
      grid.selection().clear();
      grid.selection().select(row);
      grid.selection().setCurrentRow(row);
    }
    // The browser side is made active only after its row is picked.
    core.ActivatePanel(false);
  }
  // Lists the file each recorded tag editor was opened on, in order.
  std::vector<std::string> EditedFiles() const {
    std::vector<std::string> files;
    for (const ShownTagEditor& shown : dialogs.tagEditors()) files.push_back(shown.view.edtFile);
    return files;
  }

  std::string a, b;
};

TEST_F(MainWindowTagTest, TheCommandOpensWhatTheCurrentRowHolds) {
  struct Case {
    const char* row;
    std::size_t editors;
    std::size_t viewers;
  };
  const std::vector<Case> cases = {
      {"a.mp3", 1, 0},
      {"sub", 0, 0},       // a folder: nothing
      {"list.m3u", 0, 1},  // a playlist file: its items
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // All cases run on one core, so the counts are compared as differences from these starting
    // values.
    const std::size_t editors = dialogs.tagEditors().size();
    const std::size_t viewers = dialogs.playlistItems().size();
    PickBrowserRow(c.row);
    // A cancel is queued only when an editor is expected, so no queued answer is left over for
    // later cases.
    if (c.editors > 0) dialogs.willCancelTag();
    core.Execute(MainCommand::UpdateTag);
    EXPECT_EQ(dialogs.tagEditors().size() - editors, c.editors);
    EXPECT_EQ(dialogs.playlistItems().size() - viewers, c.viewers);
  }
  // Across the three cases, only a's editor opened.
  EXPECT_EQ(EditedFiles(), std::vector<std::string>{a});
}

TEST_F(MainWindowTagTest, TheCommandNeedsASelectedRow) {
  core.tables().grid(GridId::Browser).selection().clear();
  core.ActivatePanel(false);
  // With no browser row selected, nothing opens.
  core.actUpdateTagExecute();
  core.ActivatePanel(true);
  core.tables().grid(GridId::Playlist).selection().clear();
  core.actUpdateTagExecute();
  // Clearing leaves the empty playlist with one blank row, and selecting it must not open an
  // editor either.
  core.tables().ClearGrid(core.tables().grid(GridId::Playlist));
  core.tables().grid(GridId::Playlist).selection().select(1);
  core.actUpdateTagExecute();  // the empty playlist's blank row
  EXPECT_TRUE(dialogs.tagEditors().empty());

  TrackGrid& playlist = core.tables().grid(GridId::Playlist);
  // Reopening two.m3u restores the rows; row 2 is b.
  ASSERT_TRUE(core.document().OpenPlaylist(dir.file("two.m3u")));
  playlist.selection().select(2);
  playlist.selection().setCurrentRow(2);
  dialogs.willCancelTag();
  core.actUpdateTagExecute();
  EXPECT_EQ(EditedFiles(), std::vector<std::string>{b});
}

TEST_F(MainWindowTagTest, ThePlayersTrackNameAndMenuItemEditThePlayersFile) {
  core.lblTrNameDblClick();  // the player holds nothing
  EXPECT_TRUE(dialogs.tagEditors().empty());

  TrackGrid& playlist = core.tables().grid(GridId::Playlist);
  // The player now holds b, while the browser row picked next is a; both callers must edit b.
  core.player().PlayTrack(playlist, 2);
  PickBrowserRow("a.mp3");
  dialogs.willCancelTag().willCancelTag();
  core.lblTrNameDblClick();
  core.mniTag3Click();
  EXPECT_EQ(EditedFiles(), (std::vector<std::string>{b, b}));

  // A folder row current in the active grid blocks both callers, even though the player holds a
  // file.
  PickBrowserRow("sub");  // a folder row current in the active browser grid: neither opens
  core.lblTrNameDblClick();
  core.mniTag3Click();
  EXPECT_EQ(dialogs.tagEditors().size(), 2u);
}

// With nothing playing, the menu item edits the current browser row, just as the command does.
TEST_F(MainWindowTagTest, WithoutAPlayerFileTheMenuItemActsAsTheCommand) {
  PickBrowserRow("a.mp3");
  dialogs.willCancelTag();
  core.mniTag3Click();
  EXPECT_EQ(EditedFiles(), std::vector<std::string>{a});
}

TEST_F(MainWindowTagTest, AfterAnUpdateTheTotalsLineShowsTheNewSize) {
  core.ActivatePanel(true);
  TrackGrid& playlist = core.tables().grid(GridId::Playlist);
  playlist.selection().clear();
  playlist.selection().select(2);
  playlist.selection().setCurrentRow(2);
  const std::string before = core.editor().lblInfo2();
  // The scripted editor stores a 2000-character title, which grows the file's tag, so the totals
  // line must change.
  dialogs.willUpdateTag([](TagTexts& t) { t.title = std::string(2000, 'x'); });
  core.actUpdateTagExecute();
  EXPECT_NE(core.editor().lblInfo2(), before);
  const recMP3Size& totals = core.tables().MP3Size(playlist);
  EXPECT_EQ(core.editor().lblInfo2(),
            TotalsLine("Total", "tracks", totals.Count, totals.Duration, totals.Size));
  // The totals size must equal both files' sizes on disk as read after the update.
  EXPECT_EQ(totals.Size,
            static_cast<std::int64_t>(ReadFileBytes(a).size() + ReadFileBytes(b).size()));
}

}  // namespace
