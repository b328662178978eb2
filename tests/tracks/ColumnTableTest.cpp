/*
 * Tests the column table that decides which columns each grid side lays out, which hidden system
 * columns follow them, and which cells a track record fills. StandardColumns is checked directly.
 * ExtraColumnTest builds TrackTables over WithGainColumn, a table with one more row, and follows
 * that Gain column through layout, filling from a comment, alignment, numeric sorting on its
 * companion Gain2, and playlist renumbering.
 */
#include "tracks/ColumnTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GainColumn.h"
#include "metadata/MPEGaudio.h"
#include "tracks/StandardColumns.h"
#include "tracks/TrackSort.h"
#include "tracks/TrackTable.h"

namespace {

using Strings = std::vector<std::string>;

Strings Headers(const TrackGrid& grid) {
  Strings headers;
  // Every column in index order, hidden ones included.
  for (int col = 0; col < grid.columnCount(); ++col) headers.emplace_back(grid.header(col));
  return headers;
}

Strings Names(const std::vector<const ColumnSpec*>& columns) {
  Strings names;
  for (const ColumnSpec* column : columns) names.emplace_back(column->name);
  return names;
}

TEST(ColumnTableTest, StandardLayoutsAndSystemColumns) {
  const ColumnTable& table = StandardColumns();
  EXPECT_EQ(Names(table.layout(ColumnSide::Browser)),
            (Strings{"File Name", "Type", "Size", "Duration", "Bitrate", "Artist", "Title",
                     "Album", "Year", "Genre", "Path"}));
  EXPECT_EQ(Names(table.layout(ColumnSide::Playlist)),
            (Strings{"#", "Track Name", "Size", "Duration", "Artist", "Title", "Album", "Year",
                     "Genre", "Bitrate", "File Name", "Path", "Loudness"}));
  EXPECT_EQ(table.layoutSize(ColumnSide::Browser), 11);
  EXPECT_EQ(table.layoutSize(ColumnSide::Playlist), 13);
  EXPECT_EQ(table.systemColumns(),
            (std::vector<std::string_view>{"ID", "Size2", "Bitrate2", "Loudness2"}));
}

// Which cells a record fills: a part left out leaves its cells alone.
TEST(ColumnTableTest, CellsOfARecordWithoutTags) {
  const RowFile file{"a.m3u", "m3u", "/x/a.m3u"};
  // A record with only a file and a track name fills just those four cells and leaves the tag
  // columns alone.
  const auto cells = StandardColumns().cells(TrackRecord{.file = &file, .trackName = "a.m3u"});
  using Cells = std::vector<std::pair<std::string_view, std::string>>;
  EXPECT_EQ(cells, (Cells{{"File Name", "a.m3u"},
                          {"Type", "m3u"},
                          {"Path", "/x/a.m3u"},
                          {"Track Name", "a.m3u"}}));
}

// A column added as one row of the table is laid out, filled, sorted, aligned and offered.
class ExtraColumnTest : public testing::Test {
 protected:
  // The columns must be set up before any grid is filled or searched by name.
  ExtraColumnTest() { tables.SetUpColumns(); }

  // Rows from tracks whose comments hold their gain.
  void FillGain(TrackGrid& grid, const Strings& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      // The first value fills the grid's existing row 1; each later one adds a row.
      const int row = i == 0 ? 1 : grid.addRow();
      recMP3Info info;
      info.comment = values[i];
      info.title = "t" + std::to_string(i);
      // From comment "-14", this fill gives Gain "-14 dB" and Gain2 "-14", as the test below
      // expects.
      tables.FillRowFromInfo(grid, row, info, "");
    }
  }

  Strings Column(const TrackGrid& grid, std::string_view name) {
    Strings texts;
    const int col = tables.ColumnByName(grid, name);
    // Row 0 holds the headers, so data starts at row 1.
    for (int row = 1; row < grid.rowCount(); ++row) texts.push_back(grid.cell(row, col));
    return texts;
  }

