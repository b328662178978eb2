#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/Mp3Builder.h"
#include "support/ScriptedDesktop.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlayback.h"
#include "support/TempDir.h"
#include "window/MainMenuLayout.h"
#include "window/MainWindowCore.h"

namespace {

using Strings = std::vector<std::string>;

// The item reached by captions, one level per " > ": "Move Selected Item(s) > Up".
const MenuItem* ItemAt(const MenuItem& menu, const std::string& path) {
  const MenuItem* at = &menu;
  std::size_t start = 0;
  while (at) {
    const std::size_t end = path.find(" > ", start);
    const std::string caption = path.substr(start, end - start);
    const MenuItem* next = nullptr;
    for (const MenuItem& item : at->items)
      if (!item.isSeparator() && item.caption == caption) next = &item;
    at = next;
    if (end == std::string::npos) break;
    start = end + 3;
  }
  return at;
}

// A menu's captions in order, "-" for a separator and "▸" after a submenu.
Strings Captions(const MenuItem& menu) {
  Strings captions;
  for (const MenuItem& item : menu.items) {
    if (item.isSeparator())
      captions.push_back("-");
    else if (item.kind == MenuItemKind::Submenu)
      captions.push_back(item.caption + " ▸");
    else
      captions.push_back(item.caption);
  }
  return captions;
}

Strings Ticked(const MenuItem& menu) {
  Strings ticked;
  for (const MenuItem& item : menu.items)
    if (item.checked) ticked.push_back(item.caption);
  return ticked;
}

class MainMenusTest : public ::testing::Test {
 protected:
  MainMenusTest() {
    core.FormCreate();
    // The library of these tests is an empty folder: no test scans the machine.
    core.library().setLibraryFolders({dir.mkdir("library")});
  }

  const MenuItem& popup(MenuId id) { return core.menus().Popup(id); }

  // Whether the item at path is enabled when the menu pops up now; fails when it is missing.
  bool enabled(MenuId id, const std::string& path) {
    const MenuItem* item = ItemAt(popup(id), path);
    EXPECT_NE(item, nullptr) << path;
    return item && item->enabled;
  }

  // n MP3 files in the playlist, none selected, the playlist side active.
  void fillPlaylist(int n) {
    const std::string audio = Mp3Frames(MpegFrame{}, 10);
    std::string m3u = "#EXTM3U\r\n";
    for (int i = 0; i < n; ++i)
      m3u += dir.write("track" + std::to_string(i) + ".mp3", audio) + "\r\n";
    core.tables().ClearGrid(core.tables().grid(GridId::Playlist));  // no question about the last one
    ASSERT_TRUE(core.document().OpenPlaylist(dir.write("list.m3u", m3u)));
    core.tables().grid(GridId::Playlist).selection().clear();
    core.ActivatePanel(true);
  }

  void selectPlaylistRows(const std::vector<int>& rows) {
    TrackGrid& grid = core.tables().grid(GridId::Playlist);
    grid.selection().clear();
    for (int row : rows) grid.selection().select(row);
  }

  // A folder with a subfolder, an MP3 file and a playlist file, listed in grdBrowser.
  void listMixedFolder() {
    dir.mkdir("mixed/sub");
    dir.write("mixed/song.mp3", Mp3Frames(MpegFrame{}, 10));
    dir.write("mixed/party.m3u", "#EXTM3U\r\n" + dir.file("mixed/song.mp3") + "\r\n");
    core.browser().lstFoldersChange(dir.file("mixed"));
    for (int ticks = 0; core.browser().timerEnabled() && ticks < 100; ++ticks)
      core.browser().tmrTimer();
    core.ActivatePanel(false);
  }

  // Makes the browser row of that file name current and the only one selected.
  void pickBrowserRow(const std::string& name) {
    TrackGrid& grid = core.tables().grid(GridId::Browser);
    const int row = grid.findRow(core.tables().ColumnByName(grid, "File Name"), name);
    ASSERT_GT(row, 0) << name;
    grid.selection().clear();
    grid.selection().select(row);
    grid.selection().setCurrentRow(row);
  }

