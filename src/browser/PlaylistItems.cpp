/*
 * Builds a standalone grid listing a playlist file's entries with their totals, for a modal
 * viewer. The constructor lays out columns from the playlist column layout. Fill zeroes the totals
 * record kept for "any other grid", reads the file and appends its rows. ShowPlaylistItems picks
 * the file from the active grid's current row and hands the grid and the totals line to the
 * viewer.
 */
#include "browser/PlaylistItems.h"

#include <string_view>
#include <vector>

#include "tracks/EntryRows.h"
#include "tracks/PlaylistFile.h"
#include "tracks/TrackTexts.h"

namespace {

constexpr int kLastColumnWidth = 200;

}  // namespace

PlaylistItems::PlaylistItems(TrackTables& tables) : tables_(tables) { FormCreate(); }

void PlaylistItems::FormCreate() {
  // The columns an entry's file fills (not those filled by measuring the playlist).
  std::vector<const ColumnSpec*> layout = tables_.columns().layout(ColumnSide::Playlist);
  // Dropping these changes the count, so grid columns are indexed by their position in this
  // filtered layout.
  std::erase_if(layout, [](const ColumnSpec* column) { return column->cell == nullptr; });
  const ColumnWidthScale& scale = tables_.columnWidthScale();
  const int count = static_cast<int>(layout.size());
  grid_.setColumnCount(count);
  for (int col = 0; col < count; ++col) {
    const ColumnSpec& column = *layout[static_cast<std::size_t>(col)];
    grid_.setHeader(col, column.name);
    grid_.columns().setWidth(col, scale.Apply(column.playlist.width));
  }
  // This is set after the loop so that it replaces the scaled layout width of the last column.
  grid_.columns().setWidth(count - 1, scale.Apply(kLastColumnWidth));
  grid_.appearance().setBackground(kWhite);
  grid_.appearance().setHeaderColour(kWhite);
  grid_.appearance().setTextColour(kBlack);
  // Empty: the blank row must not look selected.
  grid_.appearance().setSelectionColour(kWhite);
  grid_.setEmpty(true);
}

bool PlaylistItems::Fill(const std::string& playlistPath, UserDialogs& dialogs) {
  // The totals are zeroed first so that a previous fill's totals do not carry into this one.
  recMP3Size& totals = tables_.MP3Size(kOtherGridIndex);
  totals.Count = 0;
  totals.Duration = 0.0;
  totals.Size = 0;
  const PlaylistReadResult read = ReadPlaylistFile(playlistPath, tables_.fileSystem());
  if (read.error) {
    dialogs.error(*read.error);
    return false;
  }
  if (!AppendEntryRows(tables_, grid_, read.entries)) {
    dialogs.error(tables_.FillError());
    return false;
  }
  // Numbered 1, 2, 3 … in the "#" column.
  for (std::size_t i = 0; i < read.entries.size(); ++i)
    grid_.setCell(static_cast<int>(i) + 1, 0, std::to_string(i + 1));
  // Formats whatever the shared totals record holds after the rows were appended.
  ShowTotals();
  return true;
}

void PlaylistItems::ShowTotals() {
  const recMP3Size& totals = tables_.MP3Size(kOtherGridIndex);
  lblInfo_ = TotalsLine("Total", "tracks", totals.Count, totals.Duration, totals.Size);
}

CellAlignment grdPLItemsGetAlignment(const TrackGrid& grid, int col) {
  return StandardColumns().alignment(grid.header(col));
}

void ShowPlaylistItems(TrackTables& tables, const TrackGrid& active, UserDialogs& dialogs,
                       PlaylistItemsDialog& viewer) {
  const std::string path = tables.RowPath(active, active.selection().currentRow());
  PlaylistItems items(tables);
  // Fill has already shown the error, and the viewer is not opened.
  if (!items.Fill(path, dialogs)) return;
  viewer.showPlaylistItems(items.grdPLItems(), items.lblInfo());
}