  // Members initialise in declaration order, and tables is built from table, so table has to come
  // first.
  const ColumnTable table = WithGainColumn();
  TMPEGaudio analyser;
  TrackTables tables{analyser, platform::localFileSystem(), table};
  TrackGrid& browser = tables.grid(GridId::Browser);
  TrackGrid& playlist = tables.grid(GridId::Playlist);
};

TEST_F(ExtraColumnTest, LaidOutInEveryGridWithItsCompanion) {
  // Gain follows Bitrate on the browser and Duration on the playlist, while Gain2 goes after the
  // system columns.
  EXPECT_EQ(Headers(browser),
            (Strings{"File Name", "Type", "Size", "Duration", "Bitrate", "Gain", "Artist",
                     "Title", "Album", "Year", "Genre", "Path", "ID", "Size2", "Bitrate2",
                     "Loudness2", "Gain2"}));
  EXPECT_EQ(Headers(playlist),
            (Strings{"#", "Track Name", "Size", "Duration", "Gain", "Artist", "Title",
                     "Album", "Year", "Genre", "Bitrate", "File Name", "Path", "Loudness", "ID",
                     "Size2", "Bitrate2", "Loudness2", "Gain2"}));
  const int col = tables.ColumnByName(browser, "Gain");
  EXPECT_FALSE(browser.columns().isHidden(col));
  // The same column is shown in the browser but hidden on the playlist, and its companion is
  // always hidden.
  EXPECT_TRUE(playlist.columns().isHidden(tables.ColumnByName(playlist, "Gain")));
  EXPECT_TRUE(browser.columns().isHidden(tables.ColumnByName(browser, "Gain2")));
  // The 11 standard browser columns plus Gain.
  EXPECT_EQ(tables.LayoutSize(browser), 12);
}

TEST_F(ExtraColumnTest, FilledAlignedAndSortedOnItsCompanion) {
  FillGain(browser, {"-14", "-9", "-23"});
  EXPECT_EQ(Column(browser, "Gain"), (Strings{"-14 dB", "-9 dB", "-23 dB"}));
  // The companion keeps the bare number that sorting uses.
  EXPECT_EQ(Column(browser, "Gain2"), (Strings{"-14", "-9", "-23"}));

  const int col = tables.ColumnByName(browser, "Gain");
  EXPECT_EQ(grdBrowserGetAlignment(tables, browser, 1, col), CellAlignment::Right);
  EXPECT_EQ(browser.sortState().compareKind(tables.ColumnByName(browser, "Gain2")), CompareKind::Numeric);

  // As numbers, not as texts ("-14" < "-23" < "-9"); descending first, each click reverses.
  SortByHeaderClick(tables, browser, col);
  // Descending by number: -9, -14, -23.
  EXPECT_EQ(Column(browser, "Gain"), (Strings{"-9 dB", "-14 dB", "-23 dB"}));
  EXPECT_EQ(browser.sortState().sortColumn(), col);
  SortByHeaderClick(tables, browser, col);
  EXPECT_EQ(Column(browser, "Gain"), (Strings{"-23 dB", "-14 dB", "-9 dB"}));
}

TEST_F(ExtraColumnTest, PlaylistRenumbersAfterItsSort) {
  FillGain(playlist, {"-9", "-23", "-14"});
  tables.Renumber();
  // Values -9, -23 and -14 belong to t0, t1 and t2, so the first, descending click gives t0, t2,
  // t1, and "#" is renumbered to match.
  SortByHeaderClick(tables, playlist, tables.ColumnByName(playlist, "Gain"));
  EXPECT_EQ(Column(playlist, "Title"), (Strings{"t0", "t2", "t1"}));
  EXPECT_EQ(Column(playlist, "#"), (Strings{"1.", "2.", "3."}));
}

}  // namespace
