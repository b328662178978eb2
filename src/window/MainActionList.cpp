/*
 * Holds the main window's fixed action table and finds an entry by its name. Each entry has a
 * name, a menu caption, a stored shortcut, the command it runs and an optional alternate key. Menu
 * items refer to actions only through these names, so a name absent here leaves an item with no
 * action: MainMenus disables that item and Choose ignores its click.
 */
#include "window/MainActionList.h"

#include <algorithm>
#include <array>

namespace {

using enum MainCommand;

// Entries are found by name with a linear search that returns the first match, so each name is
// listed once. Repeated captions such as "Up" and "Down" belong to different actions, and the Move
// and Volume submenus tell them apart. Only actRedo has an alternate key; every other entry keeps
// the default kNoShortcut.
constexpr std::array kActions = {
    MainAction{"actUpdateTag", "View Info & Edit ID3 Tag...", Stored(kAlt, '3'), UpdateTag},
    MainAction{"actSelectAll", "Select All", Stored(kCtrl, 'A'), SelectAll},
    MainAction{"actInvertSelection", "Invert Selection", Stored(kCtrl, 'I'), InvertSelection},
    MainAction{"actAppendItem", "Append Selected Item(s) to Playlist", Stored(kCtrl, kVkReturn),
               AppendItem},
    MainAction{"actAddItem", "Add Selected Item(s) to Playlist", Stored(kShift, kVkReturn),
               AddItem},
    MainAction{"actView1", "actView1", Stored(kCtrl, 'F'), View1},
    MainAction{"actView2", "actView2", Stored(kCtrl, 'L'), View2},
    MainAction{"actGroup", "Group Selected Items Together", Stored(kAlt, 'G'), Group},
    MainAction{"actRemoveSel", "Remove Selected", Stored(kNoModifier, kVkDelete), RemoveSel},
    MainAction{"actRemoveAll", "Remove All", Stored(kCtrl | kShift, kVkDelete), RemoveAll},
    MainAction{"actRemoveMiss", "Remove Missing Files from Playlist", Stored(kAlt, kVkDelete),
               RemoveMiss},
    MainAction{"actCrop", "Crop Selected", Stored(kCtrl, kVkDelete), Crop},
    MainAction{"actSave", "Save MP3 Playlist...", Stored(kCtrl, 'S'), Save},
    MainAction{"actOpen", "Open MP3 Playlist...", Stored(kCtrl, 'O'), Open},
    MainAction{"actNew", "New MP3 Playlist...", Stored(kCtrl, 'N'), New},
    MainAction{"actEdit", "Edit Playlist Name...", Stored(kCtrl, 'P'), Edit},
    MainAction{"actMoveUp", "Up", Stored(kAlt, kVkUp), MoveUp},
    MainAction{"actMoveDown", "Down", Stored(kAlt, kVkDown), MoveDown},
    MainAction{"actMoveTop", "to Top", Stored(kAlt, kVkHome), MoveTop},
    MainAction{"actMoveBottom", "to Bottom", Stored(kAlt, kVkEnd), MoveBottom},
    MainAction{"actEditTrackName", "Edit Track Name...", Stored(kCtrl, 'E'), EditTrackName},
    MainAction{"actCreateMP3Comp", "Create MP3 Compilation...", Stored(kCtrl, 'C'), CreateMP3Comp},
    MainAction{"actExport", "Export All...", Stored(kCtrl, 'X'), Export},
    MainAction{"actRandomizeOrder", "Randomize Order", Stored(kCtrl, 'R'), RandomizeOrder},
    MainAction{"actReverseOrder", "Reverse Order", Stored(kCtrl, 'V'), ReverseOrder},
    MainAction{"actVolUp", "Up", Stored(kCtrl, kVkUp), VolUp},
    MainAction{"actVolDown", "Down", Stored(kCtrl, kVkDown), VolDown},
    MainAction{"actMute", "Mute", Stored(kCtrl, 'M'), Mute},
    MainAction{"actPlay", "Play", kNoShortcut, Play},
    MainAction{"actStop", "Stop", kNoShortcut, Stop},
    MainAction{"actPause", "Pause", kNoShortcut, Pause},
    MainAction{"actNext", "Next", kNoShortcut, Next},
    MainAction{"actPrevious", "Previous", kNoShortcut, Previous},
    MainAction{"actRepeat", "Repeat", Stored(kAlt, 'R'), Repeat},
    MainAction{"actShuffle", "Shuffle", Stored(kAlt, 'S'), Shuffle},
    MainAction{"actHelp", "Help", Stored(kNoModifier, kVkF1), Help},
    MainAction{"actAbout", "About Songloom...", kNoShortcut, About},
    MainAction{"actRescan", "Rescan", Stored(kNoModifier, kVkF1 + 4), Rescan},
    // Commands that only menu items run.
    MainAction{"actExportSel", "Export Selected...", kNoShortcut, ExportSelected},
    MainAction{"actCustomizeColumns", "Customize Columns...", kNoShortcut, CustomizeColumns},
    MainAction{"actMeasureLoudness", "Measure Loudness", kNoShortcut, MeasureLoudness},
    MainAction{"actSelectDuplicates", "Select Duplicates", kNoShortcut, SelectDuplicates},
    MainAction{"actFindMissing", "Find Missing Files...", kNoShortcut, FindMissing},
    // Appended: the stored shortcuts of the actions before them keep their places.
    MainAction{"actUndo", "Undo", Stored(kCtrl, 'Z'), Undo},
    MainAction{"actRedo", "Redo", Stored(kCtrl, 'Y'), Redo, Stored(kCtrl | kShift, 'Z')},
};

}  // namespace

// Returns a view of the static array, valid for the whole run and in the table's order.
std::span<const MainAction> MainActionList() { return kActions; }

const MainAction* FindMainAction(std::string_view name) {
  // The projection compares each entry's name as a string_view, so names match by content, not by
  // pointer.
  const auto found = std::ranges::find(kActions, name, [](const MainAction& a) {
    return std::string_view(a.name);
  });
  // The pointer points into the static table, so callers may keep it; it is null for any name the
  // table lacks.
  return found == kActions.end() ? nullptr : &*found;
}
