/*
 * Exercises the adding of browser-side items to the playlist through PlaylistAdder and, directly,
 * through AddItemsWorker, using PlaylistFixture's temporary folder, grids, editor and scripted
 * dialogs. Each test writes tracks and playlist files to disk and lists them in the browser grid
 * with Browse. It then runs one command or drop and checks the playlist's track names, "#"
 * numbering, totals, the source rows' colours and the dialogs shown. Scripted answers, stops and
 * event hooks (willAnswer, willStopAddingAt, duringNextEvents) are queued before the command,
 * which consumes them while it runs.
 */
#include "tracks/AddItems.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tracks/AddItemsWorker.h"
#include "tracks/PlaylistFixture.h"
#include "dialogs/ShortenText.h"

namespace {

using Names = std::vector<std::string>;

// Middle of the message about entries that were not added; the tests put the count in front and
// each missing path, after a line break, behind it.
constexpr char kNotAdded[] =
    " MP3 files were not added to MP3 Playlist\r\nbecause they don't exist on specified "
    "locations.";

// The playlist side with the browser grid as the source of items.
class AddItemsTest : public PlaylistFixture {
 protected:
  // A folder of the temporary folder, marked "*" for Browse.
  std::string Folder(const std::string& name) {
    dir.mkdir(name);
    // Browse strips the "*" again and lists a FolderItem for the rest instead of a FileItem.
    return "*" + name;
  }
  // A playlist file in the temporary folder.
  std::string M3U(const std::string& name, const std::string& text) {
    return dir.write(name + ".m3u", text);
  }
  // The browser lists the items, in this order, all selected.
  void Browse(const Names& items) {
    // Clearing first makes every Browse a fresh listing, so a case never inherits rows or
    // selection from the one before.
    tables.ClearGrid(browser);
    for (const std::string& item : items) {
      // An empty grid still has its one blank row, so the first item fills row 1 and only later
      // items add rows.
      const int row = browser.isEmpty() ? 1 : browser.addRow();
      const GridItem listed =
          item.starts_with('*') ? FolderItem(dir.path(), item.substr(1)) : FileItem(item);
      // Inside a void helper, ASSERT_TRUE only leaves Browse, not the test; the streamed item
      // names the one that failed.
      ASSERT_TRUE(tables.FillRowFromItem(browser, row, listed)) << item;
    }
    // Selecting everything makes each listed item part of the next command's source.
    browser.selection().selectAll();
  }
  // Tracks "p1" … "pn" in the playlist.
  void FillPlaylist(int n) {
    Names paths;
    // The second argument of Track is the duration in seconds, as the 01:30 total of 60 and 30
    // seconds shows further down.
    for (int i = 1; i <= n; ++i) paths.push_back(Track("p" + std::to_string(i), 1));
    Fill(paths);
  }
  Names Numbers(int n) {
    Names numbers;
    // Numbers(3) gives "1.", "2.", "3.", the "#" texts expected after renumbering.
    for (int i = 1; i <= n; ++i) numbers.push_back(std::to_string(i) + ".");
    return numbers;
  }
  // Every row holds an item: no blank row was left behind.
  void ExpectNoBlankRow() {
    // An empty path means a blank row was left in the grid; the snapshot is streamed to show which
    // one.
    for (const std::string& path : Column("Path")) EXPECT_FALSE(path.empty()) << Snapshot();
  }

  // Refers into tables, which the fixture builds first, so the reference stays valid for the whole
  // test.
  TrackGrid& browser = tables.grid(GridId::Browser);
  PlaylistAdder adder{tables, editor, dialogs};

