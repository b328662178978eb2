/*
 * The window's widgetless core builds its parts, starts and stops them, tracks which side is
 * active and which browser view shows, and turns commands into calls on the right part. The
 * constructor builds the parts in the order they are declared, then wires their hooks back to
 * lambdas over this. Cross-part routing (browser to player, library to the view switch) therefore
 * always passes through this object. FormCreate must run before the menus are used, FormShow after
 * it, and FormClose last.
 */
#include "window/MainWindowCore.h"

#include <utility>

#include "platform/AbsolutePath.h"
#include "tracks/CustomizeColumns.h"
#include "tracks/TrackSort.h"
#include "window/FolderTreePath.h"
#include "window/HelpPage.h"
#include "window/StartPath.h"

MainWindowCore::MainWindowCore(ShellServices shell, std::string autosavePath,
                               platform::FileSystem& fs, platform::MountTable& mounts)
    : dialogs_(shell.dialogs),
      playlistItemsDialog_(shell.playlistItems),
      libraryFoldersDialog_(shell.libraryFolders),
      columnsDialog_(shell.columns),
      analyser_(fs),
      tables_(analyser_, fs),
      editor_(tables_, dialogs_, random_),
      document_(tables_, editor_, dialogs_, std::move(autosavePath)),
      browser_(tables_, dialogs_, fs),
      library_(tables_, browser_, dialogs_, fs, mounts),
      player_(tables_, random_, shell.playback, dialogs_),
      adder_(tables_, editor_, dialogs_),
      compilation_(tables_, editor_, document_, dialogs_),
      missingFiles_(tables_, editor_, dialogs_, library_.kept().catalog()),
      exporter_(tables_, dialogs_, shell.columns, document_,
                [this] { return library_.scanPlaces(); }),
      tagEditor_(tables_, dialogs_, shell.tagEditor),
      desktop_(shell.desktop),
      loudness_(tables_, work_, dialogs_) {
  // The hooks capture this, so the core must outlive the parts holding them; members are built
  // before the body runs, so every target exists when a hook fires.
  browser_.hooks.ShowPlaylistItems = [this] { ShowPlaylistItems(); };
  player_.ActiveGrid = [this]() -> TrackGrid& { return grids_.activeGrid(); };
  browser_.hooks.PlayTrack = [this](TrackGrid& grid, int row) { player_.PlayTrack(grid, row); };
  browser_.hooks.ShowFolderTreePage = [this] { setLibraryView(false, searchShown_); };
  library_.hooks.ShowLibraryPage = [this](bool searchShown) { setLibraryView(true, searchShown); };
  library_.hooks.ActivateBrowserSide = [this] { ActivatePanel(false); };
  // Library refresh jobs go to the shared queue, which is declared before the views and so ends
  // after them.
  library_.kept().useWorkQueue(&work_);
  // Looked up at each call rather than stored, so a measure always uses the library's current
  // loudness store.
  loudness_.memory = [this] { return &library_.kept().loudness(); };
  compilation_.OfferMissingFiles = [this](int missing) {
    return missingFiles_.OfferFoundFiles(missing);
  };
}

void MainWindowCore::FormCreate() {
  // The playlist's running totals start from zero before the first totals update below reads them.
  recMP3Size& totals = tables_.MP3Size(static_cast<int>(GridId::Playlist));
  totals.Size = 0;
  totals.Duration = 0;
  // At start-up the browser side is active.
  ActivatePanel(false);
  // Columns come first: renumbering, totals and the "Sort by" submenus filled by menus_.Create all
  // need the grids' columns.
  tables_.SetUpColumns();
  editor_.Renumber();
  editor_.UpdatePlaylistTotals(false);
  document_.UpdatePlaylistCaption();
  browser_.MarkListingIdle();
  menus_.Create();
}

void MainWindowCore::CancelBackgroundWork() {
  // A running measure takes priority; the library refresh is cancelled only when no measure runs,
  // so one Esc stops at most one job.
  if (loudness_.running())
    loudness_.Cancel();
  else
    library_.CancelRescan();
}

void MainWindowCore::FormShow() {
  document_.RestoreAutosave();
  // Cleared after the restore so that loading the autosave is not an undoable step.
  editor_.history().clear();
}

bool MainWindowCore::FormClose() {
  // The undo history is dropped whether or not the autosave write succeeds; the caller decides on
  // closing from the returned flag.
  editor_.history().clear();
  return document_.WriteAutosave();
}

void MainWindowCore::SortByHeaderClick(TrackGrid& grid, int col) {
  // The step object lives until the function ends, so the whole sort falls inside it; the last
  // argument marks whether the grid is the playlist.
  PlaylistHistory::Command step(editor_.history(), "Sort", tables_.isPlaylist(grid));
  ::SortByHeaderClick(tables_, grid, col);
}

