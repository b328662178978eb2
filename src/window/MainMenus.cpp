/*
 * Owns the window's popup menus and builds them from MainMenuLayout on first use. On each popup it
 * brings the shown menu's items up to date from the grids, the player, the browser and the
 * playlist history. A clicked item is routed to the core, the browser or the sort menus. Items are
 * found by name across all menus, so the layout's numbered names pick out each copy.
 */
#include "window/MainMenus.h"

#include <stdexcept>

#include "tracks/GridItem.h"
#include "tracks/TrackColumns.h"
#include "window/MainActionList.h"
#include "window/MainMenuLayout.h"
#include "window/MainWindowCore.h"

namespace {

// The order in which Create walks the menus; menu indexes menus_ by each id's value.
constexpr MenuId kAllMenus[] = {MenuId::Browser, MenuId::Playlist, MenuId::Columns,
                                MenuId::Player, MenuId::Help};

std::string Numbered(const char* family, int n) { return family + std::to_string(n); }

}  // namespace

MainMenus::MainMenus(MainWindowCore& core)
    : core_(core), sortMenus_(core.tables(), core.browser()) {}

// Replaces every root with a fresh layout, so item states set by earlier popups are lost. item and
// Popup call it only while nothing has been built.
void MainMenus::Create() {
  for (MenuId id : kAllMenus) root(id) = MainMenuLayout(id, sortMenus_);
  created_ = true;
}

// Builds nothing: before the first item or Popup call, it returns whatever menus_ holds.
const MenuItem& MainMenus::menu(MenuId id) const {
  return menus_[static_cast<std::size_t>(id)];
}

MenuItem& MainMenus::item(std::string_view name) {
  if (!created_) Create();
  // Searches the menus in menus_'s order and returns the first item of that name.
  for (MenuItem& menu : menus_)
    if (MenuItem* found = FindMenuItem(menu, name)) return *found;
  // A name that no menu holds throws instead of returning null, so callers use the reference
  // directly.
  throw std::logic_error("no menu item " + std::string(name));
}

const MenuItem& MainMenus::Popup(MenuId id) {
  if (!created_) Create();
  switch (id) {
    case MenuId::Browser: mnuBrowserPopup(); break;
    case MenuId::Playlist: mnuPlaylistPopup(); break;
    case MenuId::Player: mnuPlayerPopup(); break;
    case MenuId::Columns:
    case MenuId::Help: break;  // no popup handler
  }
  // Runs after the menu's own updates, so ticking and disabling by action apply to every menu,
  // Columns and Help included.
  showSharedState(root(id));
  return root(id);
}

void MainMenus::mnuBrowserPopup() {
  UpdateBrowserItems(1);
  CheckSortMenu(1);
  UpdateTagItem(1);
  // Select All and Invert follow the active grid, while the other items follow the grid the
  // browser shows.
  const bool holdsItems = !core_.grids().activeGrid().isEmpty();
  setEnabled("mniSelect", holdsItems);
  setEnabled("mniInvert", holdsItems);
}

void MainMenus::mnuPlaylistPopup() {
  UpdatePlaylistItems(1);
  CheckSortMenu(2);
  UpdateTagItem(2);
  const bool holdsItems = !core_.tables().grid(GridId::Playlist).isEmpty();
  for (const char* name : {"mniSelect2", "mniTrack1", "mniInvert2"}) setEnabled(name, holdsItems);
}

void MainMenus::mnuPlayerPopup() {
  UpdateBrowserItems(2);
  UpdatePlaylistItems(2);
  // With a track in the player the item edits that track's file, whatever the grids hold; it
  // keeps the caption it had.
  if (!core_.player().currentFile().empty())
    setEnabled("mniTag3", true);
  else
    UpdateTagItem(3);
  CheckSortMenu(3);
  CheckSortMenu(4);
}

void MainMenus::UpdateTagItem(int n) {
  TrackTables& tables = core_.tables();
  // n picks the grid and the item: 1 the browser's shown grid with mniTag1, 2 the playlist with
  // mniTag2, 3 the active grid with mniTag3.
  const TrackGrid& grid = n == 1   ? core_.browser().shownGrid()
                          : n == 2 ? tables.grid(GridId::Playlist)
                                   : core_.grids().activeGrid();
  // Without a Type column the row counts as an MP3, which keeps the ID3 caption.
  std::string type(kTypeMp3);
  if (const int col = tables.ColumnByName(grid, kColumnType); col >= 0)
    type = grid.cell(grid.selection().currentRow(), col);
  MenuItem& tag = item(Numbered("mniTag", n));
  // An empty grid or no selection disables the item and gives the ID3 caption. A selected row
  // whose type is not MP3 gives "View Playlist Items...".
  tag.enabled = !grid.isEmpty() && grid.selection().count() > 0;
  tag.caption = tag.enabled && type != kTypeMp3 ? "View Playlist Items..."
                                                : "View Info / Edit ID3 Tag...";
}

