#pragma once

#include <algorithm>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "browser/FolderBrowser.h"
#include "browser/LibraryView.h"
#include "browser/MissingFilesFinder.h"
#include "browser/PlaylistItems.h"
#include "compile/CompilationBuilder.h"
#include "compile/TrackExporter.h"
#include "metadata/MPEGaudio.h"
#include "platform/FileSystem.h"
#include "platform/MountTable.h"
#include "platform/WorkQueue.h"
#include "player/PlaybackController.h"
#include "tageditor/TagEditor.h"
#include "tracks/AddItems.h"
#include "tracks/ColumnsDialog.h"
#include "tracks/MRNG.h"
#include "tracks/PlaylistDocument.h"
#include "tracks/PlaylistEditor.h"
#include "tracks/TrackTable.h"
#include "dialogs/UserDialogs.h"
#include "window/CompilationChoice.h"
#include "window/DesktopShell.h"
#include "window/LinkedColumns.h"
#include "window/MainActionList.h"
#include "window/MainMenus.h"
#include "window/PlaylistLoudness.h"
#include "window/WindowGrids.h"

// Stored caption colours of the two sides: the active one is yellow.
inline constexpr Colour kActiveCaptionColour = kYellow;
inline constexpr Colour kInactiveCaptionColour = kWhite;

// The state of the main window without any widget: the analyser, the four
// grids and their state, the playlist's editing and document sides, the
// active side and the start-up and shut-down steps. The Qt window owns one
// and only shows it and forwards the user's gestures to it.
// What the shell lends the window's core: the dialogs and the media playback of the platform.
struct ShellServices {
  UserDialogs& dialogs;
  PlaylistItemsDialog& playlistItems;
  PlaybackService& playback;
  TagEditorDialog& tagEditor;
  LibraryFoldersDialog* libraryFolders = nullptr;  // none: the library folders cannot be edited
  DesktopShell* desktop = nullptr;  // none: Help and About do nothing
  ColumnsDialog* columns = nullptr;  // none: no columns are chosen and nothing is exported
};

class MainWindowCore {
 public:
  MainWindowCore(ShellServices shell, std::string autosavePath,
                 platform::FileSystem& fs = platform::localFileSystem(),
                 platform::MountTable& mounts = platform::localMountTable());
  MainWindowCore(const MainWindowCore&) = delete;
  MainWindowCore& operator=(const MainWindowCore&) = delete;

  TMPEGaudio& analyser() { return analyser_; }
  TrackTables& tables() { return tables_; }
  WindowGrids& grids() { return grids_; }
  PlaylistEditor& editor() { return editor_; }
  PlaylistDocument& document() { return document_; }
  // Append (Ctrl+Enter), Add (Shift+Enter) and drops on the playlist.
  PlaylistAdder& adder() { return adder_; }
  // The Folder Tree view: folder listing, filters, browser totals, opening rows.
  FolderBrowser& browser() { return browser_; }
  // The Library view: the library scan, the search, the library folders.
  LibraryView& library() { return library_; }
  // The player bar's state and commands.
  PlaybackController& player() { return player_; }
  // The target and options of Create MP3 Compilation, and the playlist's capacity line.
  CompilationChoice& compilationChoice() { return compilationChoice_; }
  // "Export All...", "Export..." and "Export Selected...".
  TrackExporter& exporter() { return exporter_; }
  Mrng& random() { return random_; }
  // The five popup menus.
  MainMenus& menus() { return menus_; }
  // Long work off the window's thread (the library's refresh): the shell drains it from its
  // event loop, tests by hand.
  platform::WorkQueue& workQueue() { return work_; }
  // "Measure Loudness" of the playlist, running on the work queue.
  PlaylistLoudness& loudness() { return loudness_; }
  // Esc outside an editor: stops a measure of the playlist, else the library's refresh.
  void CancelBackgroundWork();

  // --- start and stop -----------------------------------------------------------------------
  // Columns, sort menus, the empty playlist's numbers and totals; the browser side active.
  void FormCreate();
  // Restores the autosave playlist (untitled); nothing to undo yet.
  void FormShow();
  // Activation of the window: from now on the minimum-width rule of a resize applies.
  void FormActivate() { activatedOnce_ = true; }
  bool activatedOnce() const { return activatedOnce_; }
  // Writes the autosave playlist; false (after showing the error) when that failed. The
  // playlist's undo history goes.
  bool FormClose();

