/*
 * Builds the five popup menus as plain MenuItem trees; the only window state it reads is the sort
 * menus' entries. Small factories make separators, submenus, items linked to an action by name,
 * and items with their own command. A part used in more than one menu takes a number n that ends
 * the names of its items, so each copy can be found under its own name. Every item starts enabled.
 * MainMenus later enables, ticks and renames items by these names when a menu pops up.
 */
#include "window/MainMenuLayout.h"

#include <string>
#include <utility>

#include "window/MainActionList.h"

// The layouts are written one menu line per source line, separators first: kept out of
// clang-format's reflowing.
// clang-format off
namespace {

MenuItem Separator() {
  MenuItem item;
  item.kind = MenuItemKind::Separator;
  return item;
}

// The name is optional: only roots and the submenus updated by name get one, such as "mniSort2" or
// "mnuBrowser".
MenuItem Submenu(std::string caption, std::vector<MenuItem> items, std::string name = {}) {
  MenuItem item;
  item.kind = MenuItemKind::Submenu;
  item.caption = std::move(caption);
  item.name = std::move(name);
  item.items = std::move(items);
  return item;
}

// An item linked to an action: it shows the action's caption (unless it has its own) and key.
MenuItem Act(std::string_view action, std::string name = {}, std::string ownCaption = {}) {
  // The click names the action rather than its command, so MainMenus::Choose looks the action up
  // at the time of the click.
  MenuItem item;
  item.name = std::move(name);
  item.click = {MenuCommand::Action, std::string(action)};
  // Only the primary shortcut is copied; the alternate key, as for Redo, never shows in a menu. An
  // unlisted action leaves the caption and the shortcut empty here.
  if (const MainAction* linked = FindMainAction(action)) {
    item.caption = linked->caption;
    item.shortcut = linked->shortcut;
  }
  if (!ownCaption.empty()) item.caption = std::move(ownCaption);
  // Items of actions with a checked state show it.
  item.checkable = action == "actMute" || action == "actRepeat" || action == "actShuffle";
  return item;
}

// Makes an item outside the action list: its click carries only a MenuCommand for Choose to
// handle.
MenuItem Own(std::string caption, MenuCommand command, std::string name = {}) {
  MenuItem item;
  item.caption = std::move(caption);
  item.name = std::move(name);
  item.click.command = command;
  return item;
}

MenuItem Radio(std::string caption, MenuCommand command, std::string name, bool checked) {
  MenuItem item = Own(std::move(caption), command, std::move(name));
  item.checkable = true;
  item.radio = true;
  item.checked = checked;
  return item;
}

MenuItem Check(std::string caption, MenuCommand command, std::string name, bool checked) {
  MenuItem item = Own(std::move(caption), command, std::move(name));
  item.checkable = true;
  item.checked = checked;
  return item;
}

std::string Numbered(const char* family, int n) { return family + std::to_string(n); }

MenuItem PlaySubmenu() {
  return Submenu("Play", {Act("actPlay"), Act("actPause"), Act("actStop"), Act("actNext"),
                          Act("actPrevious"), Separator(),
                          Submenu("Volume", {Act("actVolUp"), Act("actVolDown"), Act("actMute")})});
}

MenuItem HelpSubmenu() { return Submenu("Help", {Act("actHelp"), Act("actAbout")}); }

// n numbers the four Sort by submenus: 1 the browser, 2 the playlist, 3 the player's browser, 4
// the player's playlist. The same n picks the sort menu whose entries fill the submenu.
MenuItem SortBySubmenu(const SortByMenus& sortMenus, int n) {
  return Submenu("Sort by", SortByItems(sortMenus, n), Numbered("mniSort", n));
}

// The three copies are named mniCColumns1 (Columns menu), mniCColumns2 (browser) and mniCColumns3
// (playlist).
MenuItem CustomizeColumns(std::string name = {}) {
  return Act(kCustomizeColumnsAction, std::move(name));
}

// MainMenus enables this submenu as a whole, by the name mniMove1 or mniMove2.
MenuItem MoveSubmenu(int n) {
  return Submenu("Move Selected Item(s)",
                 {Act("actMoveUp"), Act("actMoveDown"), Act("actMoveTop"), Act("actMoveBottom")},
                 Numbered("mniMove", n));
}

// The two views and the two filters, as mnuBrowser and the player menu's "MP3 Browser" show them.
std::vector<MenuItem> ViewItems(int n) {
  // Folder Tree starts ticked; MainMenus::UpdateBrowserItems sets both items from the shown view
  // at each popup.
  return {Radio("View as Folder Tree", MenuCommand::ViewTree, Numbered("mniViewTree", n), true),
          Radio("View as Library", MenuCommand::ViewLib, Numbered("mniViewLib", n), false)};
}

// The names are passed in because the browser menu uses mniFilter1/2 and the player menu uses
// mniFilter3/4, while both pairs run Filter1 and Filter2. showSharedState ticks them by their
// command.
std::vector<MenuItem> FilterItems(std::string first, std::string second) {
  return {Check("Show MP3 Files", MenuCommand::Filter1, std::move(first), true),
          Check("Show Playlists", MenuCommand::Filter2, std::move(second), true)};
}

std::vector<MenuItem> ExportItems(int n) {
  return {Act(kExportSelectedAction, Numbered("mniExportSel", n)),
          Act(kExportAllAction, Numbered("mniExportAll", n))};
}

// How both browser menus begin: Append, Add, the two views and the two exports.
std::vector<MenuItem> BrowserMenuHead(int n) {
  // n is 1 for mnuBrowser and 2 for the player's MP3 Browser submenu, which gives names like
  // mniAppend1 and mniAppend2.
  const auto views = ViewItems(n);
  const auto exports = ExportItems(n);
  return {Act("actAppendItem", Numbered("mniAppend", n)), Act("actAddItem", Numbered("mniAdd", n)),
          Separator(), views[0], views[1], Act("actRescan", Numbered("mniRescan", n)),
          Separator(), exports[0], exports[1],
          Separator()};
}

// Moves the items of tail onto the end of head; nested calls build a menu from several parts in
// order.
std::vector<MenuItem> Joined(std::vector<MenuItem> head, std::vector<MenuItem> tail) {
  for (MenuItem& item : tail) head.push_back(std::move(item));
  return head;
}

MenuItem BrowserMenu(const SortByMenus& sortMenus) {
  const auto filters = FilterItems("mniFilter1", "mniFilter2");
  return Submenu("", Joined(BrowserMenuHead(1),
                            {PlaySubmenu(),
                             Separator(), SortBySubmenu(sortMenus, 1),
                             Separator(), Act("actUpdateTag", "mniTag1"),
                             Separator(), filters[0], filters[1],
                             Separator(), Act("actSelectAll", "mniSelect"),
                             Act("actInvertSelection", "mniInvert"),
                             Separator(), CustomizeColumns("mniCColumns2"),
                             Separator(), HelpSubmenu()}),
                 "mnuBrowser");
}

// The reordering and removing items both playlist menus hold, in menu n.
std::vector<MenuItem> PlaylistEditItems(int n) {
  // The names end in n (1 for the playlist menu, 2 for the player's playlist submenu) for
  // MainMenus::UpdatePlaylistItems.
  return {Act("actRandomizeOrder", Numbered("mniRandomizeOrder", n)),
          Act("actReverseOrder", Numbered("mniReverseOrder", n)),
          Separator(), Act("actRemoveSel", Numbered("mniRemoveSel", n)),
          Act("actRemoveAll", Numbered("mniRemoveAll", n)),
          Act("actCrop", Numbered("mniCropSel", n)),
          Act("actRemoveMiss", Numbered("mniRemoveMiss", n)),
          Act("actFindMissing", Numbered("mniFindMissing", n))};
}

// Undo and Redo head both playlist menus; their captions name the step (UpdatePlaylistItems).
std::vector<MenuItem> UndoItems(int n) {
  return {Act("actUndo", Numbered("mniUndo", n)), Act("actRedo", Numbered("mniRedo", n)),
          Separator()};
}

MenuItem PlaylistMenu(const SortByMenus& sortMenus) {
  // Save is named so it can be enabled only while the playlist holds items. New, Open, Edit,
  // Repeat and Shuffle stay unnamed, so no per-item update greys them.
  const std::vector<MenuItem> head = {
      Act("actNew"), Act("actOpen"), Act("actSave", "mniSavePlaylist1"),
      Separator(), Act("actEdit"),
      Separator(), Act("actEditTrackName", "mniTrack1"), Act("actUpdateTag", "mniTag2"),
      Separator(), PlaySubmenu(),
      Separator(), Act("actRepeat"), Act("actShuffle"),
      Separator(), Act(kExportAllAction, "mniExportPL1", "Export..."),
      Separator(), SortBySubmenu(sortMenus, 2),
      Separator()};
  // The order is Undo and Redo, then this head, then the edit items, then selection, moving,
  // columns, loudness and the compilation item.
  return Submenu("", Joined(Joined(Joined(UndoItems(1), head), PlaylistEditItems(1)),
                            {Separator(), Act("actSelectAll", "mniSelect2"),
                             Act("actInvertSelection", "mniInvert2"),
                             Act("actSelectDuplicates", "mniSelectDuplicates1"),
                             Separator(), MoveSubmenu(1), Act("actGroup", "mniGroup1"),
                             Separator(), CustomizeColumns("mniCColumns3"),
                             Separator(), Act("actMeasureLoudness", "mniMeasureLoudness1"),
                             Act("actCreateMP3Comp")}),
                 "mnuPlaylist");
}

MenuItem PlayerBrowserSubmenu(const SortByMenus& sortMenus) {
  const auto filters = FilterItems("mniFilter3", "mniFilter4");
  // Unlike mnuBrowser, this submenu ends with Sort by and the two filters, and has no Play, tag,
  // selection or help items.
  return Submenu("MP3 Browser", Joined(BrowserMenuHead(2), {SortBySubmenu(sortMenus, 3),
                                                            Separator(), filters[0], filters[1]}));
}

MenuItem PlayerPlaylistSubmenu(const SortByMenus& sortMenus) {
  // The caption ends with a blank.
  const std::vector<MenuItem> head = {
      Act("actNew"), Act("actOpen"), Act("actSave", "mniSavePlaylist2"),
      Separator(), Act("actEdit"),
      Separator(), Act(kExportAllAction, "mniExportPL2", "Export..."),
      Separator(), SortBySubmenu(sortMenus, 4),
      Separator()};
  // Keeps the playlist menu's order with n = 2 names, but has no track-name, tag, play, repeat,
  // select-all, columns or compilation items.
  return Submenu("MP3 Playlist ",
                 Joined(Joined(Joined(UndoItems(2), head), PlaylistEditItems(2)),
                        {Separator(), Act("actSelectDuplicates", "mniSelectDuplicates2"),
                         Separator(), MoveSubmenu(2), Act("actGroup", "mniGroup2"),
                         Separator(), Act("actMeasureLoudness", "mniMeasureLoudness2")}));
}

MenuItem PlayerMenu(const SortByMenus& sortMenus) {
  // Not linked to actUpdateTag: its click knows the player's file.
  MenuItem tag = Own("View Info & Edit ID3 Tag...", MenuCommand::Tag3, "mniTag3");
  // Set by hand to Alt+3, the key actUpdateTag has in the action table, because an Own item copies
  // no shortcut.
  tag.shortcut = Stored(kAlt, '3');
  // Holds both player submenus, the player's own tag item, Play, Repeat, Shuffle, the compilation
  // item and Help.
  return Submenu("", {PlayerBrowserSubmenu(sortMenus), Separator(), PlayerPlaylistSubmenu(sortMenus),
                      Separator(), tag,
                      Separator(), PlaySubmenu(),
                      Separator(), Act("actRepeat"), Act("actShuffle"),
                      Separator(), Act("actCreateMP3Comp"),
                      Separator(), HelpSubmenu()},
                 "mnuPlayer");
}

}  // namespace
// clang-format on