void MainMenus::UpdateBrowserItems(int n) {
  const TrackGrid& grid = core_.browser().shownGrid();
  const bool library = core_.libraryViewShown();
  setChecked(Numbered("mniViewTree", n), !library);
  setChecked(Numbered("mniViewLib", n), library);
  const bool withSelection = !grid.isEmpty() && grid.selection().count() > 0;
  for (const char* family : {"mniAppend", "mniAdd", "mniExportSel"})
    setEnabled(Numbered(family, n), withSelection);
  setEnabled(Numbered("mniExportAll", n), !grid.isEmpty());
  // Rescan is enabled only in the Library view, and never while the library is already refreshing.
  setEnabled(Numbered("mniRescan", n), library && !core_.library().kept().refreshing());
}

void MainMenus::UpdatePlaylistItems(int n) {
  const TrackGrid& grid = core_.tables().grid(GridId::Playlist);
  const bool holdsItems = !grid.isEmpty();
  const bool withSelection = holdsItems && grid.selection().count() > 0;
  // Reversing or shuffling needs two data rows. Group needs more than one selected row and does
  // not check holdsItems.
  const bool twoRows = grid.dataRowCount() >= 2;
  setEnabled(Numbered("mniRemoveAll", n), holdsItems);
  setEnabled(Numbered("mniRemoveSel", n), withSelection);
  setEnabled(Numbered("mniCropSel", n), withSelection);
  setEnabled(Numbered("mniRemoveMiss", n), holdsItems);
  setEnabled(Numbered("mniMeasureLoudness", n), holdsItems);
  setEnabled(Numbered("mniFindMissing", n), holdsItems);
  setEnabled(Numbered("mniSelectDuplicates", n), holdsItems);
  setEnabled(Numbered("mniGroup", n), grid.selection().count() > 1);
  setEnabled(Numbered("mniMove", n), withSelection);
  setEnabled(Numbered("mniReverseOrder", n), twoRows);
  setEnabled(Numbered("mniRandomizeOrder", n), twoRows);
  setEnabled(Numbered("mniSavePlaylist", n), holdsItems);
  setEnabled(Numbered("mniExportPL", n), holdsItems);
  // Captions and enabling come from the history, so these items name the step that would be undone
  // or redone.
  const PlaylistHistory& history = core_.editor().history();
  MenuItem& undo = item(Numbered("mniUndo", n));
  undo.caption = history.undoCaption();
  undo.enabled = history.canUndo();
  MenuItem& redo = item(Numbered("mniRedo", n));
  redo.caption = history.redoCaption();
  redo.enabled = history.canRedo();
}

void MainMenus::CheckSortMenu(int n) {
  sortMenus_.CheckSortMenu(n);
  // The submenu's items are rebuilt rather than edited, so a new or changed entry shows up too.
  item(Numbered("mniSort", n)).items = SortByItems(sortMenus_, n);
}

void MainMenus::showSharedState(MenuItem& menu) {
  const PlaybackController& player = core_.player();
  const FolderBrowser& browser = core_.browser();
  if (menu.click.command == MenuCommand::Action) {
    const std::string& action = menu.click.action;
    // This only ever disables: an item whose action the table lacks stays greyed, and a listed
    // action keeps the enabling set before.
    if (!FindMainAction(action)) menu.enabled = false;
    if (action == "actMute") menu.checked = player.mute();
    if (action == "actRepeat") menu.checked = player.repeat();
    if (action == "actShuffle") menu.checked = player.shuffle();
  }
  if (menu.click.command == MenuCommand::Filter1) menu.checked = browser.mniFilter1;
  if (menu.click.command == MenuCommand::Filter2) menu.checked = browser.mniFilter2;
  // Recurses into every submenu, so nested Volume and Play items get the player's state too.
  for (MenuItem& child : menu.items) showSharedState(child);
}

void MainMenus::Choose(const MenuClick& click) {
  FolderBrowser& browser = core_.browser();
  switch (click.command) {
    case MenuCommand::None:
      return;
    case MenuCommand::Action:
      if (const MainAction* action = FindMainAction(click.action)) core_.Execute(action->command);
      return;
    case MenuCommand::ViewTree:
      return core_.mniViewTree1Click();
    case MenuCommand::ViewLib:
      return core_.mniViewLib1Click();
    case MenuCommand::Filter1:
      // The flag is flipped before the browser reacts, so its click handler reads the new state.
      browser.mniFilter1 = !browser.mniFilter1;
      return browser.mniFilter1Click();
    case MenuCommand::Filter2:
      browser.mniFilter2 = !browser.mniFilter2;
      return browser.mniFilter1Click();
    case MenuCommand::SortBy: {
      // A radio item ticks itself when clicked, whether or not the grid could be sorted.
      sortMenus_.CheckSortMenuEntry(click.sortMenu, click.sortEntry);
      // A sort of the playlist changes its order: a step to undo.
      PlaylistHistory::Command step(core_.editor().history(), "Sort",
                                    sortMenus_.menu(click.sortMenu).sortsPlaylist);
      return sortMenus_.SortByMenuItem(click.sortMenu, click.sortEntry);
    }
    case MenuCommand::Tag3:
      return core_.mniTag3Click();
  }
}