  TrackGrid& activeGrid() { return tables.grid(active); }
  // Read at each call of activeGrid(), so a test that switches to the playlist, library or search
  // grid changes the source of the next command.
  GridId active = GridId::Browser;  // the window's active grid: the source of items
};

// playlistRows is the number of tracks p1… placed before adding, playlistSelection the playlist
// rows selected, and order the names expected afterwards.
struct PlacementCase {
  const char* what;
  int playlistRows;
  std::vector<int> playlistSelection;
  AddMode mode;
  Names order;
};

TEST_F(AddItemsTest, ItemsGoToTheEndOrAfterTheLastSelectedRowInSourceOrder) {
  const std::vector<PlacementCase> cases = {
      {"append", 5, {}, AddMode::Append, {"p1", "p2", "p3", "p4", "p5", "s1", "s2", "s3"}},
      {"append ignores the selection", 5, {2}, AddMode::Append,
       {"p1", "p2", "p3", "p4", "p5", "s1", "s2", "s3"}},
      {"insert after rows 2 and 4", 5, {2, 4}, AddMode::Insert,
       {"p1", "p2", "p3", "p4", "s1", "s2", "s3", "p5"}},
      {"insert without a selection appends", 5, {}, AddMode::Insert,
       {"p1", "p2", "p3", "p4", "p5", "s1", "s2", "s3"}},
      {"insert after the last row", 2, {2}, AddMode::Insert, {"p1", "p2", "s1", "s2", "s3"}},
      {"empty playlist", 0, {}, AddMode::Insert, {"s1", "s2", "s3"}},
  };
  // Source tracks lasting 1, 2 and 3 seconds, re-listed in the browser for every case.
  const Names sources = {Track("s1", 1), Track("s2", 2), Track("s3", 3)};
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Both the playlist and its totals are reset, so counts and numbering from the previous case
    // cannot leak into this one.
    tables.ClearGrid(playlist);
    editor.UpdatePlaylistTotals(false);
    FillPlaylist(c.playlistRows);
    Select(c.playlistSelection);
    Browse(sources);
    // For "insert after rows 2 and 4", the items go after row 4, the last selected row: p1–p4,
    // s1–s3, then p5.
    adder.AddSelectedItems(activeGrid(), c.mode);
    EXPECT_EQ(TrackNames(), c.order);
    EXPECT_EQ(Column("#"), Numbers(static_cast<int>(c.order.size())));
    EXPECT_EQ(tables.MP3Size(playlist).Count, static_cast<int>(c.order.size()));
    // The playlist selection keeps the row numbers selected before the add, even where inserted
    // rows moved p5 further down.
    EXPECT_EQ(playlist.selection().rows(), c.playlistSelection);
  }
}

