#pragma once

#include <span>
#include <string_view>

#include "window/StoredShortcut.h"

// What an action of the main window runs (see MainWindowCore::Execute).
enum class MainCommand {
  UpdateTag,
  SelectAll,
  InvertSelection,
  AppendItem,
  AddItem,
  Group,
  SelectDuplicates,
  RemoveSel,
  RemoveAll,
  RemoveMiss,
  Crop,
  Save,
  Open,
  New,
  Edit,
  MoveUp,
  MoveDown,
  MoveTop,
  MoveBottom,
  EditTrackName,
  CreateMP3Comp,
  RandomizeOrder,
  ReverseOrder,
  VolUp,
  VolDown,
  Mute,
  Play,
  Stop,
  Pause,
  Next,
  Previous,
  Repeat,
  Shuffle,
  View1,  // Ctrl+F: the Folder Tree view; no menu item shows it
  View2,  // Ctrl+L: the Library view; no menu item shows it
  Help,
  About,
  Export,            // "Export All..." / the playlist menus' "Export..."
  ExportSelected,    // "Export Selected..." of the browser menus
  CustomizeColumns,  // the three "Customize Columns..." entries
  Rescan,            // F5: the Library view's refresh from the disks
  MeasureLoudness,   // the playlist's "Loudness" column, measured in the background
  FindMissing,       // the playlist's missing files looked up in the library
  Undo,              // the playlist's last step taken back
  Redo,              // the playlist's step taken back done again
};

// One entry of the window's action list.
struct MainAction {
  const char* name;     // "actAppendItem"
  const char* caption;  // as menus show it
  StoredShortcut shortcut;
  MainCommand command;
  StoredShortcut alternate = kNoShortcut;  // a second key that runs it, not shown in menus
};

// The actions built so far, in the order of the action list. Each shortcut acts window-wide.
std::span<const MainAction> MainActionList();

// The action of that name ("actExport"), or null when the list has none.
const MainAction* FindMainAction(std::string_view name);