// Example: browser side in library view with the search shown gives Search; in the folder tree
// view it gives Browser.
GridId MainWindowCore::PanelGridId(bool playlistSide) const {
  if (playlistSide) return GridId::Playlist;
  if (!libraryView_) return GridId::Browser;
  return searchShown_ ? GridId::Search : GridId::Library;
}

void MainWindowCore::ActivatePanel(bool playlistSide) {
  // The browser side's shown grid is set even when the playlist side becomes active, so switching
  // back finds the grid the view shows.
  browser_.setShownGrid(PanelGridId(false));
  grids_.setActiveGrid(PanelGridId(playlistSide));
}

Colour MainWindowCore::browserCaptionColour() const {
  return playlistSideActive() ? kInactiveCaptionColour : kActiveCaptionColour;
}

Colour MainWindowCore::playlistCaptionColour() const {
  return playlistSideActive() ? kActiveCaptionColour : kInactiveCaptionColour;
}

void MainWindowCore::setLibraryView(bool library, bool searchShown) {
  libraryView_ = library;
  searchShown_ = searchShown;
  // The active side stays as it is; the browser side's commands act on the grid it shows,
  // never on a hidden one.
  if (playlistSideActive())
    browser_.setShownGrid(PanelGridId(false));
  else
    ActivatePanel(false);
}

void MainWindowCore::btnLibraryFoldersClick() {
  // Without a dialog from the shell the button does nothing.
  if (libraryFoldersDialog_) library_.btnFoldersClick(*libraryFoldersDialog_);
}

void MainWindowCore::Execute(MainCommand command) {
  // Each case returns the void result of its call, so no case falls through.
  switch (command) {
    case MainCommand::SelectAll: return actSelectAllExecute();
    case MainCommand::InvertSelection: return actInvertSelectionExecute();
    case MainCommand::AppendItem: return adder_.actAppendItemExecute(grids_.activeGrid());
    case MainCommand::AddItem: return adder_.actAddItemExecute(grids_.activeGrid());
    case MainCommand::Group: return editor_.actGroupExecute();
    case MainCommand::SelectDuplicates: return editor_.actSelectDuplicatesExecute();
    case MainCommand::RemoveSel: return editor_.actRemoveSelExecute();
    case MainCommand::RemoveAll: return editor_.actRemoveAllExecute();
    case MainCommand::RemoveMiss: return editor_.actRemoveMissExecute();
    case MainCommand::FindMissing: return missingFiles_.actFindMissingExecute();
    case MainCommand::Crop: return editor_.actCropExecute();
    case MainCommand::Save: return document_.actSaveExecute();
    case MainCommand::Open: return document_.actOpenExecute();
    case MainCommand::New: return document_.actNewExecute();
    case MainCommand::Edit: return document_.actEditExecute();
    case MainCommand::MoveUp: return editor_.actMoveUpExecute();
    case MainCommand::MoveDown: return editor_.actMoveDownExecute();
    case MainCommand::MoveTop: return editor_.actMoveTopExecute();
    case MainCommand::MoveBottom: return editor_.actMoveBottomExecute();
    case MainCommand::EditTrackName: return editor_.actEditTrackNameExecute();
    case MainCommand::CreateMP3Comp:
      // The store may have changed since the last compilation.
      compilation_.setLoudnessMemory(&library_.kept().loudness());
      // Every outcome was reported to the person.
      compilation_.CreateMP3Compilation(compilationChoice_.options());
      return;
    case MainCommand::RandomizeOrder: return editor_.actRandomizeOrderExecute();
    case MainCommand::ReverseOrder: return editor_.actReverseOrderExecute();
    case MainCommand::Undo: return editor_.actUndoExecute();
    case MainCommand::Redo: return editor_.actRedoExecute();
    case MainCommand::Play: return player_.PlayFromGrid(grids_.activeGrid());
    case MainCommand::Pause: return player_.actPauseExecute();
    case MainCommand::Stop: return player_.StopPlayback();
    // The step is +1 or -1 through the active grid's rows.
    case MainCommand::Next: return player_.StepTrack(grids_.activeGrid(), +1);
    case MainCommand::Previous: return player_.StepTrack(grids_.activeGrid(), -1);
    case MainCommand::Repeat: return player_.actRepeatExecute();
    case MainCommand::Shuffle: return player_.actShuffleExecute();
    case MainCommand::Mute: return player_.actMuteExecute();
    case MainCommand::VolUp: return player_.actVolUpExecute();
    case MainCommand::VolDown: return player_.actVolDownExecute();
    case MainCommand::UpdateTag: return actUpdateTagExecute();
    // View1 and View2 are the Folder Tree and Library views.
    case MainCommand::View1: return mniViewTree1Click();
    case MainCommand::View2: return mniViewLib1Click();
    case MainCommand::Rescan: return library_.Rescan();
    case MainCommand::MeasureLoudness: return loudness_.Start();
    case MainCommand::Help: return actHelpExecute();
    case MainCommand::About: return actAboutExecute();
    case MainCommand::Export: return exporter_.actExportExecute(grids_.activeGrid());
    case MainCommand::ExportSelected: return exporter_.mniExportSel1Click(grids_.activeGrid());
    case MainCommand::CustomizeColumns: return mniCColumns1Click();
  }
}

