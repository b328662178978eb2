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
  TrackGrid& library = tables.grid(GridId::Library);
  TrackGrid& search = tables.grid(GridId::Search);
};

// Whichever of the two is changed, and however, the other shows its columns alike.
TEST_F(LinkedColumnsTest, EachGridFollowsTheOther) {
  LinkedColumns link(library, search);
  library.columns().setWidth(0, 321);
  search.columns().setHidden(1, true);
  library.columns().move(4, 2);
  search.columns().setWidth(3, 99);
  EXPECT_EQ(ArrangementText(ArrangementOf(search)), ArrangementText(ArrangementOf(library)));
  EXPECT_EQ(search.columns().width(0), 321);
  EXPECT_TRUE(library.columns().isHidden(1));
  EXPECT_EQ(search.columns().visualIndex(4), 2);
  EXPECT_EQ(library.columns().width(3), 99);
}

// What cannot be an arrangement a person made is not followed: a system column stays hidden.
TEST_F(LinkedColumnsTest, ASystemColumnShownIsNotFollowed) {
  LinkedColumns link(library, search);
  const int id = tables.ColumnByName(library, "ID");
  library.columns().setHidden(id, false);
  EXPECT_TRUE(search.columns().isHidden(id));
}

TEST_F(LinkedColumnsTest, NothingIsFollowedOnceTheLinkIsGone) {
  { LinkedColumns link(library, search); }
  library.columns().setWidth(0, 321);
  EXPECT_NE(search.columns().width(0), 321);
}

}  // namespace
