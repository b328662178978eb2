/*
 * Tests for TrackTables, which set up and fill the Browser, Library, Search and Playlist grids.
 * They cover column layouts and width scaling, filling rows from MP3, playlist-file and folder
 * items, the per-grid totals and ID counter, cell alignment and compare kinds, and sorting by
 * header click. The fixture writes real MP3 files into a temporary directory, and the same
 * TMPEGaudio that the tables use reads them back. Row 0 is the header row. An empty grid still
 * holds one blank data row at row 1, and Append fills that row before it adds any new ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "metadata/MPEGaudio.h"
#include "support/Mp3Builder.h"
#include "support/TempDir.h"
#include "tracks/TrackColumns.h"
#include "tracks/TrackSort.h"
#include "tracks/TrackTable.h"
#include "tracks/TrackTexts.h"

namespace {

using Strings = std::vector<std::string>;

// Members are initialised in declaration order, so `analyser` exists before `tables` is built from
// it. `tables` exists before `browser` and `playlist` are bound to two of its grids.
class TrackTableTest : public testing::Test {
 protected:
  // Columns are set up here, so every test can look up headers by name from the start.
  TrackTableTest() { tables.SetUpColumns(); }

  // A real MP3 file: an optional 2.3 tag, then `frames` frames of kbps.
  std::string Mp3(const std::string& name, int kbps, int frames, const TrackTexts& texts = {}) {
    // A tag is written only when a title or artist is given, so album, year or genre alone produce
    // a bare file. For example, Mp3("a.mp3", 128, 4) holds just four 128 kbps frames.
    const bool tagged = !texts.title.empty() || !texts.artist.empty();
    return dir.write(name, (tagged ? Id3v23TextTag(texts) : std::string()) +
                               Mp3Frames(MpegFrame{.kbps = kbps}, frames));
  }

  // Fills the next row of a grid (its blank row first) from an item.
  int Append(TrackGrid& grid, const GridItem& item) {
    // An empty grid already has its blank row 1, so the first item goes there and only later items
    // add rows. Calling addRow first would leave row 1 blank.
    const int row = grid.isEmpty() ? 1 : grid.addRow();
    // EXPECT rather than ASSERT, so the row is still returned after a failed fill; FillError is
    // printed with the failure.
    EXPECT_TRUE(tables.FillRowFromItem(grid, row, item)) << tables.FillError();
    return row;
  }

  std::string Cell(const TrackGrid& grid, int row, const std::string& name) {
    // The column is looked up by header name on every call, so a moved column is still found.
    return grid.cell(row, tables.ColumnByName(grid, name));
  }

  Strings ColumnTexts(const TrackGrid& grid, const std::string& name) {
    Strings texts;
    // rowCount includes row 0, so with rowCount 4 this reads rows 1 to 3.
    for (int row = 1; row < grid.rowCount(); ++row) texts.push_back(Cell(grid, row, name));
    return texts;
  }

  int Col(const TrackGrid& grid, const std::string& name) {
    return tables.ColumnByName(grid, name);
  }

  TempDir dir;
  TMPEGaudio analyser;
  TrackTables tables{analyser};
  TrackGrid& browser = tables.grid(GridId::Browser);
  TrackGrid& playlist = tables.grid(GridId::Playlist);
};

// --- columns ---------------------------------------------------------------------------------

TEST_F(TrackTableTest, ColumnSetUpOfBothLayouts) {
  // `widths` covers only the leading columns, and `hidden` lists the hidden column indices in
  // order. The browser hides 10–14, which are Path through Loudness2. The playlist hides 4–16, so
  // only #, Track Name, Size and Duration are shown.
  struct Case {
    GridId id;
    Strings headers;
    std::vector<int> widths;
    std::vector<int> hidden;
  };
  const std::vector<Case> cases = {
      {GridId::Browser,
       {"File Name", "Type", "Size", "Duration", "Bitrate", "Artist", "Title", "Album", "Year",
        "Genre", "Path", "ID", "Size2", "Bitrate2", "Loudness2"},
       {200, 50, 50, 55, 55, 150, 150, 150, 35, 70, 200},
       {10, 11, 12, 13, 14}},
      {GridId::Playlist,
       {"#", "Track Name", "Size", "Duration", "Artist", "Title", "Album", "Year", "Genre",
        "Bitrate", "File Name", "Path", "Loudness", "ID", "Size2", "Bitrate2", "Loudness2"},
       {35, 160, 50, 55, 50, 50, 50, 35, 50, 55, 180, 200, 55},
       {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
  };
  for (const Case& c : cases) {
    const TrackGrid& grid = tables.grid(c.id);
    ASSERT_EQ(grid.columnCount(), static_cast<int>(c.headers.size()));
    std::vector<int> hidden;
    for (int col = 0; col < grid.columnCount(); ++col) {
      EXPECT_EQ(grid.header(col), c.headers[static_cast<std::size_t>(col)]);
      // Columns past the end of `widths` have no width check, for example the browser's ID and
      // companion columns.
      if (col < static_cast<int>(c.widths.size())) {
        EXPECT_EQ(grid.columns().width(col), c.widths[static_cast<std::size_t>(col)]) << col;
      }
      if (grid.columns().isHidden(col)) hidden.push_back(col);
    }
    EXPECT_EQ(hidden, c.hidden);
  }
  // Library and Search carry the same 15 columns as the browser.
  EXPECT_EQ(tables.grid(GridId::Library).columnCount(), 15);
  EXPECT_EQ(tables.grid(GridId::Search).columnCount(), 15);
}

// The written widths grow by the scale the shell measured for its font, in every grid.
TEST_F(TrackTableTest, ColumnSetUpGrowsTheWrittenWidths) {
  // A 75-pixel Size cell against a written Size width of 50 scales every width by 1.5. So 200
  // becomes 300, 160 becomes 240, and # at 35 gives 52.5, which comes out as 53.
  tables.setColumnWidthScale(ColumnWidthScale::ForSizeCell(75));
  // Columns are set up again so the new scale applies to the widths written at set-up.
  tables.SetUpColumns();
  EXPECT_EQ(browser.columns().width(Col(browser, "File Name")), 300);
  EXPECT_EQ(tables.grid(GridId::Search).columns().width(Col(tables.grid(GridId::Search), "Size")), 75);
  EXPECT_EQ(playlist.columns().width(Col(playlist, "#")), 53);
  EXPECT_EQ(playlist.columns().width(Col(playlist, "Track Name")), 240);
}

TEST_F(TrackTableTest, GridsStartEmptyInTheirColours) {
  struct Case {
    GridId id;
    Colour background;
    Colour header;
    int sortColumn;
  };
  // Browser, Library and Search share their colours, while Playlist has its own. No grid starts
  // with a sort column.
  const std::vector<Case> cases = {
      {GridId::Browser, 6513507, 7634301, GridSortState::kNoSortColumn},
      {GridId::Library, 6513507, 7634301, GridSortState::kNoSortColumn},
      {GridId::Search, 6513507, 7634301, GridSortState::kNoSortColumn},
      {GridId::Playlist, 10905916, 10124669, GridSortState::kNoSortColumn},
  };
  for (const Case& c : cases) {
    const TrackGrid& grid = tables.grid(c.id);
    EXPECT_EQ(grid.appearance().background(), c.background);
    EXPECT_EQ(grid.appearance().headerColour(), c.header);
    // While empty, the selection colour equals the background, so no row shows as selected.
    EXPECT_EQ(grid.appearance().selectionColour(), c.background);
    EXPECT_TRUE(grid.isEmpty());
    // An empty grid still reports one data row, the blank row that the first item fills.
    EXPECT_EQ(grid.dataRowCount(), 1);
    EXPECT_EQ(grid.sortState().sortColumn(), c.sortColumn);
  }
  EXPECT_EQ(playlist.appearance().gridLineColour(), kWhite);
  EXPECT_TRUE(tables.pnlHelpVisible());
}

TEST_F(TrackTableTest, LayoutSizeAndGridIndex) {
  TrackGrid other;
  // 11 and 13 match the number of written widths in the browser and playlist layouts. A grid that
  // is not one of the tables' grids falls back to the playlist's 13.
  EXPECT_EQ(tables.LayoutSize(browser), 11);
  EXPECT_EQ(tables.LayoutSize(tables.grid(GridId::Search)), 11);
  EXPECT_EQ(tables.LayoutSize(playlist), 13);
  EXPECT_EQ(tables.LayoutSize(other), 13);
  // Indices follow Browser, Library, Search, Playlist. Any other grid gets index 4.
  EXPECT_EQ(tables.GridIndex(browser), 0);
  EXPECT_EQ(tables.GridIndex(tables.grid(GridId::Library)), 1);
  EXPECT_EQ(tables.GridIndex(tables.grid(GridId::Search)), 2);
  EXPECT_EQ(tables.GridIndex(playlist), 3);
  EXPECT_EQ(tables.GridIndex(other), 4);
  // A foreign grid shares the totals slot at index 4, so the two calls return the same object.
  EXPECT_EQ(&tables.MP3Size(other), &tables.MP3Size(4));
}

TEST_F(TrackTableTest, ColumnsAreFoundByNameWhereverTheyAreShown) {
  // After moving, Path is shown first but still found at 10, so lookup returns the column index
  // and not the shown position.
  browser.columns().move(10, 0);  // "Path" shown first
  EXPECT_EQ(Col(browser, "Path"), 10);
  EXPECT_EQ(Col(browser, "Bitrate2"), 13);
  EXPECT_EQ(Col(browser, "Track Name"), -1);
  // Lookup is case-sensitive: "path" does not match "Path".
  EXPECT_EQ(Col(browser, "path"), -1);
  tables.SetCellByName(browser, 1, "/x", "Path");
  // The browser has no "#" column, so nothing is written. Column 0 stays empty, as checked at the
  // end.
  tables.SetCellByName(browser, 1, "ignored", "#");
  EXPECT_EQ(tables.RowPath(browser, 1), "/x");
  EXPECT_EQ(browser.cell(1, 0), "");
}

// --- filling ---------------------------------------------------------------------------------

TEST_F(TrackTableTest, TrackNameFromItemTagsOrFileName) {
  struct Case {
    const char* what;
    TrackTexts texts;
    std::string itemName;  // "" for none
    std::string expected;
  };
  // The item's own name wins over tags. Without one, the tags give "artist - title", and a missing
  // artist leaves " - T". Without tags, the file name minus its extension is used.
  const std::vector<Case> cases = {
      {"name from the item", {.title = "T", .artist = "A"}, "Intro", "Intro"},
      {"no tags: file name without extension", {}, "", "a"},
      {"artist and title", {.title = "T", .artist = "A"}, "", "A - T"},
      {"title only", {.title = "T"}, "", " - T"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing puts every case back in row 1 of an empty playlist.
    tables.ClearGrid(playlist);
    const std::string path = Mp3("a.mp3", 128, 4, c.texts);
    GridItem item = FileItem(path);
    item.name = c.itemName;
    const int row = Append(playlist, item);
    EXPECT_EQ(Cell(playlist, row, "Track Name"), c.expected);
    EXPECT_EQ(Cell(playlist, row, "File Name"), "a.mp3");
    EXPECT_EQ(Cell(playlist, row, "Path"), path);
  }
}

// A file name whose bytes are not UTF-8 is shown as Windows-1252, per folder level; the path
// keeps its bytes, so the file can be opened.
TEST_F(TrackTableTest, NamesThatAreNotUtf8AreShownDecoded) {
  struct Case {
    std::string file;
    Strings cells;  // File Name, Track Name
  };
  const std::vector<Case> cases = {
      {"Bj\xF6rk.mp3", {"Bj\xC3\xB6rk.mp3", "Bj\xC3\xB6rk"}},
      {"Caf\xC3\xA9/a\x80\x81.mp3", {"a\xE2\x82\xAC\xC2\x81.mp3", "a\xE2\x82\xAC\xC2\x81"}},
      {"Mix \xE9.m3u", {"Mix \xC3\xA9.m3u", "Mix \xC3\xA9.m3u"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    tables.ClearGrid(playlist);
    // Only the .mp3 names get real MP3 data; the .m3u case is a one-byte file, and its Track Name
    // keeps the extension.
    const std::string path =
        c.file.ends_with(".mp3") ? Mp3(c.file, 128, 4) : dir.write(c.file, "#");
    const int row = Append(playlist, FileItem(path));
    EXPECT_EQ((Strings{Cell(playlist, row, "File Name"), Cell(playlist, row, "Track Name")}),
              c.cells);
    // The Path cell keeps the raw file name bytes and is not decoded for display.
    EXPECT_EQ(Cell(playlist, row, "Path"), path);
  }
}

TEST_F(TrackTableTest, Mp3RowTextsAndTotals) {
  const std::string path =
      Mp3("song.mp3", 64, 1000,
          {.title = "T", .artist = "A", .album = "Al", .year = "2001", .genre = "Rock"});
  const int row = Append(browser, FileItem(path));
  // The expected size is the file's full byte count, tag included.
  const auto size = static_cast<std::int64_t>(ReadFileBytes(path).size());
  recMP3Info info;
  // Duration is read back with the same analyser, so the expected text need not be hard-coded.
  ReadTrackInfo(analyser, path, info);
  ASSERT_EQ(info.bitrate, 64);
  EXPECT_EQ(Cell(browser, row, "Type"), "MP3");
  EXPECT_EQ(Cell(browser, row, "Bitrate"), "64 kbps");
  // Bitrate2 is the bitrate zero-filled to three digits: 64 becomes "064".
  EXPECT_EQ(Cell(browser, row, "Bitrate2"), "064");
  // Size2 holds the raw byte count, while Size holds its SizeText form.
  EXPECT_EQ(Cell(browser, row, "Size2"), std::to_string(size));
  EXPECT_EQ(Cell(browser, row, "Size"), SizeText(size));
  EXPECT_EQ(Cell(browser, row, "Duration"), DurationText(info.duration));
  EXPECT_EQ(Cell(browser, row, "Artist"), "A");
  EXPECT_EQ(Cell(browser, row, "Title"), "T");
  EXPECT_EQ(Cell(browser, row, "Album"), "Al");
  EXPECT_EQ(Cell(browser, row, "Year"), "2001");
  EXPECT_EQ(Cell(browser, row, "Genre"), "Rock");
  // The first filled row takes ID 1 from the grid's counter, which is reflected as LastID 1 below.
  EXPECT_EQ(Cell(browser, row, "ID"), "1");
  const recMP3Size& totals = tables.MP3Size(browser);
  EXPECT_EQ(totals.Size, size);
  EXPECT_DOUBLE_EQ(totals.Duration, info.duration);
  EXPECT_EQ(totals.Count, 1);
  EXPECT_EQ(totals.LastID, 1);
}

TEST_F(TrackTableTest, UnreadableMp3ReadsAsAllZero) {
  // An .mp3 name whose content is not MP3 still fills and counts as one MP3, with every measure at
  // zero. Size shows "0", not a KB text.
  const int row = Append(browser, FileItem(dir.write("x.mp3", "not an mp3 at all")));
  EXPECT_EQ(Cell(browser, row, "Size"), "0");
  EXPECT_EQ(Cell(browser, row, "Size2"), "0");
  EXPECT_EQ(Cell(browser, row, "Duration"), "00:00");
  EXPECT_EQ(Cell(browser, row, "Bitrate"), "0 kbps");
  EXPECT_EQ(Cell(browser, row, "Bitrate2"), "000");
  EXPECT_EQ(tables.MP3Size(browser).Count, 1);
}

TEST_F(TrackTableTest, FolderAndPlaylistFileRows) {
  struct Case {
    GridItem item;
    Strings cells;  // File Name, Type, Path, Size, Size2, Duration
  };
  // Playlist files show Size in KB with two decimals and Size2 as the byte count. A 1-byte file
  // shows "0.00 KB".
  const std::string m3u = dir.write("list.m3u", std::string(2096, '#'));
  const std::string pipe = dir.write("bar|pipe.m3u", "#");
  const std::vector<Case> cases = {
      {FolderItem("/Music", "Live"), {"Live", "FOLDER", "/Music/Live", "", "", ""}},
      {FolderItem("/Music [old]/", "[Live] 2005"),
       {"[Live] 2005", "FOLDER", "/Music [old]/[Live] 2005", "", "", ""}},
      {FolderItem("/m", "dir|x"), {"dir|x", "FOLDER", "/m/dir|x", "", "", ""}},
      {FileItem(m3u), {"list.m3u", "M3U", m3u, "2.00 KB", "2096", ""}},
      {FileItem(pipe), {"bar|pipe.m3u", "M3U", pipe, "0.00 KB", "1", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item.path);
    tables.ClearGrid(browser);
    Append(browser, c.item);
    EXPECT_EQ((Strings{Cell(browser, 1, "File Name"), Cell(browser, 1, "Type"),
                       Cell(browser, 1, "Path"), Cell(browser, 1, "Size"),
                       Cell(browser, 1, "Size2"), Cell(browser, 1, "Duration")}),
              c.cells);
  }
  // Folders and playlist files add nothing to the totals.
  EXPECT_EQ(tables.MP3Size(browser).Count, 0);
  EXPECT_EQ(tables.MP3Size(browser).Size, 0);
}

TEST_F(TrackTableTest, PlaylistFileInThePlaylistIsNamedByItsFile) {
  const std::string pls = dir.write("mix.pls", "[playlist]\n");
  // The item name "Ignored" is dropped: a playlist file in the playlist is named by its file.
  // Size2 11 is the length of "[playlist]\n".
  Append(playlist, FileItem(pls, "Ignored"));
  EXPECT_EQ(Cell(playlist, 1, "Track Name"), "mix.pls");
  EXPECT_EQ(Cell(playlist, 1, "Size2"), "11");
}

TEST_F(TrackTableTest, MissingFileThatIsNotMp3StopsWithoutWriting) {
  Append(browser, FileItem(dir.write("a.m3u", "x")));
  // Row 2 is added by hand because Append would expect the fill to succeed.
  const int row = browser.addRow();
  const std::string missing = dir.file("gone.m3u");
  // A missing file that is not an MP3 fails the fill, and FillError names the path.
  EXPECT_FALSE(tables.FillRowFromItem(browser, row, FileItem(missing)));
  EXPECT_NE(tables.FillError().find(missing), std::string::npos);
  EXPECT_EQ(Cell(browser, row, "Path"), "");
  EXPECT_EQ(Cell(browser, 1, "File Name"), "a.m3u");
  // The failed fill leaves the row blank, the earlier row untouched, and the ID counter unchanged.
  EXPECT_EQ(tables.MP3Size(browser).LastID, 1);
  // The next good item still fills and clears the error.
  Append(browser, FileItem(dir.write("b.m3u", "x")));
  EXPECT_EQ(tables.FillError(), "");
  EXPECT_EQ(Cell(browser, 3, "ID"), "2");
}

TEST_F(TrackTableTest, MissingMp3FillsAsAllZero) {
  // A missing .mp3 fills like an unreadable one, with zeros, instead of failing like a missing
  // playlist file.
  Append(browser, FileItem(dir.file("gone.mp3")));
  EXPECT_EQ(Cell(browser, 1, "Size"), "0");
  EXPECT_EQ(Cell(browser, 1, "Bitrate"), "0 kbps");
}

TEST_F(TrackTableTest, BadRowIsRefused) {
  // Row 0 is the header row, and row 2 lies past the single blank row. Both are refused without
  // touching headers or IDs.
  EXPECT_FALSE(tables.FillRowFromItem(browser, 0, FolderItem("/a", "b")));
  EXPECT_FALSE(tables.FillRowFromItem(browser, 2, FolderItem("/a", "b")));
  EXPECT_EQ(browser.header(0), "File Name");
  EXPECT_EQ(tables.MP3Size(browser).LastID, 0);
}

TEST_F(TrackTableTest, FirstItemEndsTheEmptyStateAndClearingRestoresIt) {
  Append(browser, FolderItem("/m", "a"));
  EXPECT_FALSE(browser.isEmpty());
  // Filling the first row switches the selection colour away from the background.
  EXPECT_EQ(browser.appearance().selectionColour(), 15387318);
  Append(browser, FolderItem("/m", "b"));
  Append(browser, FileItem(Mp3("c.mp3", 128, 2)));
  EXPECT_EQ(ColumnTexts(browser, "ID"), (Strings{"1", "2", "3"}));
  // Selection, row text colour and LastPlayed are set here so the test can check that ClearGrid
  // resets each of them.
  browser.selection().select(2);
  browser.appearance().setRowTextColour(3, kRed);
  tables.MP3Size(browser).LastPlayed = "2";

  tables.ClearGrid(browser);
  EXPECT_TRUE(browser.isEmpty());
  EXPECT_EQ(browser.dataRowCount(), 1);
  EXPECT_EQ(browser.selection().count(), 0);
  EXPECT_EQ(browser.appearance().selectionColour(), browser.appearance().background());
  EXPECT_EQ(Cell(browser, 1, "File Name"), "");
  EXPECT_EQ(browser.appearance().rowTextColour(1), kNoColour);
  const recMP3Size& state = tables.MP3Size(browser);
  EXPECT_EQ(state.Size, 0);
  EXPECT_EQ(state.Count, 0);
  EXPECT_EQ(state.Duration, 0.0);
  // LastPlayed resets to "-1", and LastID to 0, so IDs restart at 1 as checked at the end.
  EXPECT_EQ(state.LastPlayed, "-1");
  EXPECT_EQ(state.LastID, 0);
  Append(browser, FolderItem("/m", "d"));
  EXPECT_EQ(Cell(browser, 1, "ID"), "1");
}

TEST_F(TrackTableTest, IdsKeepCountingThroughRemovals) {
  Append(browser, FolderItem("/m", "a"));
  Append(browser, FolderItem("/m", "b"));
  // Removing "b" (ID 2) leaves LastID at 2, so "c" gets ID 3 in row 2. IDs come from the counter,
  // not from row numbers.
  browser.removeRow(2);
  Append(browser, FolderItem("/m", "c"));
  EXPECT_EQ(ColumnTexts(browser, "ID"), (Strings{"1", "3"}));
  EXPECT_EQ(tables.RowByID(browser, "3"), 2);
  // RowByID searches the ID cells and returns -1 for an ID that is no longer present.
  EXPECT_EQ(tables.RowByID(browser, "2"), -1);
  EXPECT_EQ(tables.RowID(browser, 1), "1");
}

TEST_F(TrackTableTest, MarkEmptyIfNoRows) {
  Append(playlist, FolderItem("/m", "a"));
  // A filled data row keeps the grid non-empty.
  tables.MarkEmptyIfNoRows(playlist);
  EXPECT_FALSE(playlist.isEmpty());
  playlist.removeRow(1);
  // With its only row removed, the grid goes back to one blank data row, and its headers are kept.
  tables.MarkEmptyIfNoRows(playlist);
  EXPECT_TRUE(playlist.isEmpty());
  EXPECT_EQ(playlist.dataRowCount(), 1);
  EXPECT_EQ(playlist.header(1), "Track Name");
}

TEST_F(TrackTableTest, OnlyThePlaylistHidesTheHelpPanel) {
  // Only an MP3 row added to the playlist hides the help panel. Browser MP3 rows and playlist
  // folder rows leave it visible.
  Append(browser, FileItem(Mp3("a.mp3", 128, 2)));
  EXPECT_TRUE(tables.pnlHelpVisible());
  Append(playlist, FolderItem("/m", "folder"));  // not an MP3 row
  EXPECT_TRUE(tables.pnlHelpVisible());
  Append(playlist, FileItem(Mp3("b.mp3", 128, 2)));
  EXPECT_FALSE(tables.pnlHelpVisible());
}

TEST_F(TrackTableTest, CurrentTypeReadsTheCurrentRow) {
  Append(browser, FolderItem("/m", "a"));
  Append(browser, FileItem(dir.write("b.pls", "x")));
  // Row 2 is the .pls file, so its Type cell reads "PLS".
  browser.selection().setCurrentRow(2);
  EXPECT_EQ(tables.CurrentType(browser), "PLS");
  EXPECT_EQ(tables.CurrentType(playlist), "");  // the playlist has no "Type"
}

TEST_F(TrackTableTest, RenumberWritesEveryDataRow) {
  // Renumber writes "n." into every data row, including rows never filled. Row count 4 gives three
  // rows.
  playlist.setRowCount(4);
  tables.Renumber();
  EXPECT_EQ(ColumnTexts(playlist, "#"), (Strings{"1.", "2.", "3."}));
}

// Rows keep what they add to the totals, so a selection is summed and a row copied without
// reading the file again.
TEST_F(TrackTableTest, RowsKeepTheirTotalsAndCopiesCountAnew) {
  const std::string song = Mp3("song.mp3", 128, 40, {.title = "Song", .artist = "Band"});
  TrackGrid& library = tables.grid(GridId::Library);
  TrackGrid& search = tables.grid(GridId::Search);
  const int mp3 = Append(library, FileItem(song));
  const int list = Append(library, FileItem(dir.write("list.m3u", "#EXTM3U\r\n")));
  // A row stores what it added to the totals. For the library's only MP3 row, that equals the
  // grid's totals.
  const RowTotals totals = library.rowTotals(mp3);
  EXPECT_TRUE(totals.counted);
  EXPECT_EQ(totals.size, tables.MP3Size(library).Size);
  EXPECT_DOUBLE_EQ(totals.duration, tables.MP3Size(library).Duration);
  EXPECT_FALSE(library.rowTotals(list).counted);

  // With the file removed, a copy can succeed only from the stored row values.
  std::filesystem::remove(song);  // a copy never reads the file
  // Row count 3 gives Search two blank data rows as targets for the copies.
  search.setRowCount(3);
  ASSERT_TRUE(tables.CopyRow(library, list, search, 1));
  ASSERT_TRUE(tables.CopyRow(library, mp3, search, 2));
  // Source row 9 does not exist in the library, so the copy is refused.
  EXPECT_FALSE(tables.CopyRow(library, 9, search, 1));
  EXPECT_FALSE(search.isEmpty());
  // Copies take IDs from the target grid's counter, not from the source.
  EXPECT_EQ(ColumnTexts(search, "ID"), (Strings{"1", "2"}));  // numbered by the search grid
  EXPECT_EQ(ColumnTexts(search, "Title"), (Strings{"", "Song"}));
  EXPECT_EQ(Cell(search, 2, "Path"), song);
  EXPECT_EQ(Cell(search, 2, "Size"), Cell(library, mp3, "Size"));
  // Only the MP3 copy is counted, using the size and duration stored with its source row.
  EXPECT_EQ(tables.MP3Size(search).Count, 1);
  EXPECT_EQ(tables.MP3Size(search).Size, totals.size);
  EXPECT_DOUBLE_EQ(tables.MP3Size(search).Duration, totals.duration);

  // Blanking a row drops its stored totals.
  search.blankRow(2);
  EXPECT_FALSE(search.rowTotals(2).counted);
  tables.ClearGrid(search);
  EXPECT_EQ(tables.MP3Size(search).Count, 0);
}

// --- cell rules ------------------------------------------------------------------------------

TEST_F(TrackTableTest, RightAlignedColumnsInEveryRow) {
  // Row 0 (the headers) and row 1 follow the same alignment rule.
  for (int row : {0, 1}) {
    for (int col = 0; col < playlist.columnCount(); ++col) {
      const std::string_view h = playlist.header(col);
      const bool right = h == "#" || h == "Size" || h == "Duration" || h == "Loudness";
      EXPECT_EQ(grdBrowserGetAlignment(tables, playlist, row, col),
                right ? CellAlignment::Right : CellAlignment::Left)
          << h;
    }
  }
  EXPECT_EQ(grdBrowserGetAlignment(tables, browser, 1, Col(browser, "Size")), CellAlignment::Right);
  // Size2 holds numbers but is still left-aligned; only the shown Size is right-aligned.
  EXPECT_EQ(grdBrowserGetAlignment(tables, browser, 1, Col(browser, "Size2")), CellAlignment::Left);
}

TEST_F(TrackTableTest, OnlyTheNumericCompanionsCompareAsNumbers) {
  for (int col = 0; col < browser.columnCount(); ++col) {
    // Every other column compares as text, including Size, Duration and the zero-filled Bitrate2.
    const bool numeric = browser.header(col) == "Size2" || browser.header(col) == "Loudness2";
    EXPECT_EQ(grdBrowserGetFormat(tables, browser, col),
              numeric ? CompareKind::Numeric : CompareKind::Text);
  }
  // The grid's sort state reports the same compare kind that grdBrowserGetFormat gives.
  EXPECT_EQ(browser.sortState().compareKind(Col(browser, "Size2")), CompareKind::Numeric);
}

// --- sorting ---------------------------------------------------------------------------------

class TrackTableSortTest : public TrackTableTest {
 protected:
  // Playlist files of the given sizes, named by their sizes.
  void SizedFiles(TrackGrid& grid, const std::vector<int>& sizes) {
    // Each file holds `size` bytes and is named after that size, so its Size2 equals the number in
    // its name.
    for (int size : sizes) {
      const std::string bytes(static_cast<std::size_t>(size), 'x');
      Append(grid, FileItem(dir.write(std::to_string(size) + ".m3u", bytes)));
    }
  }
};

TEST_F(TrackTableSortTest, SizeHeaderSortsByNumberAndReversesEachTime) {
  SizedFiles(playlist, {10, 100000, 9});
  // The first click orders descending by number: 100000, 10, 9. As text, "9" would come before
  // "10".
  SortByHeaderClick(tables, playlist, Col(playlist, "Size"));
  EXPECT_EQ(ColumnTexts(playlist, "Size2"), (Strings{"100000", "10", "9"}));
  EXPECT_EQ(playlist.sortState().sortColumn(), Col(playlist, "Size"));
  SortByHeaderClick(tables, playlist, Col(playlist, "Size"));
  EXPECT_EQ(ColumnTexts(playlist, "Size2"), (Strings{"9", "10", "100000"}));
  // After the sort, the # column is written again in the new row order.
  EXPECT_EQ(ColumnTexts(playlist, "#"), (Strings{"1.", "2.", "3."}));
}

TEST_F(TrackTableSortTest, BitrateSortsByItsZeroFilledCompanion) {
  Append(playlist, FileItem(Mp3("fast.mp3", 128, 2)));
  Append(playlist, FileItem(Mp3("slow.mp3", 64, 2)));
  Append(playlist, FileItem(Mp3("mid.mp3", 96, 2)));
  const int bitrate = Col(playlist, "Bitrate");
  SortByHeaderClick(tables, playlist, bitrate);  // ascending -> descending
  // After two clicks the order is ascending. The zero-filled "064", "096", "128" order correctly
  // as text, where "128 kbps" would sort before "64 kbps".
  SortByHeaderClick(tables, playlist, bitrate);
  EXPECT_EQ(ColumnTexts(playlist, "Bitrate"), (Strings{"64 kbps", "96 kbps", "128 kbps"}));
  EXPECT_EQ(playlist.sortState().sortColumn(), bitrate);
}

TEST_F(TrackTableSortTest, TypeSortGivesTheSameOrderEveryTime) {
  Append(browser, FileItem(dir.write("b.m3u", "x")));
  Append(browser, FileItem(Mp3("a.mp3", 128, 2)));
  Append(browser, FolderItem("/m", "z"));
  Append(browser, FileItem(dir.write("c.m3u", "x")));
  Append(browser, FileItem(Mp3("d.mp3", 128, 2)));
  // The expected order is the same after both clicks below.
  const Strings expected = {"d.mp3", "a.mp3", "c.m3u", "b.m3u", "z"};  // MP3 > M3U > FOLDER
  for (int click = 0; click < 2; ++click) {
    SortByHeaderClick(tables, browser, Col(browser, "Type"));
    EXPECT_EQ(ColumnTexts(browser, "File Name"), expected) << click;
    EXPECT_EQ(browser.sortState().sortColumn(), Col(browser, "Type"));
    // The Type sort stays Descending on every click and records no sort keys.
    EXPECT_EQ(browser.sortState().sortDirection(), SortDirection::Descending);
    EXPECT_TRUE(browser.sortState().sortKeys().empty());
  }
}

TEST_F(TrackTableSortTest, BrowserBitrateIsAnIndexedSort) {
  Append(browser, FileItem(Mp3("a.mp3", 64, 2)));
  Append(browser, FileItem(Mp3("b.mp3", 128, 2)));
  Append(browser, FolderItem("/m", "f"));
  for (int click = 0; click < 2; ++click) {
    // The order does not flip between clicks either: higher bitrate first, folder last.
    SortByHeaderClick(tables, browser, Col(browser, "Bitrate"));
    EXPECT_EQ(ColumnTexts(browser, "File Name"), (Strings{"b.mp3", "a.mp3", "f"}));
  }
}

TEST_F(TrackTableSortTest, NumberHeaderOfThePlaylistDoesNotSort) {
  SizedFiles(playlist, {3, 1, 2});
  tables.Renumber();
  const Strings before = ColumnTexts(playlist, "Size2");
  // Column 0 is "#", which cannot sort, so rows and sort state stay as they were.
  SortByHeaderClick(tables, playlist, 0);
  EXPECT_FALSE(grdBrowserCanSort(tables, playlist, 0));
  EXPECT_EQ(ColumnTexts(playlist, "Size2"), before);
  EXPECT_EQ(playlist.sortState().sortColumn(), GridSortState::kNoSortColumn);
  EXPECT_EQ(playlist.sortState().sortDirection(), SortDirection::Ascending);
}

TEST_F(TrackTableSortTest, PlainHeaderClickTogglesAndRenumbers) {
  Append(playlist, FileItem(Mp3("1.mp3", 128, 2), "B"));
  Append(playlist, FileItem(Mp3("2.mp3", 128, 2), "a"));
  Append(playlist, FileItem(Mp3("3.mp3", 128, 2), "C"));
  const int name = Col(playlist, "Track Name");
  EXPECT_TRUE(grdBrowserCanSort(tables, playlist, name));
  SortByHeaderClick(tables, playlist, name);
  // Text sorting ignores case, so "a" comes before "B" on the ascending first click.
  EXPECT_EQ(ColumnTexts(playlist, "Track Name"), (Strings{"a", "B", "C"}));
  SortByHeaderClick(tables, playlist, name);
  EXPECT_EQ(ColumnTexts(playlist, "Track Name"), (Strings{"C", "B", "a"}));
  EXPECT_EQ(ColumnTexts(playlist, "#"), (Strings{"1.", "2.", "3."}));
  // Whole rows move together, and their File Name cells follow the track names.
  EXPECT_EQ(ColumnTexts(playlist, "File Name"), (Strings{"3.mp3", "1.mp3", "2.mp3"}));
}

TEST_F(TrackTableSortTest, SingleRowIsNeverSorted) {
  SizedFiles(playlist, {5});
  // With one data row, neither a header click nor sorting by name records a sort column or
  // direction.
  SortByHeaderClick(tables, playlist, Col(playlist, "Size"));
  SortByColumnName(tables, playlist, "Size");
  EXPECT_EQ(playlist.sortState().sortColumn(), GridSortState::kNoSortColumn);
  EXPECT_EQ(playlist.sortState().sortDirection(), SortDirection::Ascending);
}

}  // namespace
