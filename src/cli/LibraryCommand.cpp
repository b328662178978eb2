#include "cli/LibraryCommand.h"

#include "browser/FolderBrowser.h"
#include "browser/LibraryView.h"
#include "cli/ConsoleDialogs.h"
#include "cli/ListCommand.h"
#include "cli/OptionValue.h"
#include "metadata/MPEGaudio.h"
#include "platform/AbsolutePath.h"
#include "tracks/TrackTable.h"

Parsed<LibraryArguments> ParseLibraryArguments(const std::vector<std::string>& args) {
  LibraryArguments arguments;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::optional<Misfit> misfit;
    if (args[i] == "--root")
      misfit = TakeRepeatedOptionValue(args, i, arguments.roots);
    else if (args[i] == "--search")
      misfit = TakeOptionValue(args, i, arguments.search);
    else
      misfit = LooksLikeOption(args[i]) ? UnknownOption(args[i]) : Misfit{};
    if (misfit) return *misfit;
  }
  return arguments;
}

int RunLibraryCommand(const LibraryArguments& arguments, std::ostream& out, std::ostream& err,
                      bool progress, platform::FileSystem& fs, platform::MountTable& mounts) {
  std::vector<std::string> roots;
  for (const std::string& root : arguments.roots) {
    if (!fs.directoryExists(root)) {
      err << "songloom-cli: not a folder: " << root << "\n";
      return 1;
    }
    roots.push_back(platform::AbsolutePath(root));
  }
  ConsoleDialogs dialogs("", err);
  dialogs.showScanProgress(progress);
  TMPEGaudio analyser(fs);
  TrackTables tables(analyser, fs);
  tables.SetUpColumns();
  FolderBrowser browser(tables, dialogs, fs);
  LibraryView library(tables, browser, dialogs, fs, mounts);
  library.hooks.ShowLibraryPage = [&tables](bool searchShown) {
    tables.setShownBrowserGrid(searchShown ? GridId::Search : GridId::Library);
  };
  library.setLibraryFolders(roots);
  library.BuildLibrary();
  if (arguments.search) {
    library.setEdtSearch(*arguments.search);
    library.SearchLibrary();
  }
  WriteBrowserRows(tables, tables.shownBrowserGrid(), browser.lblInfo(), out);
  return 0;
}
