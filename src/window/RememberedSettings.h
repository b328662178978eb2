#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "compile/CompilationOptions.h"
#include "tracks/TrackTable.h"
#include "window/ColumnArrangement.h"
#include "window/SettingsStore.h"

class MainWindowCore;

// The window's place on the screen (its normal, not maximized, geometry) and whether it was
// maximized.
struct WindowPlacement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool maximized = false;
  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// The file dialogs whose last folder is remembered.
enum class DialogFolder { Open, Save, Compile, Export };

// What the program remembers of what a person set, besides the autosave playlist and the library
// folders. Everything that was never set, or whose kept text is not what it should be, stays at
// its default: the window then starts as it always did.
struct RememberedSettings {
  std::optional<WindowPlacement> window;
  std::optional<int> browserWidth;  // the splitter between browser and playlist
  std::optional<int> foldersWidth;  // the splitter between folder tree and grdBrowser
  std::array<ColumnArrangement, kGridCount> columns;  // by GridId; empty: as set up
  bool showMp3Files = true;
  bool showPlaylists = true;
  std::string treeFolder;  // the folder selected in the tree
  // The name the person typed for the playlist kept at close, which comes back with it; empty
  // when it had none (a playlist file's name does not come back: the kept playlist is not it).
  std::string typedPlaylistName;
  std::map<DialogFolder, std::string> dialogFolders;
  int volume = 10000;
  bool repeat = false;
  bool shuffle = false;
  // The window's compilation target and options; split is never kept (the window asks).
  CompilationOptions compilation;

  friend bool operator==(const RememberedSettings&, const RememberedSettings&) = default;
};

RememberedSettings ReadRememberedSettings(const SettingsStore& store);
void WriteRememberedSettings(SettingsStore& store, const RememberedSettings& settings);

// The settings the window's core holds (grids, filters, folder, player, compilation) put back; the shell puts
// back the rest (window, splitters, dialog folders).
void RestoreRememberedSettings(MainWindowCore& core, const RememberedSettings& settings);
// The core's part of the settings, taken into settings (the rest is left as it is).
void TakeRememberedSettings(MainWindowCore& core, RememberedSettings& settings);

// Which remembered folder a file dialog starts in: Open for the open dialog, Compile for the folder
// dialog, and for a save dialog Save when its filter offers M3U playlists, else Export.
DialogFolder DialogFolderOf(bool save, bool folder, const std::string& filter);
