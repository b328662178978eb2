/*
 * Lists a folder's tracks as the window's browser would. The folder is handed to a FolderBrowser,
 * whose listing timer is ticked here by hand until it stops. The browser grid is then printed in
 * the standard browser column layout, with the info label as the last line. The header and every
 * row come from the same column walk, so their fields line up.
 */
#include "cli/ListCommand.h"

#include <string_view>

#include "browser/FolderBrowser.h"
#include "cli/ConsoleDialogs.h"
#include "cli/InfoCommand.h"
#include "metadata/MPEGaudio.h"
#include "tracks/StandardColumns.h"
#include "tracks/TrackTable.h"

namespace {

// One line of the browser layout's columns in order: cell(name) for each, tab-separated.
template <typename CellText>
std::string ColumnsLine(CellText cell) {
  std::string line;
  bool first = true;
  for (const ColumnSpec* column : StandardColumns().layout(ColumnSide::Browser)) {
    if (!first) line += '\t';
    first = false;
    line += cell(column->name);
  }
  return line;
}

}  // namespace

std::string ListHeaderLine() {
  return ColumnsLine([](std::string_view name) { return std::string(name); });
}

int RunListCommand(const std::string& folder, std::ostream& out, std::ostream& err,
                   platform::FileSystem& fs) {
  if (!fs.directoryExists(folder)) {
    err << "songloom-cli: not a folder: " << folder << "\n";
    return 1;
  }
  const bool refused = fs.directoryAccessRefused(folder);
  ConsoleDialogs dialogs("", err);  // the refusal's message goes to err
  TMPEGaudio analyser(fs);
  TrackTables tables(analyser, fs);
  tables.SetUpColumns();
  FolderBrowser browser(tables, dialogs, fs);
  browser.MarkListingIdle();
  browser.lstFoldersChange(folder);
  while (browser.timerEnabled()) browser.tmrTimer();
  // A refused folder still runs the listing, so its message reaches err through the dialogs, but
  // no rows are printed.
  if (refused) return 1;

  WriteBrowserRows(tables, tables.grid(GridId::Browser), browser.lblInfo(), out);
  return 0;
}

void WriteBrowserRows(const TrackTables& tables, const TrackGrid& grid, const std::string& totals,
                      std::ostream& out) {
  out << ListHeaderLine() << "\n";
  // Rows start at 1, so grid row 0 is never printed; an empty grid gives just the header and the
  // totals line. Cells pass through InfoFieldText, so a tab or line break in a tag cannot split a
  // field or a line.
  for (int row = 1; !grid.isEmpty() && row < grid.rowCount(); ++row) {
    out << ColumnsLine([&](std::string_view name) {
      return InfoFieldText(grid.cellView(row, tables.ColumnByName(grid, name)));
    }) << "\n";
  }
  out << totals << "\n";
}