void MainWindowCore::actSelectAllExecute() {
  TrackGrid& grid = grids_.activeGrid();
  if (grid.isEmpty()) return;
  grid.selection().selectAll();
  UpdateActiveTotals();
}

void MainWindowCore::actInvertSelectionExecute() {
  TrackGrid& grid = grids_.activeGrid();
  if (grid.isEmpty()) return;
  grid.selection().invert();
  // Inverting a full selection leaves none; row 1 is then selected. Example: three rows all
  // selected, inverted to zero, then row 1 only.
  if (grid.selection().count() == 0) grid.selection().select(1);
  UpdateActiveTotals();
}

void MainWindowCore::UpdateActiveTotals() {
  // Only the active side's totals line is refreshed.
  if (playlistSideActive()) editor_.UpdatePlaylistTotals(false);
  else browser_.ShowBrowserTotals();
}

void MainWindowCore::mniCColumns1Click() {
  if (columnsDialog_) ChooseColumns(tables_, grids_.activeGrid(), *columnsDialog_);
}

void MainWindowCore::ShowPlaylistItems() {
  ::ShowPlaylistItems(tables_, grids_.activeGrid(), dialogs_, playlistItemsDialog_);
}

void MainWindowCore::ShowTagEditor(bool fromPlayer) {
  // A result of 0 leaves both totals lines as they are.
  if (tagEditor_.ShowTagEditor(grids_.activeGrid(), fromPlayer, player_.currentFile()) == 0) return;
  // The file may be in rows of either side: both totals lines follow its new size.
  editor_.UpdatePlaylistTotals(false);
  browser_.ShowBrowserTotals();
}

void MainWindowCore::actUpdateTagExecute() {
  const TrackGrid& grid = grids_.activeGrid();
  if (grid.isEmpty() || grid.selection().count() == 0) return;
  // On the playlist side every row goes to the tag editor, whatever its type.
  if (playlistSideActive()) return ShowTagEditor(false);
  const std::string type = tables_.CurrentType(grid);
  // On the browser side an MP3 row opens the editor, a folder row does nothing, and any other row
  // is treated as a playlist file.
  if (type == kTypeMp3) ShowTagEditor(false);
  else if (type != kTypeFolder) ShowPlaylistItems();
}

void MainWindowCore::mniTag3Click() {
  // An empty file name means the player has no file; the command then acts on the active grid.
  if (player_.currentFile().empty()) actUpdateTagExecute();
  else ShowTagEditor(true);
}

void MainWindowCore::lblTrNameDblClick() {
  if (!player_.currentFile().empty()) ShowTagEditor(true);
}

void MainWindowCore::mniViewTree1Click() {
  if (libraryView_) browser_.rbtFolderClick();
}

void MainWindowCore::actHelpExecute() {
  const std::string page = FindHelpPage(helpFolders_, tables_.fileSystem());
  // An empty page means none was found in the help folders; without a desktop, Help stays silent.
  if (page.empty() || !desktop_) return;
  // Only a failed open is reported, naming the page that was tried.
  if (!desktop_->openDocument(page)) dialogs_.error(HelpPageNotOpenedMessage(page));
}

void MainWindowCore::actAboutExecute() {
  if (desktop_) desktop_->showAbout();
}

void MainWindowCore::OpenParentFolder() {
  const std::string folder = CleanFolderPath(browser_.selectedFolder());
  // The root has no parent, and an empty path means no folder is selected; the tree hook may also
  // be unset.
  if (folder.empty() || folder == "/" || !browser_.hooks.SelectFolderInTree) return;
  // "/.." is appended and the result cleaned, giving the parent path to select.
  browser_.hooks.SelectFolderInTree(CleanFolderPath(folder + "/.."));
}

bool MainWindowCore::OpenStartPath(const std::string& path) {
  // Made absolute first, so a relative path from the command line is classified and selected as a
  // full path.
  const std::string absolute = platform::AbsolutePath(path);
  switch (StartPathKindOf(absolute, tables_.fileSystem())) {
    case StartPathKind::Folder:
      if (browser_.hooks.SelectFolderInTree) browser_.hooks.SelectFolderInTree(absolute);
      // True even without the tree hook: the path was recognised, although nothing was selected.
      return true;
    case StartPathKind::Playlist:
      document_.OpenPlaylist(absolute);
      return true;
    case StartPathKind::Mp3File:
      // An MP3 file selects its folder: "/.." after the file's path names the folder holding it.
      if (browser_.hooks.SelectFolderInTree)
        browser_.hooks.SelectFolderInTree(CleanFolderPath(absolute + "/.."));
      return true;
    case StartPathKind::Other:
      return false;
  }
  // Reached only for a value outside the listed kinds.
  return false;
}
