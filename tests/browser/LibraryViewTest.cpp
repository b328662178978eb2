/*
 * Drives the library view through a whole window core over a temporary folder of three tagged
 * tracks and one playlist file. It checks the first scan with its progress and cancelling, row
 * growth, deep paths, refused folders, the prefix search, and the editing and storing of library
 * folders. The fixture writes the files and points the library at lib, so the first
 * rbtLibraryClick is what starts a scan. Searches go through setEdtSearch and then btnSearchClick,
 * as a person would use them. Cells are read back by column name, so the checks hold whatever
 * order the columns take.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "browser/LibraryView.h"
#include "platform/MemoryFileSystem.h"
#include "support/DeepFolderChain.h"
#include "support/FakeMountTable.h"
#include "support/FaultyFileSystem.h"
#include "support/Mp3Builder.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlayback.h"
#include "support/TagBuilder.h"
#include "support/TempDir.h"
#include "tracks/TrackColumns.h"
#include "tracks/TrackSort.h"
#include "window/MainWindowCore.h"

namespace {

using Strings = std::vector<std::string>;

// An MP3 file whose tag gives artist, title and album in UTF-8, with `frames` audio frames.
std::string TaggedMp3(const std::string& artist, const std::string& title, const std::string& album,
                      int frames) {
  // Each text frame gets encoding 3, which ID3v2.4 defines as UTF-8, so the non-ASCII artists
  // below are stored exactly as written.
  const std::string body = Id3v2Frame24("TPE1", Id3v2TextPayload(artist, 3)) +
                           Id3v2Frame24("TIT2", Id3v2TextPayload(title, 3)) +
                           Id3v2Frame24("TALB", Id3v2TextPayload(album, 3));
  // The tag comes first and the audio frames follow it, so the fixture's three tracks differ in
  // size through their 10, 20 and 30 frames.
  return Id3v2Tag(4, body) + Mp3Frames(MpegFrame{}, frames);
}

// A window core whose library folder holds three tagged tracks and a playlist file:
//   lib/ABBA/Gold/Dancing Queen.mp3, lib/ABBA/Gold/gold.m3u,
//   lib/Björk/Homogenic/01 Hunter.mp3, lib/Дельфин/Звезда/01 Весна.mp3
class LibraryViewTest : public testing::Test {
 protected:
  LibraryViewTest() {
    dir.write("lib/ABBA/Gold/Dancing Queen.mp3", TaggedMp3("ABBA", "Dancing Queen", "Gold", 10));
    dir.write("lib/ABBA/Gold/gold.m3u", "#EXTM3U\r\nDancing Queen.mp3\r\n");
    dir.write("lib/Björk/Homogenic/01 Hunter.mp3", TaggedMp3("Björk", "Hunter", "Homogenic", 20));
    dir.write("lib/Дельфин/Звезда/01 Весна.mp3", TaggedMp3("Дельфин", "Весна", "Звезда", 30));
    core.FormCreate();
    library.EventInterval = std::chrono::milliseconds(0);
    // The folder list is set after FormCreate, so lib is the folder the library scans when a test
    // first switches to it.
    library.setLibraryFolders({dir.file("lib")});
  }

  // The File Name cells of a grid; none when it is empty.
  Strings Names(GridId id) {
    TrackGrid& grid = tables.grid(id);
    Strings names;
    // An empty grid still holds one blank data row (rowCount 2), so the isEmpty check returns no
    // names instead of one empty name.
    for (int row = 1; !grid.isEmpty() && row < grid.rowCount(); ++row)
      names.push_back(grid.cell(row, tables.ColumnByName(grid, kColumnFileName)));
    return names;
  }
  // Works like Names for any column found by its header name, which lets the tests read hidden
  // columns such as ID and Size2.
  Strings Column(GridId id, std::string_view name) {
    TrackGrid& grid = tables.grid(id);
    Strings texts;
    for (int row = 1; !grid.isEmpty() && row < grid.rowCount(); ++row)
      texts.push_back(grid.cell(row, tables.ColumnByName(grid, name)));
    return texts;
  }
  void Search(const std::string& text) {
    // The text is typed first and the click follows, because the click searches whatever the box
    // holds at that moment.
    library.setEdtSearch(text);
    library.btnSearchClick();
  }

  // Members are built in declaration order, and core takes dir, dialogs, playback and mounts, so
  // they must stay above it; the tables, library and browser references need core to exist first.
  TempDir dir;
  ScriptedDialogs dialogs;
  ScriptedPlayback playback;
  FakeMountTable mounts;
  MainWindowCore core{{dialogs, dialogs, playback, dialogs, &dialogs},
                      dir.file("autosave.m3u"),
                      platform::localFileSystem(),
                      mounts};
  TrackTables& tables = core.tables();
  LibraryView& library = core.library();
  FolderBrowser& browser = core.browser();
  const Strings kAll = {"Dancing Queen.mp3", "01 Hunter.mp3", "01 Весна.mp3", "gold.m3u"};
};

// --- the view switch and the scan ---------------------------------------------------------------

TEST_F(LibraryViewTest, TheFirstSwitchBuildsTheLibraryLaterOnesShowIt) {
  core.ActivatePanel(false);
  core.rbtLibraryClick();
  // Exactly one progress dialog appears; a second one would mean that a later switch scanned
  // again.
  ASSERT_EQ(dialogs.scanProgress().size(), 1u);
  EXPECT_EQ(dialogs.scanProgress()[0].caption, "Scanning...");
  // The progress list starts with its Drive heading and then names each library folder, here only
  // lib.
  EXPECT_EQ(dialogs.scanProgress()[0].drives, (Strings{"Drive", dir.file("lib")}));
  EXPECT_EQ(Names(GridId::Library), kAll);  // MP3 files first, then playlist files
  // Five rows: the header plus four data rows, the playlist included, while the totals count only
  // the three MP3s.
  EXPECT_EQ(tables.grid(GridId::Library).rowCount(), 5);
  EXPECT_TRUE(core.libraryViewShown());
  EXPECT_EQ(core.grids().activeGridId(), GridId::Library);
  EXPECT_EQ(browser.lblInfo(), "Total: 3 MP3s | 00:01 | 24.07 KB");

  core.rbtLibraryClick();  // shown already: nothing
  browser.rbtFolderClick();
  EXPECT_EQ(core.grids().activeGridId(), GridId::Browser);  // never a hidden grid
  EXPECT_EQ(browser.lblInfo(), "Total: 0 MP3s | 00:00 | 0");
  // Coming back through the panel shows the same library: the scan count stays at one and the
  // library totals return.
  core.pnlLibraryClick();
  EXPECT_EQ(dialogs.scanProgress().size(), 1u);
  EXPECT_EQ(core.grids().activeGridId(), GridId::Library);
  EXPECT_EQ(browser.lblInfo(), "Total: 3 MP3s | 00:01 | 24.07 KB");
}

TEST_F(LibraryViewTest, ALibraryThatFoundNothingIsScannedAgainAtTheNextSwitch) {
  // An empty folder yields no tracks, which leaves the header plus one blank row.
  library.setLibraryFolders({dir.mkdir("empty")});
  core.rbtLibraryClick();
  EXPECT_TRUE(tables.grid(GridId::Library).isEmpty());
  EXPECT_EQ(tables.grid(GridId::Library).rowCount(), 2);
  EXPECT_EQ(browser.lblInfo(), "Total: 0 MP3s | 00:00 | 0");
  // Because nothing was found, going to the folder view and back starts a second scan instead of
  // showing the empty grid.
  browser.pnlFolderClick();
  core.rbtLibraryClick();
  EXPECT_EQ(dialogs.scanProgress().size(), 2u);
}

TEST_F(LibraryViewTest, CancelKeepsWhatWasFound) {
  // The scripted progress reports a cancel at step 2, and the two tracks read by then stay: the
  // header plus two rows.
  dialogs.willCancelScanAt(2);
  core.rbtLibraryClick();
  EXPECT_TRUE(dialogs.scanProgress()[0].cancelled);
  EXPECT_EQ(Names(GridId::Library), (Strings{"Dancing Queen.mp3", "01 Hunter.mp3"}));
  EXPECT_EQ(tables.grid(GridId::Library).rowCount(), 3);
  EXPECT_EQ(browser.lblInfo(), "Total: 2 MP3s | 00:00 | 12.06 KB");
}

// The rows come in the scan's order, under no sort indicator, until the person sorts; the first
// click then sorts A to Z. Search results come in the library's order, under its indicator, and
// a new scan starts unsorted again.
TEST_F(LibraryViewTest, TheLibraryShowsNoSortColumnUntilThePersonSorts) {
  TrackGrid& grid = tables.grid(GridId::Library);
  core.rbtLibraryClick();
  // A fresh scan leaves no sort column, and a search for "/", which every path begins with,
  // carries that unsorted state into the results.
  EXPECT_EQ(grid.sortState().sortColumn(), GridSortState::kNoSortColumn);
  Search("/");
  EXPECT_EQ(tables.grid(GridId::Search).sortState().sortColumn(), GridSortState::kNoSortColumn);
  // An empty text returns to the library before it is sorted.
  Search("");

  const int fileName = tables.ColumnByName(grid, kColumnFileName);
  // One header click sorts ascending by file name; digits come before letters, so the two 01
  // tracks lead.
  SortByHeaderClick(tables, grid, fileName);
  EXPECT_EQ(grid.sortState().sortColumn(), fileName);
  EXPECT_EQ(grid.sortState().sortDirection(), SortDirection::Ascending);
  const Strings sorted = {"01 Hunter.mp3", "01 Весна.mp3", "Dancing Queen.mp3", "gold.m3u"};
  EXPECT_EQ(Names(GridId::Library), sorted);
  // Results taken after sorting keep the library's order and carry its sort column and direction.
  Search("/");
  EXPECT_EQ(Names(GridId::Search), sorted);
  EXPECT_EQ(tables.grid(GridId::Search).sortState().sortColumn(), fileName);
  EXPECT_EQ(tables.grid(GridId::Search).sortState().sortDirection(), SortDirection::Ascending);

  // Choosing other folders scans again, and the new scan clears the sort column.
  dialogs.willEditLibraryFolders(Strings{dir.file("lib/ABBA")});
  core.btnLibraryFoldersClick();
  EXPECT_EQ(grid.sortState().sortColumn(), GridSortState::kNoSortColumn);
}

// Rows come 200 at a time while the scan runs, and the blank ones go at the end.
class InsertCounter : public TrackGridObserver {
 public:
  // Records the size of each insertion, so the test sees how many rows were added at each step.
  void rowsInserted(int, int count) override { inserted.push_back(count); }
  std::vector<int> inserted;
};

// A window core over a file system in memory, whose library folder is /music.
struct MemoryLibrary {
  MemoryLibrary() {
    core.FormCreate();
    core.library().setLibraryFolders({"/music"});
  }

  platform::MemoryFileSystem fs;
  ScriptedDialogs dialogs;
  ScriptedPlayback playback;
  FakeMountTable mounts;
  // fs, dialogs, playback and mounts are declared above core because core is built from them and
  // members are constructed in declaration order.
  MainWindowCore core{{dialogs, dialogs, playback, dialogs}, "/autosave.m3u", fs, mounts};
};

TEST(LibraryGrowthTest, TheLibraryGrowsBy200RowsAndIsTrimmedOnce) {
  MemoryLibrary memory;
  // 250 files named 1000.mp3 to 1249.mp3, each holding one byte.
  for (int i = 0; i < 250; ++i)
    memory.fs.addFile("/music/" + std::to_string(1000 + i) + ".mp3", "x");
  MainWindowCore& core = memory.core;
  InsertCounter counter;
  core.tables().grid(GridId::Library).addObserver(&counter);
  core.rbtLibraryClick();
  // The observer is removed right after the scan, because counter is destroyed before core and the
  // grid must not keep it.
  core.tables().grid(GridId::Library).removeObserver(&counter);
  // Two insertions of 200 make room for 400 rows; the unused ones are removed in one step, leaving
  // the header plus 250 rows, which is 251.
  EXPECT_EQ(counter.inserted, (std::vector<int>{200, 200}));
  EXPECT_EQ(core.tables().grid(GridId::Library).rowCount(), 251);
  EXPECT_EQ(core.browser().lblInfo(), "Total: 250 MP3s | 00:00 | 0");
}

// 40 folders of 200 bytes each: the deeper tracks' paths are longer than the system accepts
// in one call, and are found and read all the same.
TEST_F(LibraryViewTest, TracksDeeperThanThePathLimitAreListed) {
  // Tracks sit at depths 1, 10, 20, 30 and 40 of a chain of folders whose names are each 200 f
  // characters, so at depth 40 the folder names alone come to 8000 characters.
  const DeepFolderChain chain(
      dir.path(), 40, {{1, "a.mp3"}, {10, "b.mp3"}, {20, "c.mp3"}, {30, "d.mp3"}, {40, "e.mp3"}},
      TaggedMp3("Deep", "Down", "Chain", 10), std::string(200, 'f'));
  library.setLibraryFolders({chain.top()});
  core.rbtLibraryClick();
  EXPECT_EQ(Names(GridId::Library), (Strings{"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3"}));
  // The title Down appears five times, so each deep file was opened for its tag and not only
  // listed.
  EXPECT_EQ(Column(GridId::Library, kColumnTitle), Strings(5, "Down"));
}

TEST(LibraryNotEnteredTest, FoldersThatCannotBeEnteredAreCountedAndNamedInTheStatusLine) {
  MemoryLibrary memory;
  memory.fs.addFile("/music/a/1.mp3", "x");
  memory.fs.addFile("/music/b/2.mp3", "x");
  memory.fs.addFile("/music/c/d/3.mp3", "x");
  // /music/b and /music/c/d are refused, but /music/c itself opens, so only d below it is lost.
  memory.fs.faults.refusedFolders = {"/music/b", "/music/c/d"};
  MainWindowCore& core = memory.core;
  core.rbtLibraryClick();
  // Only /music/a/1.mp3 is listed: the header plus one row.
  EXPECT_EQ(core.tables().grid(GridId::Library).rowCount(), 2);
  EXPECT_EQ(core.browser().lblInfo(),
            "Total: 1 MP3s | 00:00 | 0 | 2 folders could not be entered: /music/b, /music/c/d");
}

// --- the search ---------------------------------------------------------------------------------

TEST_F(LibraryViewTest, ARowMatchesWhenOneOfItsCellsBeginsWithTheText) {
  core.rbtLibraryClick();
  // Index 1 is the second data row, the Hunter track; its hidden Size2 text is read from the
  // library so that one case can search for it exactly.
  const std::string hunterSize = Column(GridId::Library, kColumnSize2)[1];
  struct Case {
    std::string text;
    Strings hits;
  };
  const std::vector<Case> cases = {
      {"abba", {"Dancing Queen.mp3"}},       // artist
      {"DANCING q", {"Dancing Queen.mp3"}},  // title and file name, any case
      {"queen", {}},                         // the middle of a cell: nothing
      {"björk", {"01 Hunter.mp3"}},          // letters beyond ASCII, either case
      {"BJÖRK", {"01 Hunter.mp3"}},
      {"дельфин", {"01 Весна.mp3"}},
      {"m3u", {"gold.m3u"}},                                      // the type
      {dir.file("lib/ABBA"), {"Dancing Queen.mp3", "gold.m3u"}},  // the start of the path
      {"  \t" + dir.file("lib/Б") + " \r\n", {}},                 // trimmed; no path starts so
      {"3", {"01 Весна.mp3"}},          // hidden: its "ID" (and no other cell)
      {hunterSize, {"01 Hunter.mp3"}},  // hidden: "Size2"
      {"nothing here", {}},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE puts the text into any failure message, since one loop runs every case through
    // the same window.
    SCOPED_TRACE(c.text);
    Search(c.text);
    EXPECT_TRUE(core.searchShown());
    EXPECT_EQ(core.grids().activeGridId(), GridId::Search);
    EXPECT_EQ(Names(GridId::Search), c.hits);
  }
  // The label follows the last search, which found nothing, so it shows zero totals instead of the
  // library's totals.
  EXPECT_EQ(browser.lblInfo(), "Total: 0 MP3s | 00:00 | 0");
}

TEST_F(LibraryViewTest, BlanksOnlyShowTheLibraryWithItsTotals) {
  core.rbtLibraryClick();
  Search("abba");
  // Spaces and a tab count as blank: the search view closes and the library's own totals come
  // back.
  Search(" \t ");
  EXPECT_FALSE(core.searchShown());
  EXPECT_EQ(core.grids().activeGridId(), GridId::Library);
  EXPECT_EQ(browser.lblInfo(), "Total: 3 MP3s | 00:01 | 24.07 KB");
}

TEST_F(LibraryViewTest, ResultsAreCopiedWithIdsOfTheirOwnWithoutReadingTheFiles) {
  core.rbtLibraryClick();
  // The Hunter file is deleted after the scan and still shows in the results, so the results are
  // copied from the library grid and not read from disk.
  std::filesystem::remove(dir.file("lib/Björk/Homogenic/01 Hunter.mp3"));
  Search("/");  // every path
  EXPECT_EQ(Names(GridId::Search), kAll);
  EXPECT_EQ(Column(GridId::Search, kColumnID), (Strings{"1", "2", "3", "4"}));
  EXPECT_EQ(Column(GridId::Search, kColumnArtist), Column(GridId::Library, kColumnArtist));
  // The totals match the library's: three MP3s, with the playlist not counted.
  EXPECT_EQ(browser.lblInfo(), "Total: 3 MP3s | 00:01 | 24.07 KB");
  Search("hunt");
  EXPECT_EQ(Column(GridId::Search, kColumnID), (Strings{"1"}));  // numbered afresh
  // The text hunt matches only the Hunter title, so the totals cover that one track.
  EXPECT_EQ(browser.lblInfo(), "Total: 1 MP3s | 00:00 | 8.02 KB");
}

TEST_F(LibraryViewTest, TheSwitchKeepsTheSearchTextAndHidesOldResults) {
  core.rbtLibraryClick();
  Search("abba");
  core.rbtLibraryClick();  // the view is shown: nothing changes
  EXPECT_TRUE(core.searchShown());
  browser.rbtFolderClick();
  core.rbtLibraryClick();
  // A real switch from the folder view hides the results, but the box keeps its text and the
  // search grid keeps the old rows.
  EXPECT_FALSE(core.searchShown());
  EXPECT_EQ(library.edtSearch(), "abba");
  EXPECT_EQ(core.grids().activeGridId(), GridId::Library);
  EXPECT_EQ(Names(GridId::Search), (Strings{"Dancing Queen.mp3"}));  // kept until the next search
}

TEST_F(LibraryViewTest, ClearEmptiesTheBoxAndShowsTheLibrary) {
  core.rbtLibraryClick();
  Search("abba");
  // Clear empties the box and leaves search mode in one step, restoring the library totals.
  library.btnClearClick();
  EXPECT_EQ(library.edtSearch(), "");
  EXPECT_FALSE(core.searchShown());
  EXPECT_EQ(browser.lblInfo(), "Total: 3 MP3s | 00:01 | 24.07 KB");
}

TEST_F(LibraryViewTest, ASearchAskedForDuringASearchStartsOver) {
  core.rbtLibraryClick();
  // The scripted dialogs start a second search for björk while the abba search is running its
  // events; only the björk result and its totals remain.
  dialogs.duringNextEvents([this] { Search("björk"); });
  Search("abba");
  EXPECT_FALSE(library.searching());
  EXPECT_EQ(Names(GridId::Search), (Strings{"01 Hunter.mp3"}));
  EXPECT_EQ(browser.lblInfo(), "Total: 1 MP3s | 00:00 | 8.02 KB");
}

// --- library folders ----------------------------------------------------------------------------

TEST_F(LibraryViewTest, ChangedFoldersAreKeptAndBuildTheLibraryAnew) {
  // The file is named but not written yet, so nothing is read from it and the list is empty.
  const std::string file = dir.file("data/" + std::string(kLibraryFoldersFileName));
  library.useFoldersFile(file);
  EXPECT_TRUE(library.libraryFolders().empty());  // no file yet: the local disks
  const std::string lib = dir.file("lib");
  // A file holding lib and a newline reads back as that one folder.
  library.useFoldersFile(dir.write("data/" + std::string(kLibraryFoldersFileName), lib + "\n"));
  EXPECT_EQ(library.libraryFolders(), Strings{lib});
  core.rbtLibraryClick();
  const std::string abba = dir.file("lib/ABBA");
  // Three scripted answers, used in order by the next three clicks.
  dialogs
      .willEditLibraryFolders(std::nullopt)             // cancelled
      .willEditLibraryFolders(Strings{lib + "/", lib})  // the same list
      .willEditLibraryFolders(Strings{abba + "/"});
  const std::size_t scans = dialogs.scanProgress().size();
  core.btnLibraryFoldersClick();
  // The dialog was given the current list, one folder per line, each line ending in a newline.
  EXPECT_EQ(dialogs.texts(DialogKind::LibraryFolders), Strings{lib + "\n"});  // what it showed
  core.btnLibraryFoldersClick();
  // Neither the cancelled edit nor lib written with and without a trailing slash starts a scan, so
  // the two spellings count as one folder.
  EXPECT_EQ(dialogs.scanProgress().size(), scans);
  core.btnLibraryFoldersClick();
  // A real change scans once, stores abba without its trailing slash and leaves only the ABBA
  // files.
  EXPECT_EQ(dialogs.scanProgress().size(), scans + 1);
  EXPECT_EQ(library.libraryFolders(), Strings{abba});
  EXPECT_EQ(Names(GridId::Library), (Strings{"Dancing Queen.mp3", "gold.m3u"}));
  // The new list was written to the file, so both a direct read and a fresh load give the same
  // folder.
  EXPECT_EQ(ReadLibraryFolders(platform::localFileSystem(), file), Strings{abba});
  library.useFoldersFile(file);  // as at the next start
  EXPECT_EQ(library.libraryFolders(), Strings{abba});
}

TEST(LibraryFoldersWriteTest, AFailedWriteIsShownAndTheListHoldsForThisRun) {
  TempDir dir;
  // Renames fail on this file system, so the folders file cannot be replaced.
  FaultyFileSystem fs;
  fs.failRename = true;
  ScriptedDialogs dialogs;
  TMPEGaudio analyser(fs);
  TrackTables tables(analyser, fs);
  FolderBrowser browser(tables, dialogs, fs);
  FakeMountTable mounts;
  LibraryView library(tables, browser, dialogs, fs, mounts);
  const std::string file = dir.write("folders.txt", "/old\n");
  library.useFoldersFile(file);
  // The false result reports the failed write, yet the new list is in use for this run.
  EXPECT_FALSE(library.setLibraryFolders({"/new"}));
  EXPECT_EQ(library.libraryFolders(), Strings{"/new"});
  EXPECT_EQ(dialogs.texts(DialogKind::Error),
            Strings{"Cannot write file \"" + file +
                    "\". The library folders are used until the program ends."});
  // The file still holds the old list.
  EXPECT_EQ(ReadFileBytes(file), "/old\n");
}

}  // namespace
