/*
 * Checks that library rows stored in a catalog fill the library grid exactly as a scan of the same
 * files does. One set of tables scans a memory file system through LibraryView. A catalog is then
 * refreshed from the same places, and a second set of tables, over a file system that counts every
 * look, is filled from the catalog's rows alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/FolderBrowser.h"
#include "browser/LibraryView.h"
#include "browser/StoredLibraryRows.h"
#include "library/LibraryCatalog.h"
#include "metadata/MPEGaudio.h"
#include "platform/MemoryFileSystem.h"
#include "support/CountingFileSystem.h"
#include "support/FakeMountTable.h"
#include "support/Mp3Builder.h"
#include "support/ScriptedDialogs.h"

namespace {

using Strings = std::vector<std::string>;

// Reads every cell row by row, header included, so two grids can be compared cell for cell.
Strings Cells(const TrackGrid& grid) {
  Strings cells;
  for (int row = 0; row < grid.rowCount(); ++row)
    for (int col = 0; col < grid.columnCount(); ++col) cells.push_back(grid.cell(row, col));
  return cells;
}

// The stored rows fill the grid as a scan of the same files does, cell for cell and with the
// same totals, without any file being looked at.
TEST(StoredLibraryRowsTest, StoredRowsShowAsAScanShowsThemWithoutReadingAFile) {
  platform::MemoryFileSystem fs;
  fs.addFile("/music/b/z.mp3", Id3v23TextTag({.title = "Zed", .artist = "Ann", .year = "1999"}) +
                                   Mp3Frames(MpegFrame{}, 40));
  fs.addFile("/music/a.mp3",
             Id3v23TextTag({.title = "Ay", .genre = "Rock"}) + Mp3Frames(MpegFrame{}, 10));
  fs.addFile("/music/Mix.m3u", "#EXTM3U\n");
  fs.addFile("/music/untagged.mp3", Mp3Frames(MpegFrame{}, 5));
  FakeMountTable mounts;
  ScriptedDialogs dialogs;

  TMPEGaudio scanAnalyser(fs);
  TrackTables scanned(scanAnalyser, fs);
  scanned.SetUpColumns();
  FolderBrowser browser(scanned, dialogs, fs);
  LibraryView library(scanned, browser, dialogs, fs, mounts);
  library.setLibraryFolders({"/music"});
  // BuildLibrary scans the four files, which gives the grid that the stored rows must match.
  library.BuildLibrary();

  LibraryCatalog catalog;
  ASSERT_TRUE(catalog.refreshAndWait(library.scanPlaces(), fs));
  // Every access through counting is tallied, so a count of zero shows that filling from stored
  // rows touched no file.
  CountingFileSystem counting(fs);
  TMPEGaudio storedAnalyser(counting);
  TrackTables stored(storedAnalyser, counting);
  stored.SetUpColumns();
  ShowStoredLibraryRows(stored, catalog.rows());

  EXPECT_EQ(counting.looks, 0);
  // Four data rows: the three MP3s plus the playlist, while only the MP3s count in the totals.
  EXPECT_EQ(stored.grid(GridId::Library).dataRowCount(), 4);
  EXPECT_EQ(Cells(stored.grid(GridId::Library)), Cells(scanned.grid(GridId::Library)));
  EXPECT_EQ(stored.MP3Size(stored.grid(GridId::Library)).Size, scanned.MP3Size(scanned.grid(GridId::Library)).Size);
  EXPECT_EQ(stored.MP3Size(stored.grid(GridId::Library)).Count, 3);
}

TEST(StoredLibraryRowsTest, NoStoredRowsShowAnEmptyLibrary) {
  TMPEGaudio analyser;
  TrackTables tables(analyser);
  tables.SetUpColumns();
  // An empty list leaves only the header and one blank row.
  ShowStoredLibraryRows(tables, {});
  EXPECT_TRUE(tables.grid(GridId::Library).isEmpty());
  EXPECT_EQ(tables.grid(GridId::Library).rowCount(), 2);
}

}  // namespace