std::vector<MenuItem> SortByItems(const SortByMenus& sortMenus, int n) {
  std::vector<MenuItem> items;
  const std::vector<SortMenuEntry>& entries = sortMenus.menu(n).entries;
  for (std::size_t entry = 0; entry < entries.size(); ++entry) {
    // These radio items have no names: MainMenus replaces the whole list through the submenu's
    // name instead of finding single entries.
    MenuItem item = Radio(entries[entry].caption, MenuCommand::SortBy, {}, entries[entry].checked);
    // The click records menu n and the entry's index so Choose can tick and sort that entry; index
    // 0 is the first entry.
    item.click.sortMenu = n;
    item.click.sortEntry = entry;
    items.push_back(std::move(item));
  }
  return items;
}

MenuItem MainMenuLayout(MenuId id, const SortByMenus& sortMenus) {
  switch (id) {
    case MenuId::Browser: return BrowserMenu(sortMenus);
    case MenuId::Playlist: return PlaylistMenu(sortMenus);
    case MenuId::Columns: return Submenu("", {CustomizeColumns("mniCColumns1")}, "mnuColumns");
    case MenuId::Player: return PlayerMenu(sortMenus);
    case MenuId::Help: return Submenu("", {Act("actHelp"), Act("actAbout")}, "mnuHelp");
  }
  // Reached only for an id outside the five cases; it gives a default-constructed item.
  return {};
}
