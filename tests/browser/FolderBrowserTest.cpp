/*
 * Tests the folder browser on real temporary folders without a window. The tests cover listing
 * order and filters, the timer that starts and cancels listings, folders that cannot be listed,
 * the totals line, and opening rows. The fixture wires a browser to track tables, to a file system
 * whose faults a test can switch on, and to scripted dialogs. ScriptedDialogs counts the
 * processEvents call the listing makes for each entry and can hook it, so duringNextEvents lets a
 * test act in the middle of a listing. Select stands for the tree's selection change followed by
 * timer ticks until the timer stops. Grid row 0 is the header, so the helpers read from row 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "browser/FolderBrowser.h"
#include "metadata/MPEGaudio.h"
#include "support/FaultyFileSystem.h"
#include "support/Mp3Builder.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlayback.h"
#include "support/TempDir.h"
#include "window/MainWindowCore.h"

namespace {

using Strings = std::vector<std::string>;

// An MP3 file of ten 128 kbit/s frames: 4170 bytes, 0.261 s.
const std::string kMp3 = Mp3Frames(MpegFrame{}, 10);

class FolderBrowserTest : public testing::Test {
 protected:
  // MarkListingIdle must be called here, because until it is called the timer ticks list nothing,
  // as TicksBeforeTheWindowIsCreatedListNothing shows.
  FolderBrowserTest() {
    tables.SetUpColumns();
    browser.MarkListingIdle();
  }

  // The folder of the usual example: subfolders b and A, files z.mp3, Mix.m3u and a.pls,
  // and what is never listed: a hidden file, a dot-folder and a file of another kind.
  std::string ExampleFolder(const std::string& name = "music") {
    dir.mkdir(name + "/b");
    dir.mkdir(name + "/A");
    dir.mkdir(name + "/.config");
    dir.write(name + "/z.mp3", kMp3);
    dir.write(name + "/Mix.m3u", "#EXTM3U\n");
    dir.write(name + "/a.pls", "[playlist]\n");
    dir.write(name + "/.hidden.mp3", kMp3);
    dir.write(name + "/notes.txt", "text");
    return dir.file(name);
  }

  // The shell: a tick every 5 ms while the timer is on.
  void RunTimer() {
    // Each tick may start or finish a listing. If the timer is still on after a hundred ticks the
    // test fails instead of looping forever.
    for (int ticks = 0; browser.timerEnabled(); ++ticks) {
      ASSERT_LT(ticks, 100) << "the timer never stops";
      browser.tmrTimer();
    }
  }
  void Select(const std::string& folder) {
    browser.lstFoldersChange(folder);
    RunTimer();
  }

  Strings Column(const std::string& name) {
    Strings texts;
    // An empty grid still keeps one blank data row, so this check is needed for the helper to
    // return no texts.
    if (grid.isEmpty()) return texts;
    for (int row = 1; row < grid.rowCount(); ++row) {
      texts.push_back(grid.cell(row, tables.ColumnByName(grid, name)));
    }
    return texts;
  }
  std::vector<RowIcon> Icons() {
    std::vector<RowIcon> icons;
    for (int row = 1; row < grid.rowCount(); ++row) icons.push_back(browser.rowIcon(row));
    return icons;
  }
  int RowNamed(const std::string& fileName) {
    // Finds the row whose File Name cell matches the name; the tests use it to select rows by
    // name.
    return grid.findRow(tables.ColumnByName(grid, "File Name"), fileName);
  }

  TempDir dir;
  FaultyFileSystem fs;
  TMPEGaudio analyser{fs};
  TrackTables tables{analyser, fs};
  ScriptedDialogs dialogs;
  FolderBrowser browser{tables, dialogs, fs};
  TrackGrid& grid = tables.grid(GridId::Browser);
};

// --- listing ------------------------------------------------------------------------------

TEST_F(FolderBrowserTest, ListsSubfoldersThenFilesEachByName) {
  const std::string folder = ExampleFolder();
  Select(folder);
  // Folders come before files, and each group is sorted by name without regard to case: A comes
  // before b, and a.pls before Mix.m3u.
  EXPECT_EQ(Column("File Name"), (Strings{"A", "b", "a.pls", "Mix.m3u", "z.mp3"}));
  EXPECT_EQ(Column("Type"), (Strings{"FOLDER", "FOLDER", "PLS", "M3U", "MP3"}));
  EXPECT_EQ(Column("Path"), (Strings{folder + "/A", folder + "/b", folder + "/a.pls",
                                     folder + "/Mix.m3u", folder + "/z.mp3"}));
  EXPECT_EQ(Icons(), (std::vector<RowIcon>{RowIcon::Folder, RowIcon::Folder, RowIcon::Other,
                                           RowIcon::Other, RowIcon::Mp3}));
  // Only MP3 files count in the totals; playlists and folders add nothing.
  EXPECT_EQ(browser.lblInfo(), "Total: 1 MP3s | 00:00 | 3.98 KB");
  EXPECT_TRUE(browser.listingIdle());
  EXPECT_FALSE(browser.timerEnabled());
  // Every entry let the window's events run.
  EXPECT_EQ(dialogs.processEventsCalls(), 5);
}

TEST_F(FolderBrowserTest, BarsAndBracketsInNamesAreKept) {
  dir.mkdir("m/dir|x");
  dir.mkdir("m/[Live] 2005");
  dir.write("m/bar|pipe.mp3", kMp3);
  dir.write("m/a|b|c.m3u", "#EXTM3U\n");
  const std::string folder = dir.file("m");
  Select(folder);
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(Column("File Name"), (Strings{"[Live] 2005", "dir|x", "a|b|c.m3u", "bar|pipe.mp3"}));
  EXPECT_EQ(Column("Path"), (Strings{folder + "/[Live] 2005", folder + "/dir|x",
                                     folder + "/a|b|c.m3u", folder + "/bar|pipe.mp3"}));
  // Folders have no size, and the eight-byte M3U file shows as 0.01 KB, since 8 / 1024 = 0.0078
  // rounds up.
  EXPECT_EQ(Column("Size"), (Strings{"", "", "0.01 KB", "3.98 KB"}));
  EXPECT_EQ(browser.lblInfo(), "Total: 1 MP3s | 00:00 | 3.98 KB");
}

TEST_F(FolderBrowserTest, FiltersChooseTheFilesOfTheFilePass) {
  struct Case {
    bool mp3;
    bool playlists;
    std::string mask;
    Strings rows;
  };
  // Each case pairs the two filter switches with the mask that BuildMask makes and the rows a
  // relisting keeps. Folders are listed whatever the filters; with both file kinds off the mask is
  // empty and only the folders remain.
  const std::vector<Case> cases = {
      {true, true, "*.mp3;*.pls;*.m3u", {"A", "b", "a.pls", "Mix.m3u", "z.mp3"}},
      {true, false, "*.mp3;", {"A", "b", "z.mp3"}},
      {false, true, "*.pls;*.m3u", {"A", "b", "a.pls", "Mix.m3u"}},
      {false, false, "", {"A", "b"}},
  };
  Select(ExampleFolder());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    browser.mniFilter1 = c.mp3;
    browser.mniFilter2 = c.playlists;
    EXPECT_EQ(browser.BuildMask(), c.mask);
    // The click relists the selected folder at once, without timer ticks.
    browser.mniFilter1Click();
    // The grid grew by exactly the rows listed: no blank row is left behind.
    EXPECT_EQ(Column("File Name"), c.rows);
    // With the MP3 filter off, z.mp3 is not listed and the totals fall to zero.
    EXPECT_EQ(browser.lblInfo(),
              c.mp3 ? "Total: 1 MP3s | 00:00 | 3.98 KB" : "Total: 0 MP3s | 00:00 | 0");
  }
}

TEST_F(FolderBrowserTest, FolderWithoutListableEntriesLeavesTheGridEmpty) {
  dir.mkdir("empty/.git");
  dir.write("empty/.profile", "x");
  Select(ExampleFolder());
  // Listing the example folder first puts rows in the grid, so the test checks that they are
  // removed and not merely that they were never there.
  Select(dir.file("empty"));
  EXPECT_TRUE(grid.isEmpty());
  // An empty grid keeps one data row, which is blank and has no icon.
  EXPECT_EQ(grid.dataRowCount(), 1);
  EXPECT_EQ(browser.rowIcon(1), RowIcon::None);
  EXPECT_EQ(browser.lblInfo(), "Total: 0 MP3s | 00:00 | 0");
}

TEST_F(FolderBrowserTest, SelectionsThatAreNoFolderChangeNothing) {
  Select(ExampleFolder());
  // An empty path, a missing path and the path of a file each leave the timer off, so the listing
  // of the music folder stays as it was.
  for (const std::string& path : {std::string(), dir.file("missing"), dir.file("music/z.mp3")}) {
    browser.lstFoldersChange(path);
    EXPECT_FALSE(browser.timerEnabled()) << path;
  }
  EXPECT_EQ(grid.dataRowCount(), 5);
}

TEST_F(FolderBrowserTest, FilterClickWithoutSelectedFolderListsNothing) {
  browser.mniFilter1 = false;
  browser.mniFilter1Click();
  // No folder has been selected yet, so the click lists nothing and the totals line shows only its
  // label.
  EXPECT_TRUE(grid.isEmpty());
  EXPECT_EQ(browser.lblInfo(), "Total:");
}

// --- the timer protocol -------------------------------------------------------------------

TEST_F(FolderBrowserTest, QuickSelectionsWhileListingEndWithTheLastFolderOnly) {
  const std::string first = ExampleFolder("first");
  dir.write("second/s.mp3", kMp3);
  dir.write("third/t1.mp3", kMp3);
  dir.write("third/t2.mp3", kMp3);
  // While the first folder's first row is shown, the person selects two more folders, and
  // the timer ticks after each selection.
  dialogs.duringNextEvents([&] {
    // These calls run inside the first listing's first processEvents call. Each selection only
    // arms the timer, and each tick finds a listing running, so it starts none and the running
    // listing stops at its next entry.
    browser.lstFoldersChange(dir.file("second"));
    browser.tmrTimer();
    EXPECT_FALSE(browser.listingIdle());  // no listing started inside the running one
    browser.lstFoldersChange(dir.file("third"));
    browser.tmrTimer();
  });
  Select(first);
  // Only the third folder's rows remain, because the selection of the second folder was overtaken
  // before it was listed.
  EXPECT_EQ(Column("File Name"), (Strings{"t1.mp3", "t2.mp3"}));
  // Two MP3 files of 3.98 KB each give 7.96 KB.
  EXPECT_EQ(browser.lblInfo(), "Total: 2 MP3s | 00:00 | 7.96 KB");
  // The first listing stopped at its next entry: one entry, then the third folder's two.
  EXPECT_EQ(dialogs.processEventsCalls(), 3);
  // z.mp3 in the first folder was never reached, so the MP3 counter holds only the third folder's
  // two files.
  EXPECT_EQ(tables.MP3Size(grid).Count, 2);
}

TEST_F(FolderBrowserTest, CancelledListingLeavesNoTotalsUntilTheNextListing) {
  Select(ExampleFolder());
  // Inside the listing of music, selecting music/A and ticking cancels that listing after its
  // first row.
  dialogs.duringNextEvents([&] {
    browser.lstFoldersChange(dir.file("music/A"));
    browser.tmrTimer();
  });
  browser.lstFoldersChange(dir.file("music"));
  browser.tmrTimer();  // one tick: the listing starts and is cancelled after its first row
  EXPECT_TRUE(browser.listingIdle());
  // The timer stays on for the pending selection of music/A.
  EXPECT_TRUE(browser.timerEnabled());
  EXPECT_EQ(Column("File Name"), Strings{"A"});
  // A cancelled listing writes no totals, so the line stays empty until the next listing ends.
  EXPECT_EQ(browser.lblInfo(), "");
  RunTimer();
  // music/A holds nothing, so its listing leaves the grid empty.
  EXPECT_TRUE(grid.isEmpty());
  EXPECT_EQ(browser.lblInfo(), "Total: 0 MP3s | 00:00 | 0");
}

TEST_F(FolderBrowserTest, FilterClickDuringAListingRelistsAfterIt) {
  const std::string folder = ExampleFolder();
  // A filter click during a listing cannot list at once. It leaves the running listing alone, and
  // a relisting follows once that listing ends, here with the playlist filter off.
  dialogs.duringNextEvents([&] {
    browser.mniFilter2 = false;
    browser.mniFilter1Click();
    EXPECT_FALSE(browser.listingIdle());
  });
  Select(folder);
  EXPECT_EQ(Column("File Name"), (Strings{"A", "b", "z.mp3"}));
}

TEST_F(FolderBrowserTest, TicksBeforeTheWindowIsCreatedListNothing) {
  // A second browser on the same tables, with no MarkListingIdle call, stands for a window that
  // has not been created yet.
  FolderBrowser fresh(tables, dialogs, fs);
  fresh.lstFoldersChange(ExampleFolder());
  fresh.tmrTimer();
  EXPECT_TRUE(grid.isEmpty());
  fresh.MarkListingIdle();
  // After MarkListingIdle, the next tick lists the pending selection: the five rows of the example
  // folder.
  fresh.tmrTimer();
  EXPECT_EQ(grid.dataRowCount(), 5);
}

// --- folders that cannot be listed ----------------------------------------------------------

TEST_F(FolderBrowserTest, UnreadableFolderListsNothing) {
  Select(ExampleFolder());
  dir.write("broken/x.mp3", kMp3);
  // The folder exists but listing it fails, and the browser shows an empty grid without any
  // dialog.
  fs.unreadableFolders = {dir.file("broken")};
  Select(dir.file("broken"));
  EXPECT_TRUE(grid.isEmpty());
  EXPECT_EQ(browser.lblInfo(), "Total: 0 MP3s | 00:00 | 0");
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(FolderBrowserTest, RefusedFolderKeepsThePreviousListing) {
  Select(ExampleFolder());
  dir.write("private/x.mp3", kMp3);
  // A refused folder is reported in an error dialog, while the grid and totals of music stay as
  // they were.
  fs.refusedFolders = {dir.file("private")};
  Select(dir.file("private"));
  EXPECT_EQ(Column("File Name"), (Strings{"A", "b", "a.pls", "Mix.m3u", "z.mp3"}));
  EXPECT_EQ(dialogs.texts(DialogKind::Error),
            Strings{"Cannot open folder \"" + dir.file("private") + "\". Permission denied."});
  EXPECT_TRUE(browser.listingIdle());
  EXPECT_EQ(browser.lblInfo(), "Total: 1 MP3s | 00:00 | 3.98 KB");
}

TEST_F(FolderBrowserTest, FileVanishingDuringTheListingStopsItKeepingTheRows) {
  const std::string folder = ExampleFolder();
  // While a.pls is shown, Mix.m3u is deleted.
  dialogs.duringNextEvents([&] {
    dialogs.duringNextEvents(
        [&] { dialogs.duringNextEvents([&] { std::filesystem::remove(folder + "/Mix.m3u"); }); });
  });
  Select(folder);
  EXPECT_EQ(Column("File Name"), (Strings{"A", "b", "a.pls"}));
  EXPECT_EQ(dialogs.texts(DialogKind::Error).size(), 1u);
  EXPECT_TRUE(browser.listingIdle());
  // z.mp3 is never reached, so the totals count no MP3.
  EXPECT_EQ(browser.lblInfo(), "Total: 0 MP3s | 00:00 | 0");
}

// --- totals line ----------------------------------------------------------------------------

TEST_F(FolderBrowserTest, SelectionTotalsCountTheSelectedMp3Files) {
  dir.mkdir("mixed/Live");
  dir.mkdir("mixed/Studio");
  dir.write("mixed/one.mp3", kMp3);
  dir.write("mixed/two.mp3", kMp3);
  dir.write("mixed/list.m3u", "#EXTM3U\n");
  Select(dir.file("mixed"));
  struct Case {
    Strings selected;
    std::string totals;
  };
  // As the cases show, Selected totals appear only when more than one row is selected and at least
  // one of them is an MP3; otherwise the line shows the totals of the whole listing.
  const std::vector<Case> cases = {
      {{"one.mp3", "two.mp3", "Live"}, "Selected: 2 MP3s | 00:00 | 7.96 KB"},
      {{"Live", "Studio"}, "Total: 2 MP3s | 00:00 | 7.96 KB"},
      {{"list.m3u", "Live"}, "Total: 2 MP3s | 00:00 | 7.96 KB"},
      {{"one.mp3"}, "Total: 2 MP3s | 00:00 | 7.96 KB"},
      {{"one.mp3", "list.m3u"}, "Selected: 1 MP3s | 00:00 | 3.98 KB"},
  };
  for (const Case& c : cases) {
    grid.selection().clear();
    for (const std::string& name : c.selected) grid.selection().select(RowNamed(name));
    // The handler is called directly, as the grid calls it on a selection change.
    browser.grdBrowserSelectionChanged();
    EXPECT_EQ(browser.lblInfo(), c.totals) << c.selected.size();
  }
}

// A selection of a big library is summed at once: from what the rows kept, not from the files.
TEST_F(FolderBrowserTest, SelectionTotalsAreSummedFromTheRows) {
  dir.write("kept/one.mp3", kMp3);
  dir.write("kept/two.mp3", kMp3);
  Select(dir.file("kept"));
  // One file is deleted after the listing, and the selected totals still count it.
  std::filesystem::remove(dir.file("kept/one.mp3"));
  grid.selection().selectAll();
  browser.grdBrowserSelectionChanged();
  EXPECT_EQ(browser.lblInfo(), "Selected: 2 MP3s | 00:00 | 7.96 KB");
}

TEST_F(FolderBrowserTest, CtrlClickUpdatesTotalsWhetherARowJoinsOrLeaves) {
  Select(ExampleFolder());
  grid.selection().select(RowNamed("A"));
  grid.selection().select(RowNamed("z.mp3"));
  // A Ctrl+click goes through its own handler, which must recompute the line whether the row was
  // added to the selection or removed from it.
  browser.grdBrowserRowDisjunctSelected();
  EXPECT_EQ(browser.lblInfo(), "Selected: 1 MP3s | 00:00 | 3.98 KB");
  grid.selection().deselect(RowNamed("z.mp3"));
  browser.grdBrowserRowDisjunctSelected();
  // With only folder A selected no MP3 is selected, so the totals of the whole listing come back.
  EXPECT_EQ(browser.lblInfo(), "Total: 1 MP3s | 00:00 | 3.98 KB");
}

// --- opening rows ---------------------------------------------------------------------------

class OpenRowTest : public FolderBrowserTest {
 protected:
  OpenRowTest() {
    // The played row is named by its "ID", which says which item it holds.
    browser.hooks.PlayTrack = [this](TrackGrid& played, int row) {
      opened.push_back(std::string(&played == &grid ? "browser" : "other") + " play " +
                       tables.RowID(played, row));
    };
    browser.hooks.ShowPlaylistItems = [this] { opened.push_back("items"); };
    browser.hooks.SelectFolderInTree = [this](const std::string& path) {
      opened.push_back("tree " + path);
      browser.lstFoldersChange(path);  // the tree's selection change
    };
    // The example folder is listed before each test of this fixture.
    folder = ExampleFolder();
    Select(folder);
  }

  void MakeCurrent(const std::string& name) {
    grid.selection().select(RowNamed(name));
    grid.selection().setCurrentRow(RowNamed(name));
  }

  // Both helpers go through the grid named by active, so a test can change which grid is the
  // window's active one.
  void OpenCurrentRow() { browser.OpenCurrentRow(tables.grid(active)); }
  void DoubleClick(int row) { browser.grdBrowserDblClick(tables.grid(active), row); }

  std::string folder;
  Strings opened;
  GridId active = GridId::Browser;  // the window's active grid
};

TEST_F(OpenRowTest, EachKindOfRowOpensItsWay) {
  struct Case {
    std::string row;
    std::string opened;
  };
  // Here 5 is z.mp3's ID, its row in the listing A, b, a.pls, Mix.m3u, z.mp3. Playlist files show
  // their items, and a folder row selects its folder in the tree.
  const std::vector<Case> cases = {
      {"z.mp3", "browser play 5"},
      {"Mix.m3u", "items"},
      {"a.pls", "items"},
      {"A", "tree " + folder + "/A"},
  };
  for (const Case& c : cases) {
    opened.clear();
    MakeCurrent(c.row);
    DoubleClick(RowNamed(c.row));
    EXPECT_EQ(opened, Strings{c.opened}) << c.row;
  }
  // The folder row was deselected, and its folder is listed through the timer.
  EXPECT_FALSE(grid.selection().isSelected(RowNamed("A")));
  EXPECT_TRUE(browser.timerEnabled());
  RunTimer();
  EXPECT_TRUE(grid.isEmpty());
  EXPECT_EQ(browser.selectedFolder(), folder + "/A");
}

TEST_F(OpenRowTest, PlaylistRowsAlwaysPlay) {
  active = GridId::Playlist;
  TrackGrid& playlist = tables.grid(GridId::Playlist);
  // A playlist row that holds an M3U file is played rather than opened into its items.
  ASSERT_TRUE(tables.FillRowFromItem(playlist, 1, FileItem(folder + "/Mix.m3u")));
  OpenCurrentRow();
  EXPECT_EQ(opened, Strings{"other play 1"});
}

TEST_F(OpenRowTest, NothingOpensOnTheHeaderOrAnEmptyGrid) {
  MakeCurrent("z.mp3");
  // Row 0 is the header. The Library grid then holds no rows, so neither a double click on row 1
  // nor opening the current row does anything.
  DoubleClick(0);
  active = GridId::Library;
  DoubleClick(1);
  OpenCurrentRow();
  EXPECT_TRUE(opened.empty());
}

TEST_F(OpenRowTest, FolderRowOfAVanishedFolderShowsAnError) {
  // The folder is removed after the listing, so its row is still there when it is opened.
  std::filesystem::remove(folder + "/b");
  MakeCurrent("b");
  OpenCurrentRow();
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(grid.selection().isSelected(RowNamed("b")));
  EXPECT_EQ(dialogs.texts(DialogKind::Error), Strings{"Cannot find folder \"" + folder + "/b\"."});
  // No listing starts and the five rows remain.
  EXPECT_FALSE(browser.timerEnabled());
  EXPECT_EQ(grid.dataRowCount(), 5);
}

// --- the view switch, through the window's core -------------------------------------------------

TEST(FolderBrowserWindowTest, SwitchingBackToTheFolderTreeShowsItsTotals) {
  TempDir dir;
  dir.write("music/a.mp3", kMp3);
  ScriptedDialogs dialogs;
  ScriptedPlayback playback;
  // After FormCreate, one tick lists the folder without a MarkListingIdle call.
  MainWindowCore core({dialogs, dialogs, playback, dialogs}, dir.file("autosave.m3u"));
  core.FormCreate();
  FolderBrowser& browser = core.browser();
  browser.lstFoldersChange(dir.file("music"));
  browser.tmrTimer();
  EXPECT_EQ(browser.lblInfo(), "Total: 1 MP3s | 00:00 | 3.98 KB");

  // In the library view the browser's totals are those of the library, which is empty.
  core.setLibraryView(true, false);
  browser.ShowBrowserTotals();
  EXPECT_EQ(browser.lblInfo(), "Total: 0 MP3s | 00:00 | 0");  // the empty library
  EXPECT_FALSE(browser.folderTreeShown());
  // Clicking the folder panel switches back and shows the listing's totals again.
  browser.pnlFolderClick();
  EXPECT_TRUE(browser.folderTreeShown());
  EXPECT_FALSE(core.libraryViewShown());
  EXPECT_EQ(browser.lblInfo(), "Total: 1 MP3s | 00:00 | 3.98 KB");

  browser.setLblInfo("unchanged");
  browser.pnlFolderClick();  // the view is shown already
  EXPECT_EQ(browser.lblInfo(), "unchanged");
}

}  // namespace
