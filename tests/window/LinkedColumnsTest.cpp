#include "window/LinkedColumns.h"

#include <gtest/gtest.h>

#include "metadata/MPEGaudio.h"
#include "tracks/TrackTable.h"
#include "window/ColumnArrangement.h"

namespace {

class LinkedColumnsTest : public ::testing::Test {
 protected:
  LinkedColumnsTest() { tables.SetUpColumns(); }

  TMPEGaudio analyser;
  TrackTables tables{analyser};
  TrackGrid& library = tables.grdLibrary();
  TrackGrid& search = tables.grdSearch();
};

// Whichever of the two is changed, and however, the other shows its columns alike.
TEST_F(LinkedColumnsTest, EachGridFollowsTheOther) {
  LinkedColumns link(library, search);
  library.setColumnWidth(0, 321);
  search.setColumnHidden(1, true);
  library.moveColumn(4, 2);
  search.setColumnWidth(3, 99);
  EXPECT_EQ(ArrangementText(ArrangementOf(search)), ArrangementText(ArrangementOf(library)));
  EXPECT_EQ(search.columnWidth(0), 321);
  EXPECT_TRUE(library.isColumnHidden(1));
  EXPECT_EQ(search.visualIndex(4), 2);
  EXPECT_EQ(library.columnWidth(3), 99);
}

// What cannot be an arrangement a person made is not followed: a system column stays hidden.
TEST_F(LinkedColumnsTest, ASystemColumnShownIsNotFollowed) {
  LinkedColumns link(library, search);
  const int id = tables.ColumnByName(library, "ID");
  library.setColumnHidden(id, false);
  EXPECT_TRUE(search.isColumnHidden(id));
}

TEST_F(LinkedColumnsTest, NothingIsFollowedOnceTheLinkIsGone) {
  { LinkedColumns link(library, search); }
  library.setColumnWidth(0, 321);
  EXPECT_NE(search.columnWidth(0), 321);
}

}  // namespace
