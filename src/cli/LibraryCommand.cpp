/*
 * Runs the library command on the objects the window uses: console dialogs, an MPEG audio
 * analyser, track tables, a folder browser and a library view over them. The roots go to the view
 * first. Then one of two paths fills the tables: a store is opened, refreshed from the view's scan
 * places unless told not to, and its rows are shown; otherwise the library is built from scratch.
 * An optional search then narrows what the browser shows, and the shown grid is written like the
 * list command's output.
 */
#include "cli/LibraryCommand.h"

#include "browser/FolderBrowser.h"
#include "browser/LibraryView.h"
#include "browser/StoredLibraryRows.h"
#include "cli/ConsoleDialogs.h"
#include "cli/FileArgument.h"
#include "cli/ListCommand.h"
#include "cli/OptionValue.h"
#include "library/LibraryCatalog.h"
#include "metadata/MPEGaudio.h"
#include "platform/AbsolutePath.h"
#include "tracks/TrackTable.h"

namespace {

// The library from its store: refreshed from the library view's places unless told not to.
void ShowStore(const LibraryArguments& arguments, LibraryView& library, TrackTables& tables,
               std::ostream& err, platform::FileSystem& fs) {
  LibraryCatalog catalog(platform::AbsolutePath(*arguments.store));
  // A status line is only reported, never fatal: the store's rows are still shown below.
  if (!catalog.status().empty()) err << "songloom-cli: " << catalog.status() << "\n";
  // This waits until the walk of the view's scan places is done, so the rows shown next are
  // current; the places come from the folders set before this call.
  if (!arguments.noRefresh) catalog.refreshAndWait(library.scanPlaces(), fs);
  ShowStoredLibraryRows(tables, catalog.rows());
}

}  // namespace

Parsed<LibraryArguments> ParseLibraryArguments(const std::vector<std::string>& args) {
  LibraryArguments arguments;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::optional<Misfit> misfit;
    if (args[i] == "--root")
      misfit = TakeRepeatedOptionValue(args, i, arguments.roots);
    else if (args[i] == "--search")
      misfit = TakeOptionValue(args, i, arguments.search);
    else if (args[i] == "--store")
      misfit = TakeOptionValue(args, i, arguments.store);
    else if (args[i] == "--no-refresh")
      arguments.noRefresh = true;
    else
      misfit = LooksLikeOption(args[i]) ? UnknownOption(args[i]) : Misfit{};
    // The first misfit ends the parse, so only the first problem is told.
    if (misfit) return *misfit;
  }
  return arguments;
}

int RunLibraryCommand(const LibraryArguments& arguments, std::ostream& out, std::ostream& err,
                      bool progress, platform::FileSystem& fs, platform::MountTable& mounts) {
  // Checked before the roots, so this message is the one given even when a root is also wrong.
  if (arguments.noRefresh && !arguments.store) {
    err << "songloom-cli: --no-refresh needs --store\n";
    return 1;
  }
  const std::optional<std::vector<std::string>> roots =
      CheckFolderArguments(arguments.roots, err, fs);
  if (!roots) return 1;
  ConsoleDialogs dialogs("", err);
  dialogs.showScanProgress(progress);
  TMPEGaudio analyser(fs);
  TrackTables tables(analyser, fs);
  tables.SetUpColumns();
  FolderBrowser browser(tables, dialogs, fs);
  LibraryView library(tables, browser, dialogs, fs, mounts);
  // The hook lets a search switch the browser between its search and library grids; browser is
  // declared before library, so it outlives the view holding this reference.
  library.hooks.ShowLibraryPage = [&browser](bool searchShown) {
    browser.setShownGrid(searchShown ? GridId::Search : GridId::Library);
  };
  library.setLibraryFolders(*roots);
  if (arguments.store) {
    ShowStore(arguments, library, tables, err, fs);
    // The store path fills the tables without BuildLibrary, so the grid to show and its totals
    // line are set here before the rows are written.
    browser.setShownGrid(GridId::Library);
    browser.ShowBrowserTotals();
  } else {
    library.BuildLibrary();
  }
  if (arguments.search) {
    library.setEdtSearch(*arguments.search);
    library.SearchLibrary();
  }
  // Whatever grid is shown now, search results after a search, is written with the browser's info
  // label as its totals line.
  WriteBrowserRows(tables, browser.shownGrid(), browser.lblInfo(), out);
  return 0;
}
