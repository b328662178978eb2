/*
 * Tests SortByMenus, which builds four sort menus from the column layouts of TrackTables and sorts
 * through them. Odd menus list the browser columns and sort whichever grid the FolderBrowser
 * currently shows. Even menus list the playlist columns and sort the playlist. SortByMenuItem
 * sorts by an entry's column, CheckSortMenu ticks the entry of the grid's current sort column, and
 * CheckSortMenuEntry ticks one entry and unticks the rest.
 */
#include "window/SortByMenus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/FolderBrowser.h"
#include "metadata/MPEGaudio.h"
#include "support/GainColumn.h"
#include "support/Mp3Builder.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "tracks/TrackSort.h"
#include "tracks/TrackTable.h"

namespace {

using Strings = std::vector<std::string>;

// Members are initialised in declaration order, so analyser comes before tables, tables before
// browserSide, and both before menus. The grid references bind only once tables exists, so
// reordering the members would hand out unconstructed objects.
class SortByMenusTest : public testing::Test {
 protected:
  SortByMenusTest() { tables.SetUpColumns(); }

  // Fills the next row of a grid (its blank row first) from an item.
  void Append(TrackGrid& grid, const GridItem& item) {
    // A new grid already has a blank row 1 under the header row 0. That row is filled first, and
    // every later item adds a row.
    const int row = grid.isEmpty() ? 1 : grid.addRow();
    EXPECT_TRUE(tables.FillRowFromItem(grid, row, item)) << tables.FillError();
  }

  // Playlist files of the given sizes, named by their sizes.
  void SizedFiles(TrackGrid& grid, const std::vector<int>& sizes) {
    for (int size : sizes) {
      // The file holds `size` bytes of 'x', so its Size value equals the number in its name.
      const std::string bytes(static_cast<std::size_t>(size), 'x');
      Append(grid, FileItem(dir.write(std::to_string(size) + ".m3u", bytes)));
    }
  }

  std::string Mp3(const std::string& name) {
    // Each MP3 is a small file of two 128 kbps MPEG frames.
    return dir.write(name, Mp3Frames(MpegFrame{.kbps = 128}, 2));
  }

  Strings ColumnTexts(const TrackGrid& grid, const std::string& name) {
    Strings texts;
    const int col = tables.ColumnByName(grid, name);
    // Row 0 is the header, so texts start at row 1.
    for (int row = 1; row < grid.rowCount(); ++row) texts.push_back(grid.cell(row, col));
    return texts;
  }

  int Col(const TrackGrid& grid, const std::string& name) {
    return tables.ColumnByName(grid, name);
  }

  void MenuSort(int menu, const std::string& caption) {
    const std::vector<SortMenuEntry>& entries = menus.menu(menu).entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      // Sorts by the index of the entry with this caption. A caption missing from the menu fails
      // the test instead of silently doing nothing.
      if (entries[i].caption == caption) return menus.SortByMenuItem(menu, i);
    }
    ADD_FAILURE() << caption;
  }

  Strings Checked(int menu) {
    Strings checked;
    for (const SortMenuEntry& e : menus.menu(menu).entries) {
      if (e.checked) checked.push_back(e.caption);
    }
    return checked;
  }

  TempDir dir;
  TMPEGaudio analyser;
  TrackTables tables{analyser};
  ScriptedDialogs dialogs;
  FolderBrowser browserSide{tables, dialogs};
  SortByMenus menus{tables, browserSide};
  TrackGrid& browser = tables.grid(GridId::Browser);
  TrackGrid& playlist = tables.grid(GridId::Playlist);
};

TEST_F(SortByMenusTest, MenusOfferTheLayoutNames) {
  const Strings browserNames = {"File Name", "Type",  "Size", "Duration", "Bitrate", "Artist",
                                "Title",     "Album", "Year", "Genre",    "Path"};
  const Strings playlistNames = {"Track Name", "Size",    "Duration",  "Artist",  "Title", "Album",
                                 "Year",       "Genre",   "Bitrate",   "File Name", "Loudness"};
  // Menus are numbered 1 to 4, and none starts ticked.
  for (int menu = 1; menu <= 4; ++menu) {
    SCOPED_TRACE(menu);
    const SortMenu& m = menus.menu(menu);
    Strings captions;
    for (const SortMenuEntry& e : m.entries) {
      captions.push_back(e.caption);
      EXPECT_FALSE(e.checked);
    }
    EXPECT_EQ(m.sortsPlaylist, menu % 2 == 0);
    EXPECT_EQ(captions, menu % 2 == 0 ? playlistNames : browserNames);
  }
}