  TempDir dir;
  ScriptedDialogs dialogs;
  ScriptedPlayback playback;
  ScriptedDesktop desktop;
  MainWindowCore core{{dialogs, dialogs, playback, dialogs, nullptr, &desktop},
                      dir.file("songloom.m3u")};
};

// The order of every menu: items, separators and submenus as they are created.
TEST_F(MainMenusTest, EveryMenuHoldsItsItemsInOrder) {
  struct Case {
    MenuId id;
    std::string submenu;  // "" for the menu itself
    Strings captions;
  };
  const Strings play = {"Play", "Pause", "Stop", "Next", "Previous", "-", "Volume ▸"};
  const std::vector<Case> cases = {
      {MenuId::Browser,
       "",
       {"Append Selected Item(s) to Playlist",
        "Add Selected Item(s) to Playlist",
        "-",
        "View as Folder Tree",
        "View as Library",
        "Rescan",
        "-",
        "Export Selected...",
        "Export All...",
        "-",
        "Play ▸",
        "-",
        "Sort by ▸",
        "-",
        "View Info & Edit ID3 Tag...",
        "-",
        "Show MP3 Files",
        "Show Playlists",
        "-",
        "Select All",
        "Invert Selection",
        "-",
        "Customize Columns...",
        "-",
        "Help ▸"}},
      {MenuId::Browser, "Play", play},
      {MenuId::Browser, "Play > Volume", {"Up", "Down", "Mute"}},
      {MenuId::Browser, "Help", {"Help", "About Songloom..."}},
      {MenuId::Browser,
       "Sort by",
       {"File Name", "Type", "Size", "Duration", "Bitrate", "Artist", "Title", "Album", "Year",
        "Genre", "Path"}},
      {MenuId::Playlist,
       "",
       {"Undo",
        "Redo",
        "-",
        "New MP3 Playlist...",
        "Open MP3 Playlist...",
        "Save MP3 Playlist...",
        "-",
        "Edit Playlist Name...",
        "-",
        "Edit Track Name...",
        "View Info & Edit ID3 Tag...",
        "-",
        "Play ▸",
        "-",
        "Repeat",
        "Shuffle",
        "-",
        "Export...",
        "-",
        "Sort by ▸",
        "-",
        "Randomize Order",
        "Reverse Order",
        "-",
        "Remove Selected",
        "Remove All",
        "Crop Selected",
        "Remove Missing Files from Playlist",
        "Find Missing Files...",
        "-",
        "Select All",
        "Invert Selection",
        "Select Duplicates",
        "-",
        "Move Selected Item(s) ▸",
        "Group Selected Items Together",
        "-",
        "Customize Columns...",
        "-",
        "Measure Loudness",
        "Create MP3 Compilation..."}},
      {MenuId::Playlist,
       "Sort by",
       {"Track Name", "Size", "Duration", "Artist", "Title", "Album", "Year", "Genre", "Bitrate",
        "File Name", "Loudness"}},
      {MenuId::Playlist, "Move Selected Item(s)", {"Up", "Down", "to Top", "to Bottom"}},
      {MenuId::Columns, "", {"Customize Columns..."}},
      {MenuId::Player,
       "",
       {"MP3 Browser ▸", "-", "MP3 Playlist  ▸", "-", "View Info & Edit ID3 Tag...", "-", "Play ▸",
        "-", "Repeat", "Shuffle", "-", "Create MP3 Compilation...", "-", "Help ▸"}},
      {MenuId::Player,
       "MP3 Browser",
       {"Append Selected Item(s) to Playlist", "Add Selected Item(s) to Playlist", "-",
        "View as Folder Tree", "View as Library", "Rescan", "-", "Export Selected...",
        "Export All...", "-", "Sort by ▸", "-", "Show MP3 Files", "Show Playlists"}},
      {MenuId::Player,
       "MP3 Playlist ",
       {"Undo",
        "Redo",
        "-",
        "New MP3 Playlist...",
        "Open MP3 Playlist...",
        "Save MP3 Playlist...",
        "-",
        "Edit Playlist Name...",
        "-",
        "Export...",
        "-",
        "Sort by ▸",
        "-",
        "Randomize Order",
        "Reverse Order",
        "-",
        "Remove Selected",
        "Remove All",
        "Crop Selected",
        "Remove Missing Files from Playlist",
        "Find Missing Files...",
        "-",
        "Select Duplicates",
        "-",
        "Move Selected Item(s) ▸",
        "Group Selected Items Together",
        "-",
        "Measure Loudness"}},
      {MenuId::Player,
       "MP3 Playlist  > Sort by",
       {"Track Name", "Size", "Duration", "Artist", "Title", "Album", "Year", "Genre", "Bitrate",
        "File Name", "Loudness"}},
      {MenuId::Help, "", {"Help", "About Songloom..."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.submenu);
    const MenuItem& menu = core.menus().menu(c.id);
    const MenuItem* shown = c.submenu.empty() ? &menu : ItemAt(menu, c.submenu);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(Captions(*shown), c.captions);
  }
}

// Linked items name their action's key; the player menu's tag item names Alt+3 without being
// linked; the view shortcuts Ctrl+F and Ctrl+L appear in no menu.
TEST_F(MainMenusTest, ItemsNameTheKeysOfTheirActions) {
  const MenuItem& browser = core.menus().menu(MenuId::Browser);
  const MenuItem& playlist = core.menus().menu(MenuId::Playlist);
  const MenuItem& player = core.menus().menu(MenuId::Player);
  struct Case {
    const MenuItem* item;
    std::string key;
  };
  const std::vector<Case> cases = {
      {ItemAt(browser, "Append Selected Item(s) to Playlist"), "Ctrl+Enter"},
      {ItemAt(browser, "Add Selected Item(s) to Playlist"), "Shift+Enter"},
      {ItemAt(browser, "Export All..."), "Ctrl+X"},
      {ItemAt(browser, "Export Selected..."), ""},
      {ItemAt(browser, "Play > Volume > Up"), "Ctrl+Up"},
      {ItemAt(browser, "Play > Play"), ""},
      {ItemAt(browser, "Help > Help"), "F1"},
      {ItemAt(playlist, "Remove All"), "Ctrl+Shift+Del"},
      {ItemAt(playlist, "Undo"), "Ctrl+Z"},
      {ItemAt(playlist, "Redo"), "Ctrl+Y"},
      {ItemAt(playlist, "Move Selected Item(s) > to Bottom"), "Alt+End"},
      {ItemAt(playlist, "Export..."), "Ctrl+X"},
      {ItemAt(player, "View Info & Edit ID3 Tag..."), "Alt+3"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.item, nullptr) << c.key;
    EXPECT_EQ(MenuShortcutText(c.item->shortcut), c.key) << c.item->caption;
  }
  EXPECT_EQ(FindMenuItem(player, "mniTag3")->click.command, MenuCommand::Tag3);
  std::vector<const MenuItem*> todo = {&browser, &playlist, &player};
  while (!todo.empty()) {
    const MenuItem* item = todo.back();
    todo.pop_back();
    EXPECT_NE(item->click.action, "actView1");
    EXPECT_NE(item->click.action, "actView2");
    for (const MenuItem& child : item->items) todo.push_back(&child);
  }
}

// With both grids empty the playlist menu offers only what needs no rows.
TEST_F(MainMenusTest, OnAnEmptyPlaylistOnlyNewOpenNameAndCompileAreEnabled) {
  core.ActivatePanel(true);
  const std::vector<std::pair<std::string, bool>> cases = {
      {"Remove Selected", false},
      {"Remove All", false},
      {"Crop Selected", false},
      {"Remove Missing Files from Playlist", false},
      {"Find Missing Files...", false},
      {"Group Selected Items Together", false},
      {"Move Selected Item(s)", false},
      {"Randomize Order", false},
      {"Reverse Order", false},
      {"Save MP3 Playlist...", false},
      {"Export...", false},
      {"Select All", false},
      {"Invert Selection", false},
      {"Edit Track Name...", false},
      {"View Info / Edit ID3 Tag...", false},
      {"Measure Loudness", false},
      {"Select Duplicates", false},
      {"New MP3 Playlist...", true},
      {"Open MP3 Playlist...", true},
      {"Edit Playlist Name...", true},
      {"Create MP3 Compilation...", true},
      {"Play", true},
      {"Repeat", true},
  };
  for (const auto& [caption, expected] : cases)
    EXPECT_EQ(enabled(MenuId::Playlist, caption), expected) << caption;
}

// The playlist's items by the rows it holds and how many are selected.
TEST_F(MainMenusTest, PlaylistItemsFollowRowsAndSelection) {
  struct Case {
    int rows;
    std::vector<int> selected;
    bool reorder;    // Randomize Order, Reverse Order
    bool group;      // Group Selected Items Together
    bool selection;  // Remove Selected, Crop Selected, Move, Edit Track Name
  };
  const std::vector<Case> cases = {
      {1, {}, false, false, false}, {1, {1}, false, false, true},  {2, {}, true, false, false},
      {2, {2}, true, false, true},  {2, {1, 2}, true, true, true}, {3, {1, 3}, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rows << " rows, " << c.selected.size() << " selected");
    fillPlaylist(c.rows);
    selectPlaylistRows(c.selected);
    for (MenuId id : {MenuId::Playlist, MenuId::Player}) {
      const std::string prefix = id == MenuId::Player ? "MP3 Playlist  > " : "";
      EXPECT_EQ(enabled(id, prefix + "Randomize Order"), c.reorder);
      EXPECT_EQ(enabled(id, prefix + "Reverse Order"), c.reorder);
      EXPECT_EQ(enabled(id, prefix + "Group Selected Items Together"), c.group);
      EXPECT_EQ(enabled(id, prefix + "Remove Selected"), c.selection);
      EXPECT_EQ(enabled(id, prefix + "Crop Selected"), c.selection);
      EXPECT_EQ(enabled(id, prefix + "Move Selected Item(s)"), c.selection);
      EXPECT_TRUE(enabled(id, prefix + "Remove All"));
      EXPECT_TRUE(enabled(id, prefix + "Save MP3 Playlist..."));
    }
    EXPECT_TRUE(enabled(MenuId::Playlist, "Edit Track Name..."));  // the playlist holds rows
  }
}

// With one row the reordering commands do nothing through their keys either; with two they act.
TEST_F(MainMenusTest, ReorderingNeedsTwoRows) {
  fillPlaylist(1);
  core.Execute(MainCommand::RandomizeOrder);  // would ask first
  core.Execute(MainCommand::ReverseOrder);
  EXPECT_TRUE(dialogs.shown().empty());
  fillPlaylist(2);
  const std::string first = core.tables().grid(GridId::Playlist).cell(1, 1);
  core.Execute(MainCommand::ReverseOrder);
  EXPECT_EQ(core.tables().grid(GridId::Playlist).cell(2, 1), first);
}

// The tag item names what choosing it shows, by the type of the current row.
TEST_F(MainMenusTest, TheTagItemsCaptionFollowsTheCurrentRowsType) {
  listMixedFolder();
  struct Case {
    std::string row;
    std::string caption;
    std::size_t playlistViewers;  // after choosing it
  };
  const std::vector<Case> cases = {
      {"party.m3u", "View Playlist Items...", 1},
      {"song.mp3", "View Info / Edit ID3 Tag...", 1},
      {"sub", "View Playlist Items...", 1},  // a folder: choosing it does nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    pickBrowserRow(c.row);
    const MenuItem* tag = FindMenuItem(popup(MenuId::Browser), "mniTag1");
    EXPECT_TRUE(tag->enabled);
    EXPECT_EQ(tag->caption, c.caption);
    if (c.row == "song.mp3") dialogs.willCancelTag();
    core.menus().Choose(tag->click);
    EXPECT_EQ(dialogs.playlistItems().size(), c.playlistViewers);
  }
  EXPECT_EQ(dialogs.tagEditors().size(), 1u);
  core.tables().grid(GridId::Browser).selection().clear();
  const MenuItem* tag = FindMenuItem(popup(MenuId::Browser), "mniTag1");
  EXPECT_FALSE(tag->enabled);
  EXPECT_EQ(tag->caption, "View Info / Edit ID3 Tag...");
}

// Browser items by the shown grid's rows and selection; the export items wait for their action.
TEST_F(MainMenusTest, BrowserItemsFollowTheShownGrid) {
  EXPECT_FALSE(enabled(MenuId::Browser, "Append Selected Item(s) to Playlist"));
  EXPECT_FALSE(enabled(MenuId::Browser, "Select All"));
  listMixedFolder();
  core.tables().grid(GridId::Browser).selection().clear();
  EXPECT_FALSE(enabled(MenuId::Browser, "Append Selected Item(s) to Playlist"));
  EXPECT_TRUE(enabled(MenuId::Browser, "Select All"));
  EXPECT_TRUE(enabled(MenuId::Browser, "Invert Selection"));
  pickBrowserRow("song.mp3");
  for (MenuId id : {MenuId::Browser, MenuId::Player}) {
    const std::string prefix = id == MenuId::Player ? "MP3 Browser > " : "";
    EXPECT_TRUE(enabled(id, prefix + "Append Selected Item(s) to Playlist"));
    EXPECT_TRUE(enabled(id, prefix + "Add Selected Item(s) to Playlist"));
    EXPECT_TRUE(enabled(id, prefix + "Export Selected..."));
    EXPECT_TRUE(enabled(id, prefix + "Export All..."));
  }
  EXPECT_TRUE(enabled(MenuId::Columns, "Customize Columns..."));
}

// Before any sort no entry is ticked; a sort from the menu ticks its entry at the next popup.
TEST_F(MainMenusTest, SortByTicksTheSortColumn) {
  EXPECT_EQ(Ticked(*FindMenuItem(popup(MenuId::Browser), "mniSort1")), Strings{});
  EXPECT_EQ(Ticked(*FindMenuItem(popup(MenuId::Playlist), "mniSort2")), Strings{});
  fillPlaylist(3);
  const MenuItem* artist = ItemAt(popup(MenuId::Playlist), "Sort by > Artist");
  ASSERT_NE(artist, nullptr);
  core.menus().Choose(artist->click);
  EXPECT_EQ(Ticked(*FindMenuItem(popup(MenuId::Playlist), "mniSort2")), Strings{"Artist"});
  EXPECT_EQ(Ticked(*FindMenuItem(popup(MenuId::Player), "mniSort4")), Strings{"Artist"});
  EXPECT_EQ(core.tables().grid(GridId::Playlist).sortState().sortColumn(),
            core.tables().ColumnByName(core.tables().grid(GridId::Playlist), "Artist"));
  EXPECT_EQ(core.tables().grid(GridId::Playlist).cell(1, 0), "1.");  // renumbered
}

// A radio entry ticks itself when chosen, even where there is nothing to sort.
TEST_F(MainMenusTest, AChosenSortEntryIsTickedWithoutRows) {
  const MenuItem* year = ItemAt(popup(MenuId::Browser), "Sort by > Year");
  ASSERT_NE(year, nullptr);
  core.menus().Choose(year->click);
  EXPECT_EQ(Ticked(*FindMenuItem(popup(MenuId::Browser), "mniSort1")), Strings{"Year"});
}

// The filters are one pair of settings, whichever menu changes them.
TEST_F(MainMenusTest, UntickingShowPlaylistsInThePlayerMenuHidesPlaylistFiles) {
  listMixedFolder();
  const MenuItem* item = ItemAt(popup(MenuId::Player), "MP3 Browser > Show Playlists");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->checked);
  core.menus().Choose(item->click);
  for (int ticks = 0; core.browser().timerEnabled() && ticks < 100; ++ticks)
    core.browser().tmrTimer();
  TrackGrid& grid = core.tables().grid(GridId::Browser);
  EXPECT_EQ(grid.findRow(core.tables().ColumnByName(grid, "File Name"), "party.m3u"), -1);
  EXPECT_GT(grid.findRow(core.tables().ColumnByName(grid, "File Name"), "song.mp3"), 0);
  EXPECT_FALSE(ItemAt(popup(MenuId::Browser), "Show Playlists")->checked);
  EXPECT_TRUE(ItemAt(popup(MenuId::Browser), "Show MP3 Files")->checked);
}

// The view items tick the view shown; Ctrl+F and Ctrl+L switch it without a menu.
TEST_F(MainMenusTest, ViewItemsAndTheirKeysSwitchTheBrowserView) {
  EXPECT_EQ(Ticked(popup(MenuId::Browser)),
            (Strings{"View as Folder Tree", "Show MP3 Files", "Show Playlists"}));
  EXPECT_FALSE(enabled(MenuId::Browser, "Rescan"));  // the Library view's command
  core.Execute(MainCommand::View2);
  EXPECT_TRUE(core.libraryViewShown());
  EXPECT_TRUE(enabled(MenuId::Browser, "Rescan"));
  EXPECT_TRUE(ItemAt(popup(MenuId::Player), "MP3 Browser > View as Library")->checked);
  EXPECT_FALSE(ItemAt(popup(MenuId::Player), "MP3 Browser > View as Folder Tree")->checked);
  core.Execute(MainCommand::View1);
  EXPECT_FALSE(core.libraryViewShown());
  core.menus().Choose(ItemAt(popup(MenuId::Browser), "View as Library")->click);
  EXPECT_TRUE(core.libraryViewShown());
  core.menus().Choose(ItemAt(popup(MenuId::Browser), "View as Folder Tree")->click);
  EXPECT_FALSE(core.libraryViewShown());
}

// With a track in the player the player menu's tag item edits it, though every grid is empty.
TEST_F(MainMenusTest, ThePlayerMenusTagItemEditsThePlayersTrack) {
  EXPECT_FALSE(FindMenuItem(popup(MenuId::Player), "mniTag3")->enabled);
  EXPECT_EQ(FindMenuItem(popup(MenuId::Player), "mniTag3")->caption, "View Info / Edit ID3 Tag...");
  fillPlaylist(2);
  TrackGrid& playlist = core.tables().grid(GridId::Playlist);
  const std::string playing = core.tables().RowPath(playlist, 2);
  core.player().PlayTrack(playlist, 2);
  dialogs.willAnswer(DialogAnswer::Yes);
  core.Execute(MainCommand::RemoveAll);
  ASSERT_TRUE(playlist.isEmpty());
  const MenuItem* tag = FindMenuItem(popup(MenuId::Player), "mniTag3");
  EXPECT_TRUE(tag->enabled);
  EXPECT_EQ(tag->caption, "View Info / Edit ID3 Tag...");  // kept from the last rule
  dialogs.willCancelTag();
  core.menus().Choose(tag->click);
  ASSERT_EQ(dialogs.tagEditors().size(), 1u);
  EXPECT_EQ(dialogs.tagEditors()[0].view.edtFile, playing);
}

// Mute, Repeat and Shuffle show their state in every menu that holds them.
TEST_F(MainMenusTest, SwitchItemsShowThePlayersSwitches) {
  core.Execute(MainCommand::Repeat);
  core.Execute(MainCommand::Mute);
  EXPECT_TRUE(ItemAt(popup(MenuId::Playlist), "Repeat")->checked);
  EXPECT_FALSE(ItemAt(popup(MenuId::Playlist), "Shuffle")->checked);
  EXPECT_TRUE(ItemAt(popup(MenuId::Player), "Repeat")->checked);
  EXPECT_TRUE(ItemAt(popup(MenuId::Browser), "Play > Volume > Mute")->checked);
  core.menus().Choose(ItemAt(popup(MenuId::Player), "Repeat")->click);
  EXPECT_FALSE(core.player().repeat());
  EXPECT_FALSE(ItemAt(popup(MenuId::Playlist), "Repeat")->checked);
}

// F1 opens the first help page found; without one nothing happens. About shows the About box.
TEST_F(MainMenusTest, HelpOpensTheHelpPageWhereItLies) {
  const std::string beside = dir.mkdir("bin");
  const std::string installed = dir.mkdir("share/songloom");
  core.setHelpFolders({beside, installed});
  core.Execute(MainCommand::Help);
  EXPECT_TRUE(desktop.opened.empty());
  dir.write("share/songloom/help.html", "<html></html>");
  core.menus().Choose(ItemAt(popup(MenuId::Help), "Help")->click);
  dir.write("bin/help.html", "<html></html>");
  core.Execute(MainCommand::Help);
  EXPECT_EQ(desktop.opened,
            (Strings{dir.file("share/songloom/help.html"), dir.file("bin/help.html")}));
  core.menus().Choose(ItemAt(popup(MenuId::Player), "Help > About Songloom...")->click);
  EXPECT_EQ(desktop.aboutShown, 1);
  EXPECT_TRUE(dialogs.shown().empty());
}

// A help page that no program could be started for is named, so that it can be opened by hand.
TEST_F(MainMenusTest, AHelpPageThatCannotBeOpenedIsNamed) {
  const std::string page = dir.write("bin/help.html", "<html></html>");
  core.setHelpFolders({dir.file("bin")});
  desktop.failOpen = true;
  core.Execute(MainCommand::Help);
  EXPECT_EQ(desktop.opened, Strings{page});
  EXPECT_EQ(dialogs.texts(DialogKind::Error),
            Strings{"The help page could not be opened: no program to show it could be "
                    "started.\r\nIt is here:\r\n" +
                    page});
}

// A click naming an action the list lacks does nothing.
TEST_F(MainMenusTest, AClickOnAnUnknownActionDoesNothing) {
  MenuClick missing{MenuCommand::Action, "actNoSuchAction"};
  core.menus().Choose(missing);
  EXPECT_TRUE(dialogs.shown().empty());
}

// Undo and Redo head both playlist menus and name the step they would take back or do again.
TEST_F(MainMenusTest, UndoAndRedoNameTheirStep) {
  fillPlaylist(3);
  core.editor().history().clear();
  const auto shown = [this](const char* name) {
    const MenuItem* item = FindMenuItem(popup(MenuId::Playlist), name);
    if (!item) item = FindMenuItem(popup(MenuId::Player), name);
    EXPECT_NE(item, nullptr) << name;
    return item ? item->caption + (item->enabled ? "" : " (disabled)") : std::string();
  };
  const auto expectCaptions = [&](const std::string& undo, const std::string& redo) {
    for (const char* n : {"1", "2"}) {
      EXPECT_EQ(shown((std::string("mniUndo") + n).c_str()), undo) << n;
      EXPECT_EQ(shown((std::string("mniRedo") + n).c_str()), redo) << n;
    }
  };
  expectCaptions("Undo (disabled)", "Redo (disabled)");
  dialogs.willAnswer(DialogAnswer::Yes);
  core.Execute(MainCommand::RemoveAll);
  expectCaptions("Undo Remove All", "Redo (disabled)");
  core.Execute(MainCommand::Undo);
  EXPECT_EQ(core.tables().grid(GridId::Playlist).dataRowCount(), 3);
  expectCaptions("Undo (disabled)", "Redo Remove All");
  core.Execute(MainCommand::Redo);
  EXPECT_TRUE(core.tables().grid(GridId::Playlist).isEmpty());
  expectCaptions("Undo Remove All", "Redo (disabled)");
}

// A sort of the playlist, by its header or its "Sort by" menu, is a step; a sort of a browser
// grid is none.
TEST_F(MainMenusTest, SortingThePlaylistIsAStepToUndo) {
  fillPlaylist(3);
  TrackTables& tables = core.tables();
  TrackGrid& grid = tables.grid(GridId::Playlist);
  const int path = tables.ColumnByName(grid, "Path");
  grid.setCell(1, path, "c");
  grid.setCell(2, path, "a");
  grid.setCell(3, path, "b");
  core.editor().history().clear();
  const auto paths = [&] {
    return Strings{grid.cell(1, path), grid.cell(2, path), grid.cell(3, path)};
  };
  core.SortByHeaderClick(grid, path);
  ASSERT_NE(paths(), (Strings{"c", "a", "b"}));
  EXPECT_EQ(core.editor().history().undoCaption(), "Undo Sort");
  core.Execute(MainCommand::Undo);
  EXPECT_EQ(paths(), (Strings{"c", "a", "b"}));

  // Names in neither order: the sort changes the order whichever way it goes.
  const int name = tables.ColumnByName(grid, "Track Name");
  grid.setCell(1, name, "z");
  grid.setCell(2, name, "x");
  grid.setCell(3, name, "y");
  core.editor().history().clear();
  MenuClick byName;
  byName.command = MenuCommand::SortBy;
  byName.sortMenu = 2;
  byName.sortEntry = 0;  // "Track Name"
  core.menus().Choose(byName);
  EXPECT_EQ(core.editor().history().undoCaption(), "Undo Sort");
  core.Execute(MainCommand::Undo);
  EXPECT_EQ(grid.cell(1, name), "z");
  core.editor().history().clear();
  core.SortByHeaderClick(tables.grid(GridId::Browser), 0);
  EXPECT_FALSE(core.editor().history().canUndo());
}

}  // namespace
