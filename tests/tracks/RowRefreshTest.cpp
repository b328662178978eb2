#include "tracks/RowRefresh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tracks/PlaylistFixture.h"
#include "tracks/TrackColumns.h"
#include "tracks/TrackTexts.h"

namespace {

class RowRefreshTest : public PlaylistFixture {
 protected:
  const std::string audio = Mp3Frames(MpegFrame{}, 2) + std::string(kBytesPerSecond, '\0');
  std::string Tagged(const std::string& name, const std::string& title) {
    return dir.write(name + ".mp3", Id3v23TextTag({.title = title, .artist = "Bjork"}) + audio);
  }
};

// A name is given when it is not the one the row's own cells make: typed, or from a playlist
// entry.
TEST_F(RowRefreshTest, ANameIsGivenWhenTheRowsCellsMakeAnother) {
  const std::string tagged = Tagged("t", "Pluto");
  Fill({{"", tagged},
        {"", Track("plain", 1)},
        {"", dir.write("notes.txt", "x")},
        {"From the list", tagged},
        {"Bjork - Pluto", tagged}});
  editor.grdPlaylistCellValidate(2, kPlaylistTrackNameColumn, "Typed");
  const std::vector<std::string> derived = {"Bjork - Pluto", "plain", "notes.txt",
                                            "Bjork - Pluto", "Bjork - Pluto"};
  const std::vector<bool> given = {false, true, false, true, false};
  for (int row = 1; row <= 5; ++row) {
    SCOPED_TRACE(row);
    const std::size_t i = static_cast<std::size_t>(row - 1);
    EXPECT_EQ(DerivedTrackName(tables, playlist, row), derived[i]);
    EXPECT_EQ(TrackNameGiven(tables, playlist, row), given[i]);
    EXPECT_EQ(GivenTrackName(tables, playlist, row), given[i] ? TrackNames()[i] : "");
  }
  // The browser's grids have no track names to give.
  TrackGrid& browser = tables.grid(GridId::Browser);
  ASSERT_TRUE(tables.FillRowFromItem(browser, 1, FileItem(tagged)));
  EXPECT_FALSE(TrackNameGiven(tables, browser, 1));
}

// Filling rows again from their files keeps the names given to them, whatever the file is, and
// makes the others anew from what the files hold now.
TEST_F(RowRefreshTest, ARowFilledAgainKeepsItsGivenName) {
  const std::string tagged = Tagged("t", "Pluto");
  const std::string notes = dir.write("notes.txt", "x");
  Fill({tagged, tagged, notes, notes});
  editor.grdPlaylistCellValidate(2, kPlaylistTrackNameColumn, "Typed");
  editor.grdPlaylistCellValidate(4, kPlaylistTrackNameColumn, "Liner notes");
  Tagged("t", "Pluto (Live)");
  const std::vector<std::string> ids = Column("ID");
  for (int row = 1; row <= 4; ++row) EXPECT_TRUE(RefillRow(tables, playlist, row)) << row;
  EXPECT_EQ(TrackNames(), (std::vector<std::string>{"Bjork - Pluto (Live)", "Typed", "notes.txt",
                                                    "Liner notes"}));
  EXPECT_NE(Column("ID"), ids);
}

// Each row of the file, in every grid, shows the file as it is now; its grid's totals follow
// the difference; other rows and a row that never counted in the totals stay as they were.
TEST_F(RowRefreshTest, EveryRowOfTheFileIsRefreshedAndItsGridsTotalsFollow) {
  const std::string path = Tagged("a", "Old");
  const std::string other = Tagged("b", "Other");
  Fill({{"", path}, {"", other}, {"Mine", path}});
  TrackGrid& library = tables.grid(GridId::Library);
  ASSERT_TRUE(tables.FillRowFromItem(library, 1, FileItem(path)));
  const std::int64_t before = tables.MP3Size(playlist).Size;
  const std::string grown = Tagged("a", "A title longer than the old one");
  recMP3Info info;
  ReadTrackInfo(analyser, grown, info);
  const std::int64_t growth = info.size - playlist.rowTotals(1).size;
  ASSERT_GT(growth, 0);

  EXPECT_EQ(RefreshRowsOfFile(tables, path, info), 3);

  EXPECT_EQ(TrackNames(),
            (std::vector<std::string>{"Bjork - A title longer than the old one", "Bjork - Other",
                                      "Mine"}));
  EXPECT_EQ(Column("Size"), (std::vector<std::string>{SizeText(info.size), Column("Size")[1],
                                                      SizeText(info.size)}));
  EXPECT_EQ(tables.MP3Size(playlist).Size, before + 2 * growth);
  EXPECT_EQ(tables.MP3Size(library).Size, info.size);
  EXPECT_EQ(library.cell(1, tables.ColumnByName(library, kColumnSize2)), std::to_string(info.size));
}

}  // namespace