TEST(SortByMenusColumnsTest, AnAddedColumnIsOffered) {
  const ColumnTable table = WithGainColumn();
  TMPEGaudio analyser;
  TrackTables tables{analyser, platform::localFileSystem(), table};
  ScriptedDialogs dialogs;
  FolderBrowser browserSide{tables, dialogs};
  const SortByMenus menus{tables, browserSide};
  Strings menu;
  for (const SortMenuEntry& entry : menus.menu(1).entries) menu.push_back(entry.caption);
  // The Gain column of the custom table appears in place 5 of menu 1, ahead of Artist, so the
  // captions follow the column table.
  EXPECT_EQ(menu[5], "Gain");
}

TEST_F(SortByMenusTest, SingleRowIsNeverSorted) {
  // With only one row, no sort column is recorded and the direction stays Ascending.
  SizedFiles(playlist, {5});
  MenuSort(2, "Size");
  EXPECT_EQ(playlist.sortState().sortColumn(), GridSortState::kNoSortColumn);
  EXPECT_EQ(playlist.sortState().sortDirection(), SortDirection::Ascending);
}

TEST_F(SortByMenusTest, MenuSortOfAPlainColumnKeepsTheDirection) {
  Append(playlist, FileItem(Mp3("1.mp3"), "b"));
  Append(playlist, FileItem(Mp3("2.mp3"), "c"));
  Append(playlist, FileItem(Mp3("3.mp3"), "a"));
  // The direction is preset to Descending. Sorting twice by the same plain column keeps Descending
  // instead of toggling it, and "#" is renumbered in the new order.
  playlist.sortState().setSortDirection(SortDirection::Descending);
  for (int click = 0; click < 2; ++click) {
    MenuSort(2, "Track Name");
    EXPECT_EQ(ColumnTexts(playlist, "Track Name"), (Strings{"c", "b", "a"}));
    EXPECT_EQ(playlist.sortState().sortDirection(), SortDirection::Descending);
  }
  EXPECT_EQ(ColumnTexts(playlist, "#"), (Strings{"1.", "2.", "3."}));
}

TEST_F(SortByMenusTest, MenuSizeSortReversesAndRenumbers) {
  // The first Size sort runs descending and the second reverses it. 100000, 10, 9 shows the order
  // is numeric, since a text sort would put "9" last. "Size2" holds the raw byte count.
  SizedFiles(playlist, {10, 9, 100000});
  MenuSort(4, "Size");
  EXPECT_EQ(ColumnTexts(playlist, "Size2"), (Strings{"100000", "10", "9"}));
  MenuSort(4, "Size");
  EXPECT_EQ(ColumnTexts(playlist, "Size2"), (Strings{"9", "10", "100000"}));
  EXPECT_EQ(ColumnTexts(playlist, "#"), (Strings{"1.", "2.", "3."}));
}

TEST_F(SortByMenusTest, BrowserMenusSortTheShownBrowserGrid) {
  TrackGrid& library = tables.grid(GridId::Library);
  // The same files go into two grids. With the library shown, menu 1 sorts only the library, while
  // the browser keeps insertion order.
  SizedFiles(library, {2, 1});
  SizedFiles(browser, {2, 1});
  browserSide.setShownGrid(GridId::Library);
  MenuSort(1, "File Name");
  EXPECT_EQ(ColumnTexts(library, "File Name"), (Strings{"1.m3u", "2.m3u"}));
  EXPECT_EQ(ColumnTexts(browser, "File Name"), (Strings{"2.m3u", "1.m3u"}));
}

TEST_F(SortByMenusTest, CheckSortMenuTicksTheSortColumn) {
  SizedFiles(playlist, {1, 2});
  menus.CheckSortMenu(2);
  // With no sort column nothing is ticked. After each header click, only the latest sort column is
  // ticked.
  EXPECT_TRUE(Checked(2).empty());  // no sort column yet
  SortByHeaderClick(tables, playlist, Col(playlist, "Size"));
  menus.CheckSortMenu(2);
  EXPECT_EQ(Checked(2), Strings{"Size"});
  SortByHeaderClick(tables, playlist, Col(playlist, "Duration"));
  menus.CheckSortMenu(2);
  EXPECT_EQ(Checked(2), Strings{"Duration"});
  menus.CheckSortMenu(1);  // grdBrowser: no sort column
  EXPECT_TRUE(Checked(1).empty());
  browserSide.setShownGrid(GridId::Library);  // in the scan's order until sorted
  menus.CheckSortMenu(3);
  EXPECT_TRUE(Checked(3).empty());
}

TEST_F(SortByMenusTest, ACheckedEntryUnticksTheOthers) {
  // Entry 3 is "Artist", and ticking it clears the earlier tick on entry 1. Index 99 is past the
  // end and leaves the ticks as they are.
  menus.CheckSortMenuEntry(2, 1);
  menus.CheckSortMenuEntry(2, 3);
  EXPECT_EQ(Checked(2), Strings{"Artist"});
  menus.CheckSortMenuEntry(2, 99);  // out of range: nothing changes
  EXPECT_EQ(Checked(2), Strings{"Artist"});
}

}  // namespace