TEST_F(AddItemsTest, AddingToTheEmptyPlaylistFillsItFromRowOne) {
  Browse({Track("s1", 60), Track("s2", 30)});
  // The help panel shows while the playlist is empty and is hidden once the first items arrive.
  EXPECT_TRUE(tables.pnlHelpVisible());
  adder.actAppendItemExecute(activeGrid());
  EXPECT_EQ(TrackNames(), (Names{"s1", "s2"}));
  EXPECT_FALSE(playlist.isEmpty());
  // The first fill also sets the playlist's selection colour.
  EXPECT_EQ(playlist.appearance().selectionColour(), kSelectionColour);
  EXPECT_FALSE(tables.pnlHelpVisible());
  // 60 and 30 seconds add up to 01:30 for the two tracks.
  EXPECT_EQ(editor.lblInfo2(), "Total: 2 tracks | 01:30 | 1.37 MB");
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(AddItemsTest, SourceRowsThatWereAddedShowTheAddedColour) {
  Browse({Track("s1", 1), Track("s2", 1), Track("s3", 1)});
  // Row 2 is left out of the selection, so it is never added and must keep no text colour.
  browser.selection().deselect(2);
  // A red background on an added row shows that only the text colour is changed, not the
  // background.
  browser.appearance().setRowBackground(1, kRed);
  adder.actAppendItemExecute(activeGrid());
  // The number is compared as it stands: each added row gets this text colour.
  EXPECT_EQ(browser.appearance().rowTextColour(1), 16777152);
  EXPECT_EQ(browser.appearance().rowTextColour(2), kNoColour);
  EXPECT_EQ(browser.appearance().rowTextColour(3), 16777152);
  EXPECT_EQ(browser.appearance().rowBackground(1), kRed);
}

struct SubfolderCase {
  DialogAnswer answer;
  Names added;
};

// Nested folders (Sub/Deeper) and a second subfolder (Two) still lead to one question per command.
TEST_F(AddItemsTest, AFolderAsksOnceWhetherToIncludeItsSubfolders) {
  Track("A/a", 1);
  Track("A/b", 1);
  Track("A/Sub/c", 1);
  Track("A/Sub/Deeper/d", 1);
  Track("A/Two/e", 1);
  const std::vector<SubfolderCase> cases = {
      {DialogAnswer::Yes, {"p1", "a", "b", "c", "d", "e"}},
      {DialogAnswer::No, {"p1", "a", "b"}},
  };
  for (const SubfolderCase& c : cases) {
    tables.ClearGrid(playlist);
    FillPlaylist(1);
    Browse({Folder("A")});
    dialogs.willAnswer(c.answer);
    const std::size_t before = dialogs.shown().size();
    adder.actAppendItemExecute(activeGrid());
    ASSERT_EQ(dialogs.shown().size(), before + 1);
    EXPECT_EQ(dialogs.shown().back().text, "Do you want to include subfolders?");
    EXPECT_EQ(TrackNames(), c.added);
    EXPECT_EQ(Column("#"), Numbers(static_cast<int>(c.added.size())));
  }
}

TEST_F(AddItemsTest, AFolderWithoutSubfoldersAsksNothing) {
  Track("A/a", 1);
  Track("A/b", 1);
  // A file that is not a track does not count as a subfolder, so no question is asked.
  dir.write("A/notes.txt", "no track");
  FillPlaylist(1);
  Browse({Folder("A")});
  adder.actAppendItemExecute(activeGrid());
  EXPECT_EQ(TrackNames(), (Names{"p1", "a", "b"}));
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(AddItemsTest, FoldersAndPlaylistFilesExpandInPlace) {
  Track("A/a", 1);
  Track("A/b", 1);
  const std::string list =
      M3U("list", "#EXTM3U\r\n#EXTINF: 1,Named\r\nm.mp3\r\n#EXTINF: 1,\r\nn.mp3\r\n");
  Track("m", 1);
  Track("n", 1);
  FillPlaylist(3);
  // With row 1 selected, the insert command places everything between p1 and p2.
  Select({1});
  Browse({Track("s1", 1), Folder("A"), list, Track("s2", 1)});
  adder.actAddItemExecute(activeGrid());
  // Each folder and playlist file expands where it was listed, keeping the source order.
  EXPECT_EQ(TrackNames(), (Names{"p1", "s1", "a", "b", "Named", "n", "s2", "p2", "p3"}));
  EXPECT_EQ(Column("#"), Numbers(9));
}

TEST_F(AddItemsTest, BarsInNamesSurviveAddingAndTheMissingFilesCheck) {
  // A '|' in the file names checks that names and paths pass through unchanged.
  const std::string bar = Track("bar|pipe", 1);
  const std::string inFolder = Track("dir|x/in|side", 1);
  Browse({bar, Folder("dir|x")});
  adder.actAppendItemExecute(activeGrid());
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(Column("Path"), (Names{bar, inFolder}));
  EXPECT_EQ(TrackNames(), (Names{"bar|pipe", "in|side"}));
  // The missing files check finds none and leaves the paths as they were.
  EXPECT_EQ(editor.CheckMissingFiles(false), 0);
  EXPECT_EQ(Column("Path"), (Names{bar, inFolder}));
  EXPECT_EQ(tables.MP3Size(playlist).Count, 2);
}

TEST_F(AddItemsTest, ItemsThatYieldNoFileLeaveNoBlankRowBehind) {
  struct Case {
    const char* what;
    int playlistRows;
    std::vector<std::string> items;
    Names order;
    // Number of "No" answers queued for subfolder questions.
    int questions;
  };
  Track("Deep/Sub/x", 1);
  const std::string s1 = Track("s1", 1);
  // A playlist file with only its header line and no entries.
  const std::string nothing = M3U("nothing", "#EXTM3U\r\n");
  const std::vector<Case> cases = {
      {"an empty folder, then a file", 2, {Folder("Empty"), s1}, {"p1", "p2", "s1"}, 0},
      {"only subfolders, answered No", 2, {Folder("Deep")}, {"p1", "p2"}, 1},
      {"an empty playlist file", 2, {nothing, s1}, {"p1", "p2", "s1"}, 0},
      {"into the empty playlist: an empty folder, then a file", 0, {Folder("Empty"), s1},
       {"s1"}, 0},
      {"into the empty playlist: a file, then an empty folder", 0, {s1, Folder("Empty")},
       {"s1"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tables.ClearGrid(playlist);
    FillPlaylist(c.playlistRows);
    Browse(c.items);
    // One scripted answer per expected question, queued before the command uses them.
    for (int i = 0; i < c.questions; ++i) dialogs.willAnswer(DialogAnswer::No);
    adder.actAppendItemExecute(activeGrid());
    EXPECT_EQ(TrackNames(), c.order);
    EXPECT_EQ(Column("#"), Numbers(static_cast<int>(c.order.size())));
    ExpectNoBlankRow();
  }
}

TEST_F(AddItemsTest, NothingAddedToTheEmptyPlaylistLeavesItEmpty) {
  Browse({Folder("Empty"), Folder("Void")});
  adder.actAppendItemExecute(activeGrid());
  EXPECT_TRUE(playlist.isEmpty());
  // An empty grid keeps its single blank data row.
  EXPECT_EQ(playlist.dataRowCount(), 1);
  EXPECT_TRUE(tables.pnlHelpVisible());
  // The totals fall back to zero tracks, no time and size 0.
  EXPECT_EQ(editor.lblInfo2(), "Total: 0 tracks | 00:00 | 0");
}

// Counted and named in one message, the first 20 of them, then how many more.
TEST_F(AddItemsTest, MissingPlaylistEntriesAreNamedInOneMessage) {
  Track("a", 1);
  Track("b", 1);
  Track("d", 1);
  // Four entries, one of them missing from disk.
  const std::string list = M3U("list", "a.mp3\r\nb.mp3\r\ngone.mp3\r\nd.mp3\r\n");
  const std::string other = M3U("other", "#EXTM3U\r\nalso-gone.mp3\r\n");
  Browse({list});
  adder.actAppendItemExecute(activeGrid());
  EXPECT_EQ(TrackNames(), (Names{"a", "b", "d"}));
  EXPECT_EQ(dialogs.texts(DialogKind::Inform),
            Names{"1" + std::string(kNotAdded) + "\r\n" + dir.file("gone.mp3")});

  // Listing the same playlist again adds a, b and d once more (6 rows), and the missing entries of
  // both playlists end up in one message.
  Browse({list, other});
  adder.actAppendItemExecute(activeGrid());
  EXPECT_EQ(dialogs.texts(DialogKind::Inform).back(), "2" + std::string(kNotAdded) + "\r\n" +
                                                          dir.file("gone.mp3") + "\r\n" +
                                                          dir.file("also-gone.mp3"));
  // The 6 rows are the two adds of a, b and d; the missing entries add no rows.
  EXPECT_EQ(playlist.dataRowCount(), 6);

  std::string lines, named;
  // 22 missing entries: 20 are named and the last two are only counted, as "and 2 more".
  for (int i = 1; i <= 22; ++i) {
    lines += "gone" + std::to_string(i) + ".mp3\r\n";
    if (i <= 20) named += "\r\n" + dir.file("gone" + std::to_string(i) + ".mp3");
  }
  Browse({M3U("many", lines)});
  adder.actAppendItemExecute(activeGrid());
  EXPECT_EQ(dialogs.texts(DialogKind::Inform).back(),
            "22" + std::string(kNotAdded) + named + "\r\nand 2 more");
}

// Web addresses in added playlists are skipped and counted on a line of their own.
TEST_F(AddItemsTest, WebAddressesOfAddedPlaylistsAreToldApart) {
  Track("a", 1);
  const std::string list = M3U("list", "a.mp3\r\nhttp://radio.example/live\r\ngone.mp3\r\n");
  // Written with the .m3u extension but in the other, key=value format; its single entry is a web
  // address.
  const std::string pls = M3U("radio", "[playlist]\r\nFile1=https://radio.example/x.mp3\r\n");
  Browse({list, pls});
  adder.actAppendItemExecute(activeGrid());
  EXPECT_EQ(TrackNames(), Names{"a"});
  // The web addresses are counted across both files (2) on their own line and are left out of the
  // count of missing entries (1).
  EXPECT_EQ(dialogs.texts(DialogKind::Inform),
            Names{"1" + std::string(kNotAdded) + "\r\n" + dir.file("gone.mp3") +
                  "\r\n2 entries are web addresses and were skipped"});
}

TEST_F(AddItemsTest, AnUnreadablePlaylistFileIsReportedAndGivesItsRowBack) {
  const std::string list = M3U("list", "a.mp3\r\n");
  Track("a", 1);
  FillPlaylist(1);
  Browse({list});
  // The failure is switched on only for the command and reset right after, so later reads in the
  // test still work.
  fs.failOpenRead = true;
  adder.actAppendItemExecute(activeGrid());
  fs.failOpenRead = false;
  EXPECT_EQ(dialogs.texts(DialogKind::Error).size(), 1u);
  // The row reserved for the playlist file's items is given back, leaving only p1.
  EXPECT_EQ(TrackNames(), Names{"p1"});
}

TEST_F(AddItemsTest, AFileThatVanishesStopsTheCommandKeepingWhatWasAdded) {
  const std::string odd = dir.write("odd.mp3.txt", "not audio");
  const std::string list = M3U("list", "a.mp3\r\nodd.mp3.txt\r\nb.mp3\r\n");
  Track("a", 1);
  Track("b", 1);
  FillPlaylist(1);
  Browse({list, Track("s1", 1)});
  // Between the first and the second entry.
  dialogs.duringNextEvents([&] { std::remove(odd.c_str()); });
  adder.actAppendItemExecute(activeGrid());
  EXPECT_EQ(dialogs.texts(DialogKind::Error).size(), 1u);
  // The command ends with one error, keeps what was already added and never reaches b.mp3 or s1.
  EXPECT_EQ(TrackNames(), (Names{"p1", "a"}));
  EXPECT_EQ(browser.appearance().rowTextColour(2), kNoColour);  // never handed over
}

TEST_F(AddItemsTest, StopEndsTheAddAfterTheCurrentFile) {
  for (const char* name : {"A/a", "A/b", "A/c", "A/d"}) Track(name, 1);
  FillPlaylist(1);
  Browse({Folder("A"), Track("s1", 1)});
  // Stop is pressed after the second file, so c, d and the browser's s1 are never added.
  dialogs.willStopAddingAt(2);
  adder.actAppendItemExecute(activeGrid());
  EXPECT_EQ(TrackNames(), (Names{"p1", "a", "b"}));
  EXPECT_EQ(Column("#"), Numbers(3));
  // Browser row 2 (s1) was never handed over, so it has no added colour.
  EXPECT_EQ(browser.appearance().rowTextColour(2), kNoColour);
}

TEST_F(AddItemsTest, StopDuringAFolderSearchEndsItWithoutAsking) {
  Track("A/a", 1);
  Track("A/Sub/b", 1);
  FillPlaylist(1);
  // Reserves row 2 the way the adder does before it hands items to the worker.
  playlist.insertRows(2, 1);
  AddItemsWorker worker(tables, dialogs);
  // Points the worker at the inserted row 2, with one reserved row there.
  worker.Tag = 2;
  worker.ReservedRows = 1;
  // Stop pressed at 0, as soon as the dialog shows, ends the folder search before the subfolder
  // question could be asked.
  dialogs.willStopAddingAt(0);  // pressed as soon as the dialog shows
  worker.Show();
  worker.AddItem(FolderItem(dir.path(), "A"));
  // The reserved row that received no file is removed, leaving only p1.
  worker.GiveBackUnusedRows();
  EXPECT_TRUE(worker.Stopped());
  EXPECT_TRUE(worker.Ready());
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(TrackNames(), Names{"p1"});
}

TEST_F(AddItemsTest, TheProgressDialogShowsWhatItDoes) {
  Track("A/a", 1);
  Track("A/Sub/b", 1);
  Browse({Folder("A")});
  dialogs.willAnswer(DialogAnswer::Yes);
  adder.actAppendItemExecute(activeGrid());
  ASSERT_EQ(dialogs.addItemsViews().size(), 1u);
  const ShownAddItemsView& view = dialogs.addItemsViews().front();
  EXPECT_EQ(view.caption, "Adding Items...");
  EXPECT_EQ(view.lblMode, "Adding Files...");
  // The count of files added: a and b, the latter from Sub after the Yes answer.
  EXPECT_EQ(view.lblAdd2, "2");
  // Each visited folder is listed with its full path, shortened for display.
  EXPECT_EQ(view.folders, (Names{ShortenText(dir.path() + "/A/"),
                                 ShortenText(dir.path() + "/A/Sub/")}));
  // The first file appears by name alone, while the later one from Sub appears with its shortened
  // full path.
  EXPECT_EQ(view.files.front(), "a.mp3");
  EXPECT_EQ(view.files.back(), ShortenText(dir.file("A/Sub/b.mp3")));
  // The progress dialog is closed once the command ends.
  EXPECT_FALSE(view.open);
}

TEST_F(AddItemsTest, DropsFromTheBrowserAreAppendedWherever) {
  FillPlaylist(3);
  for (int row : {1, 3}) {
    Browse({Track("s" + std::to_string(row), 1)});
    // A drop from the browser appends at the end, whichever playlist row it lands on.
    adder.grdPlaylistOleDrop(activeGrid(), row);
  }
  EXPECT_EQ(TrackNames(), (Names{"p1", "p2", "p3", "s1", "s3"}));
  // Row 0 is the header, which refuses drops; an explicit drop there also adds nothing.
  EXPECT_FALSE(PlaylistAdder::grdPlaylistOleDragOver(0));
  EXPECT_TRUE(PlaylistAdder::grdPlaylistOleDragOver(1));
  adder.grdPlaylistOleDrop(activeGrid(), 0);  // over the header
  EXPECT_EQ(playlist.dataRowCount(), 5);
}

TEST_F(AddItemsTest, DropsWithinThePlaylistMoveItsSelection) {
  FillPlaylist(6);
  Browse({Track("s1", 1)});
  // With the playlist as the active grid, a drop moves the selected rows instead of adding items.
  active = GridId::Playlist;
  Select({2, 3});
  adder.grdPlaylistOleDrop(activeGrid(), 6);
  // p2 and p3 move to the end, and the selection follows them to rows 5 and 6.
  EXPECT_EQ(TrackNames(), (Names{"p1", "p4", "p5", "p6", "p2", "p3"}));
  EXPECT_EQ(playlist.selection().rows(), (std::vector<int>{5, 6}));
  EXPECT_EQ(Column("#"), Numbers(6));
}

// The space below the last row takes drops as well (the drop row is then rowCount()): playlist
// rows move to the end, browser items are appended, on an empty playlist too.
TEST_F(AddItemsTest, ADropBelowTheLastRowGoesToTheEnd) {
  Browse({Track("s1", 1)});
  EXPECT_TRUE(PlaylistAdder::grdPlaylistOleDragOver(playlist.rowCount()));
  // Below the empty playlist's blank row.
  adder.grdPlaylistOleDrop(activeGrid(), playlist.rowCount());
  EXPECT_EQ(TrackNames(), (Names{"s1"}));

  tables.ClearGrid(playlist);
  FillPlaylist(4);
  active = GridId::Playlist;
  Select({1, 2});
  adder.grdPlaylistOleDrop(activeGrid(), playlist.rowCount());
  EXPECT_EQ(TrackNames(), (Names{"p3", "p4", "p1", "p2"}));
  // The moved rows stay selected at their new positions.
  EXPECT_EQ(playlist.selection().rows(), (std::vector<int>{3, 4}));
  EXPECT_EQ(Column("#"), Numbers(4));

  Select({1});
  // A row past rowCount() is not a drop place, so the order stays unchanged.
  adder.grdPlaylistOleDrop(activeGrid(), playlist.rowCount() + 1);  // no such place
  EXPECT_EQ(TrackNames(), (Names{"p3", "p4", "p1", "p2"}));
}

TEST_F(AddItemsTest, CommandsActOnlyOnABrowserSideGridHoldingItems) {
  const std::string s1 = Track("s1", 1);
  FillPlaylist(1);
  struct Case {
    const char* what;
    GridId active;
    bool sourceEmpty;
    bool selection;
  };
  const std::vector<Case> cases = {
      {"the playlist is active", GridId::Playlist, false, true},
      {"the active grid is empty", GridId::Browser, true, true},
      {"nothing is selected", GridId::Browser, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Browse({s1});
    if (c.sourceEmpty) {
      tables.ClearGrid(browser);
      // After clearing, row 1 is the blank row; having it selected still counts as a source
      // without items.
      browser.selection().select(1);
    }
    if (!c.selection) browser.selection().clear();
    active = c.active;
    Select({1});
    // The snapshot taken before both commands must come back unchanged in each case.
    const std::string before = Snapshot();
    adder.actAppendItemExecute(activeGrid());
    adder.actAddItemExecute(activeGrid());
    EXPECT_EQ(Snapshot(), before);
  }
  // None of the refused commands ever opened a progress dialog.
  EXPECT_TRUE(dialogs.addItemsViews().empty());
  // The library and search grids are valid sources too, each appending one copy of s1.
  for (GridId source : {GridId::Library, GridId::Search}) {
    active = source;
    tables.ClearGrid(tables.grid(source));
    ASSERT_TRUE(tables.FillRowFromItem(tables.grid(source), 1, FileItem(s1)));
    tables.grid(source).selection().select(1);
    adder.actAppendItemExecute(activeGrid());
  }
  EXPECT_EQ(TrackNames(), (Names{"p1", "s1", "s1"}));
}

TEST_F(AddItemsTest, ASecondAddCannotStartWhileOneRuns) {
  for (const char* name : {"A/a", "A/b"}) Track(name, 1);
  Browse({Folder("A")});
  bool couldAdd = true;
  // Runs while the first add is still working: the check, a second command and a drop made then
  // must all be refused.
  dialogs.duringNextEvents([&] {
    couldAdd = adder.canAddSelected(activeGrid());
    adder.actAppendItemExecute(activeGrid());
    adder.grdPlaylistOleDrop(activeGrid(), 1);
  });
  adder.actAppendItemExecute(activeGrid());
  EXPECT_FALSE(couldAdd);
  // Only the first command's a and b arrive; the nested append and drop added nothing.
  EXPECT_EQ(TrackNames(), (Names{"a", "b"}));
  EXPECT_FALSE(adder.adding());
  // Once the add has finished, adding is allowed again.
  EXPECT_TRUE(adder.canAddSelected(activeGrid()));
}

// The export hands the worker the same items and takes one line per file instead of rows.
TEST_F(AddItemsTest, InExportModeFilesGoToTheExportAndRowsStayAlone) {
  Track("A/a", 1);
  const std::string b = Track("b", 1);
  const std::string list = M3U("list", "b.mp3\r\n");
  FillPlaylist(2);
  const std::string before = Snapshot();
  for (bool expand : {false, true}) {
    Names exported;
    AddItemsWorker worker(tables, dialogs);
    worker.ExportMode = true;
    worker.ExpandPlaylists = expand;
    worker.ExportColumns = {"Title"};
    // Receives each exported file in place of a playlist row; returning true lets the export go
    // on.
    worker.ExportFile = [&](const GridItem& item, const Names& columns) {
      EXPECT_EQ(columns, Names{"Title"});
      exported.push_back(item.path);
      return true;
    };
    worker.AddItem(FolderItem(dir.path(), "A"));
    // A has no subfolders, so no question is pending and the worker is ready straight after.
    EXPECT_TRUE(worker.Ready());
    worker.AddItem(FileItem(list));
    worker.AddItem(FileItem(b));
    Names expected = {dir.file("A/a.mp3")};
    // Only with ExpandPlaylists does the playlist file contribute its entry b; without it, the
    // file yields no export line.
    if (expand) expected.push_back(b);
    expected.push_back(b);
    EXPECT_EQ(exported, expected);
    // The added count equals the number of lines handed to the export.
    EXPECT_EQ(worker.AddedCount(), static_cast<int>(expected.size()));
  }
  // Export mode leaves the playlist rows exactly as they were.
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
