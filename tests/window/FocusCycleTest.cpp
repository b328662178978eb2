/*
 * Checks the pane F6 moves to, forward or backward, in the folder view (tree, browser grid,
 * playlist) and the library view (search box, browser grid, playlist), from no pane or from a pane
 * of the other view.
 */
#include <gtest/gtest.h>

#include "window/FocusCycle.h"

namespace {

TEST(FocusCycleTest, F6GoesRoundThePanesOfTheViewShown) {
  using enum FocusPane;
  struct Case {
    FocusPane from;
    bool backwards;
    bool library;
    FocusPane to;
  };
  const Case cases[] = {
      {None, false, false, FolderTree},
      {FolderTree, false, false, BrowserGrid},
      {BrowserGrid, false, false, Playlist},
      {Playlist, false, false, FolderTree},
      {None, true, false, Playlist},
      {Playlist, true, false, BrowserGrid},
      {BrowserGrid, true, false, FolderTree},
      {FolderTree, true, false, Playlist},
      {None, false, true, SearchBox},
      {SearchBox, false, true, BrowserGrid},
      {Playlist, false, true, SearchBox},
      {SearchBox, true, true, Playlist},
      // The view changed under the focus: the other view's first pane stands for this one's.
      {FolderTree, false, true, BrowserGrid},
      {SearchBox, true, false, Playlist},
  };
  for (const Case& c : cases) {
    // The pane is traced by its enum number, with the direction and view added as words.
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.from) << (c.backwards ? " back" : "")
                                      << (c.library ? " library" : ""));
    EXPECT_EQ(NextFocusPane(c.from, c.backwards, c.library), c.to);
  }
}

}  // namespace
