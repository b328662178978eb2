/*
 * Tests the playlist viewer opened from a browser row. Browse puts a playlist file on the current
 * row, ShowPlaylistItems reads it and gives the scripted dialogs one set of cells and a totals
 * line per call, and ShownColumn reads those cells back by header name. The tests cover which
 * entries are shown and how they are numbered, that showing twice changes neither the playlist nor
 * the browser, blank and unreadable playlists, and the viewer grid's own columns and colours.
 */
#include "browser/PlaylistItems.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/Mp3Builder.h"
#include "tracks/PlaylistFixture.h"
#include "tracks/TrackTexts.h"

namespace {

using Row = std::vector<std::string>;

const Row kHeader = {"#",     "Track Name", "Size",  "Duration",  "Artist", "Title",
                     "Album", "Year",       "Genre", "Bitrate", "File Name", "Path"};

// A browser listing a playlist file, as the viewer is opened from it.
class PlaylistItemsTest : public PlaylistFixture {
 protected:
  // The browser's current row is the playlist file.
  void Browse(const std::string& playlistFile) {
    tables.ClearGrid(browser);
    // Row 1 is an ordinary track, so the playlist sits on row 2 and the viewer must use the
    // current row and not the first one.
    ASSERT_TRUE(tables.FillRowFromItem(browser, 1, FileItem(Track("before", 1))));
    browser.selection().setCurrentRow(browser.addRow());
    ASSERT_TRUE(tables.FillRowFromItem(browser, 2, FileItem(playlistFile)));
  }
  // A tagged track of 2 s.
  std::string TaggedTrack(const std::string& name, const TrackTexts& texts) {
    std::string bytes = Id3v23TextTag(texts) + Mp3Frames(MpegFrame{}, 2);
    // Two seconds' worth of zero bytes at kBytesPerSecond follow the tag and the two frames, and
    // the tests count on this for a length of 2 s.
    bytes.resize(bytes.size() + 2 * kBytesPerSecond, '\0');
    return dir.write(name + ".mp3", bytes);
  }
  const ShownPlaylistItems& Shown() { return dialogs.playlistItems().back(); }
  // One column of the shown rows, without the header.
  Row ShownColumn(const std::string& name) {
    Row cells;
    const auto& rows = Shown().cells;
    for (std::size_t col = 0; col < kHeader.size(); ++col) {
      // Columns are matched by header text, so a name not in kHeader gives an empty result; row 0
      // of the cells is the header and is skipped.
      if (kHeader[col] != name) continue;
      for (std::size_t row = 1; row < rows.size(); ++row) cells.push_back(rows[row][col]);
    }
    return cells;
  }

