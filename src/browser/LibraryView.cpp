#include "browser/LibraryView.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "browser/LibrarySearch.h"
#include "search/DriveScan.h"

LibraryView::LibraryView(TrackTables& tables, FolderBrowser& browser, UserDialogs& dialogs,
                         platform::FileSystem& fs, platform::MountTable& mounts)
    : tables_(tables),
      browser_(browser),
      dialogs_(dialogs),
      fs_(fs),
      mounts_(mounts),
      kept_(tables, fs) {
  kept_.OnChange = [this] {
    if (libraryShown()) ShowLibraryInfo();
    if (hooks.Changed) hooks.Changed();
  };
}

// --- the view switch ---------------------------------------------------------------------------

void LibraryView::rbtLibraryClick() {
  if (libraryShown()) return;
  // Empty is how a library that was never built shows itself.
  if (tables_.grid(GridId::Library).isEmpty()) {
    if (kept_.hasRows())
      ShowKeptLibrary();
    else
      BuildLibrary();
    return;
  }
  // A switch of views leaves the active side as it is.
  if (hooks.ShowLibraryPage) hooks.ShowLibraryPage(false);
  ShowLibraryInfo();
}

void LibraryView::pnlLibraryClick() {
  if (!libraryShown()) rbtLibraryClick();
}

// --- the library -------------------------------------------------------------------------------

ScanPlaces LibraryView::scanPlaces() {
  if (!folders_.empty()) return FolderScanList(folders_, mounts_);
  return BuildScanList(fs_, mounts_);
}

void LibraryView::ShowKeptLibrary() {
  if (hooks.ShowLibraryPage) hooks.ShowLibraryPage(false);
  kept_.ShowKeptRows();
  Rescan();
}

void LibraryView::Rescan() {
  if (!libraryShown()) return;
  kept_.StartRefresh(scanPlaces());
  ShowLibraryInfo();
}

void LibraryView::CancelRescan() {
  if (!kept_.refreshing()) return;
  kept_.CancelRefresh();
  if (libraryShown()) ShowLibraryInfo();
}

void LibraryView::ShowLibraryInfo() {
  browser_.ShowBrowserTotals();
  if (const std::string line = kept_.statusLine(); !line.empty())
    browser_.setLblInfo(browser_.lblInfo() + " | " + line);
}

void LibraryView::BuildLibrary() {
  kept_.CancelRefresh();
  TrackGrid& library = tables_.grid(GridId::Library);
  tables_.ClearGrid(library);
  // The rows come in the order the scan finds them: no column is sorted.
  library.sortState().setSortColumn(GridSortState::kNoSortColumn);
  if (hooks.ShowLibraryPage) hooks.ShowLibraryPage(false);
  browser_.setLblInfo("");

  DriveScan scan(dialogs_, fs_);
  scan.EventInterval = EventInterval;
  scan.OnFile = [this, &scan](const std::string& path) {
    return AddLibraryRow(scan.FoundCount() + 1, path);
  };
  scan.FormCreate(scanPlaces());
  scanned_.clear();
  const bool cancelled = scan.ShowModal();
  // The blank rows of the last step go; an empty library keeps its one blank row.
  library.setRowCount(std::max(scan.FoundCount() + 1, 2));
  kept_.KeepScan(std::move(scanned_), !cancelled);
  scanned_.clear();
  ShowLibraryInfo();
  // What the scan could not reach is told where its result is.
  if (!scan.NotEntered().empty())
    browser_.setLblInfo(browser_.lblInfo() + " | " + scan.NotEntered().text());
}

bool LibraryView::AddLibraryRow(int row, const std::string& path) {
  TrackGrid& library = tables_.grid(GridId::Library);
  const std::optional<platform::FileStamp> stamp = fs_.fileStamp(path);
  if (!stamp) return false;
  if (library.dataRowCount() < row) library.insertRows(library.rowCount(), kLibraryRowStep);
  // Read once, for the grid and for the kept library.
  StoredTrack track = ReadStoredTrack(tables_.analyser(), path, *stamp);
  tables_.FillRowFromRecord(library, row, FileItem(path), track.info);
  scanned_.push_back(std::move(track));
  return true;
}

// --- the search --------------------------------------------------------------------------------

void LibraryView::SearchLibrary() {
  if (searching_) {
    searchAgain_ = true;  // the running search stops at its next events and starts over
    return;
  }
  searching_ = true;
  do searchAgain_ = false;
  while (!RunSearch());
  searching_ = false;
}

bool LibraryView::RunSearch() {
  const std::string text = SearchText(edtSearch_);
  if (text.empty()) {
    if (hooks.ShowLibraryPage) hooks.ShowLibraryPage(false);
    if (hooks.ActivateBrowserSide) hooks.ActivateBrowserSide();
    browser_.ShowBrowserTotals();
    return true;
  }
  TrackGrid& results = tables_.grid(GridId::Search);
  const TrackGrid& library = tables_.grid(GridId::Library);
  tables_.ClearGrid(results);
  // The results come in the library's order, and so under its sort indicator.
  results.sortState().setSortColumn(library.sortState().sortColumn());
  results.sortState().setSortDirection(library.sortState().sortDirection());
  if (hooks.ShowLibraryPage) hooks.ShowLibraryPage(true);
  if (hooks.ActivateBrowserSide) hooks.ActivateBrowserSide();

  // The matching rows first, then one step to fill them in: rows are copied, not read again.
  RowMatcher matcher(text);
  EventPacer pacer(EventInterval);
  std::vector<int> hits;
  for (int row = 1; !library.isEmpty() && row < library.rowCount(); ++row) {
    if (matcher.matches(library, row)) hits.push_back(row);
    if (!pacer.due()) continue;
    dialogs_.processEvents();
    if (searchAgain_) return false;
  }
  const int count = static_cast<int>(hits.size());
  if (count > 0) results.setRowCount(count + 1);  // the empty grid's blank row takes the first
  for (int i = 0; i < count; ++i)
    tables_.CopyRow(library, hits[static_cast<std::size_t>(i)], results, i + 1);
  browser_.ShowBrowserTotals();
  return true;
}

void LibraryView::btnClearClick() {
  edtSearch_.clear();
  SearchLibrary();
}

// --- library folders ---------------------------------------------------------------------------

void LibraryView::useFoldersFile(std::string file) {
  foldersFile_ = std::move(file);
  folders_ =
      foldersFile_.empty() ? std::vector<std::string>() : ReadLibraryFolders(fs_, foldersFile_);
}

bool LibraryView::setLibraryFolders(const std::vector<std::string>& folders) {
  folders_ = CleanLibraryFolders(folders);
  if (foldersFile_.empty() || WriteLibraryFolders(fs_, foldersFile_, folders_)) return true;
  dialogs_.error("Cannot write file \"" + foldersFile_ +
                 "\". The library folders are used until the program ends.");
  return false;
}

void LibraryView::btnFoldersClick(LibraryFoldersDialog& dialog) {
  if (searching_) return;
  const std::optional<std::vector<std::string>> chosen = dialog.editLibraryFolders(folders_);
  if (!chosen || CleanLibraryFolders(*chosen) == folders_) return;
  setLibraryFolders(*chosen);
  // The button lies on the browser side, which a press on it makes active.
  if (hooks.ActivateBrowserSide) hooks.ActivateBrowserSide();
  BuildLibrary();
}
