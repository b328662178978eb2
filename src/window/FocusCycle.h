#pragma once

// The panes that F6 and Shift+F6 move the keyboard focus between, left to right.
enum class FocusPane {
  None,         // the focus is elsewhere (a button, nowhere)
  FolderTree,   // the Folder Tree view's tree
  SearchBox,    // the Library view's search box, in the tree's place
  BrowserGrid,  // the grid the browser side shows
  Playlist,
};

// The pane after (or, backwards, before) the current one, round the three panes of the view
// shown: the folder tree, or in the Library view the search box, then the browser grid and the
// playlist. From None, F6 starts at the first pane and Shift+F6 at the last.
FocusPane NextFocusPane(FocusPane current, bool backwards, bool libraryView);