  TrackGrid& browser = tables.grid(GridId::Browser);
};

TEST_F(PlaylistItemsTest, ShowsTheEntriesWhoseFilesExistNumberedFromOne) {
  const std::string a = Track("a", 60);
  const std::string c = TaggedTrack("c", {.title = "Song", .artist = "Band"});
  const std::string list = dir.write(
      "mix.m3u", "#EXTM3U\r\n#EXTINF: 60,Intro\r\na.mp3\r\ngone.mp3\r\nc.mp3\r\n");
  Browse(list);
  ShowPlaylistItems(tables, browser, dialogs, dialogs);
  ASSERT_EQ(dialogs.playlistItems().size(), 1u);
  EXPECT_EQ(Shown().cells.front(), kHeader);
  EXPECT_EQ(ShownColumn("#"), (Row{"1", "2"}));
  EXPECT_EQ(ShownColumn("Track Name"), (Row{"Intro", "Band - Song"}));
  EXPECT_EQ(ShownColumn("Path"), (Row{dir.file("a.mp3"), dir.file("c.mp3")}));
  EXPECT_EQ(ShownColumn("Duration"), (Row{"01:00", "00:02"}));
  const auto bytes = std::filesystem::file_size(a) + std::filesystem::file_size(c);
  // 60 s plus 2 s makes 01:02, and the size is the sum of both files.
  EXPECT_EQ(Shown().totals,
            "Total: 2 tracks | 01:02 | " + SizeText(static_cast<std::int64_t>(bytes)));
  EXPECT_TRUE(dialogs.shown().empty());  // missing entries are not reported
}

TEST_F(PlaylistItemsTest, ShowingTwiceShowsTheSameAndChangesNothingElse) {
  Track("a", 1);
  Track("b", 2);
  Browse(dir.write("mix.m3u", "a.mp3\r\nb.mp3\r\n"));
  FillTracks({3});
  const std::string playlistBefore = Snapshot();
  // Both the playlist snapshot and the browser totals are taken beforehand so that two showings
  // can be shown to leave them unchanged.
  const recMP3Size browserTotals = tables.MP3Size(browser);
  ShowPlaylistItems(tables, browser, dialogs, dialogs);
  ShowPlaylistItems(tables, browser, dialogs, dialogs);
  ASSERT_EQ(dialogs.playlistItems().size(), 2u);
  EXPECT_EQ(dialogs.playlistItems()[0].cells, dialogs.playlistItems()[1].cells);
  // 1 s plus 2 s gives 00:03.
  EXPECT_EQ(dialogs.playlistItems()[0].totals, "Total: 2 tracks | 00:03 | 45.80 KB");
  EXPECT_EQ(dialogs.playlistItems()[1].totals, dialogs.playlistItems()[0].totals);
  EXPECT_EQ(Snapshot(), playlistBefore);
  EXPECT_EQ(tables.MP3Size(browser).Count, browserTotals.Count);
  EXPECT_EQ(tables.MP3Size(kOtherGridIndex).Count, 2);
}

TEST_F(PlaylistItemsTest, APlaylistWithoutExistingEntriesShowsOneBlankRow) {
  for (const std::string& list :
       {dir.write("empty.m3u", "#EXTM3U\r\n"), dir.write("stale.pls", "File1=gone.mp3\r\n")}) {
    Browse(list);
    ShowPlaylistItems(tables, browser, dialogs, dialogs);
    const auto& cells = Shown().cells;
    ASSERT_EQ(cells.size(), 2u) << list;
    EXPECT_EQ(cells[1], Row(kHeader.size())) << list;
    EXPECT_EQ(Shown().totals, "Total: 0 tracks | 00:00 | 0") << list;
  }
}

TEST_F(PlaylistItemsTest, AnUnreadablePlaylistIsReportedInsteadOfShown) {
  Browse(dir.write("mix.m3u", "a.mp3\r\n"));
  // Reading fails only during this call and is reset afterwards, so later steps can read again.
  fs.failOpenRead = true;
  ShowPlaylistItems(tables, browser, dialogs, dialogs);
  fs.failOpenRead = false;
  EXPECT_EQ(dialogs.texts(DialogKind::Error).size(), 1u);
  EXPECT_TRUE(dialogs.playlistItems().empty());
}

TEST_F(PlaylistItemsTest, TheGridHasThePlaylistColumnsAllVisibleInBlackOnWhite) {
  PlaylistItems viewer(tables);
  TrackGrid& grid = viewer.grdPLItems();
  ASSERT_EQ(grid.columnCount(), static_cast<int>(kHeader.size()));
  const std::vector<int> widths = {35, 160, 50, 55, 50, 50, 50, 35, 50, 55, 180, 200};
  for (int col = 0; col < grid.columnCount(); ++col) {
    EXPECT_EQ(grid.header(col), kHeader[static_cast<std::size_t>(col)]);
    EXPECT_EQ(grid.columns().width(col), widths[static_cast<std::size_t>(col)]);
    EXPECT_FALSE(grid.columns().isHidden(col));
    // Only #, Size and Duration are right-aligned; every other column is left-aligned.
    const bool right = col == 0 || col == 2 || col == 3;
    EXPECT_EQ(grdPLItemsGetAlignment(grid, col),
              right ? CellAlignment::Right : CellAlignment::Left)
        << grid.header(col);
  }
  EXPECT_EQ(grid.appearance().background(), kWhite);
  EXPECT_EQ(grid.appearance().headerColour(), kWhite);
  EXPECT_EQ(grid.appearance().textColour(), kBlack);
  EXPECT_TRUE(grid.isEmpty());
  EXPECT_EQ(viewer.lblInfo(), "Total: 0 tracks | 0:00 | 0");
}

}  // namespace