  // --- active side ----------------------------------------------------------------------------
  // The grid standing for one side: the playlist, or the browser grid the view shows.
  GridId PanelGridId(bool playlistSide) const;
  void ActivatePanel(bool playlistSide);
  bool playlistSideActive() const { return grids_.activeGridId() == GridId::Playlist; }
  Colour browserCaptionColour() const;
  Colour playlistCaptionColour() const;
  // The browser side's view: folder tree (page 1) or library (page 2) with the search result.
  bool libraryViewShown() const { return libraryView_; }
  // Whether grdSearch covers grdLibrary in the library view.
  bool searchShown() const { return searchShown_; }
  // Shows a view; the active side stays.
  void setLibraryView(bool library, bool searchShown);
  // The radio button "Library" was clicked: the library view (built when empty). Nothing while
  // that view is shown.
  void rbtLibraryClick() { library_.rbtLibraryClick(); }
  // The label "Library" was clicked: as the radio button, unless that view is shown.
  void pnlLibraryClick() { library_.pnlLibraryClick(); }
  // "Folders..." of the library view: the library folders in their dialog.
  void btnLibraryFoldersClick();

  // --- commands --------------------------------------------------------------------------------
  // Runs what an action of the action list stands for; each command checks its own guard.
  void Execute(MainCommand command);

  // A click on a grid's column header: the grid sorted by that column; a step to undo in the
  // playlist.
  void SortByHeaderClick(TrackGrid& grid, int col);

  // --- grid-wide commands on the active grid -----------------------------------------------------
  void actSelectAllExecute();
  void actInvertSelectionExecute();
  // The totals of the active grid after a selection command.
  void UpdateActiveTotals();
  // The playlist items viewer for the playlist file of the active grid's current row.
  void ShowPlaylistItems();

  // "Customize Columns...": the column chooser for the active grid.
  void mniCColumns1Click();

  // --- tag editor --------------------------------------------------------------------------------
  // The editor for the player's file (fromPlayer) or the active grid's current row; afterwards
  // every row of the file and both totals lines show its new size.
  void ShowTagEditor(bool fromPlayer);
  // "View Info & Edit ID3 Tag...": the editor for the current row, or the playlist items viewer
  // for a playlist file's row; nothing for a folder row, an empty grid or no selection.
  void actUpdateTagExecute();
  // The player menu's item of the same caption: the player's file, else as actUpdateTag.
  void mniTag3Click();
  // A double-click on the player's track name: the editor for the player's file, if it has one.
  void lblTrNameDblClick();

  // --- views, help and start ---------------------------------------------------------------------
  // "View as Folder Tree" and Ctrl+F: the Folder Tree view; nothing while it is shown.
  void mniViewTree1Click();
  // "View as Library" and Ctrl+L: the Library view; nothing while it is shown.
  void mniViewLib1Click() { rbtLibraryClick(); }
  // Where Help looks for the help page, first folder first (see HelpPageFolders).
  void setHelpFolders(std::vector<std::string> folders) { helpFolders_ = std::move(folders); }
  // F1 and the Help items: the help page opened by the desktop; nothing when there is none.
  void actHelpExecute();
  void actAboutExecute();
  // Backspace in the folder view: the parent of the selected folder is selected in the tree.
  void OpenParentFolder();
  // A path given on the command line: a folder is selected in the tree, a playlist file opened,
  // an MP3 file's folder selected. False (and nothing done) for anything else.
  bool OpenStartPath(const std::string& path);

 private:
  UserDialogs& dialogs_;
  PlaylistItemsDialog& playlistItemsDialog_;
  LibraryFoldersDialog* libraryFoldersDialog_;
  ColumnsDialog* columnsDialog_;
  TMPEGaudio analyser_;
  // Before the views whose jobs it runs: it ends after them. Measuring takes every core; two
  // at least, so that a library refresh and a measure run side by side.
  platform::WorkQueue work_{std::max(2u, std::thread::hardware_concurrency())};
  TrackTables tables_;
  WindowGrids grids_{tables_};
  Mrng random_;
  PlaylistEditor editor_;
  PlaylistDocument document_;
  FolderBrowser browser_;
  LibraryView library_;
  PlaybackController player_;
  PlaylistAdder adder_;
  CompilationBuilder compilation_;
  MissingFilesFinder missingFiles_;
  CompilationChoice compilationChoice_{tables_};
  TrackExporter exporter_;
  TagEditor tagEditor_;
  LinkedColumns libraryColumns_{tables_.grid(GridId::Library), tables_.grid(GridId::Search)};
  DesktopShell* desktop_;
  std::vector<std::string> helpFolders_;
  MainMenus menus_{*this};
  bool activatedOnce_ = false;
  bool libraryView_ = false;
  bool searchShown_ = false;
  PlaylistLoudness loudness_;
};
