/*
 * Holds the window's four track grids, plus a fifth per-grid state slot for any other grid, and
 * turns items and stored records into rows. The constructor styles each grid and marks it empty;
 * SetUpColumns then lays out each side's columns from the column table, followed by hidden system
 * columns that ColumnByName finds by header. Rows are filled through FillRowFromItem (which reads
 * the file or its size), FillRowFromRecord or CopyRow. Each of these gives the row its grid's next
 * ID and adds MP3 rows to the grid's running size, duration and count. The first filled row ends
 * the empty state; ClearGrid and MarkEmptyIfNoRows bring it back with one blank row.
 */
#include "tracks/TrackTable.h"

#include <string>

#include "metadata/LegacyText.h"
#include "tracks/TrackColumns.h"

TrackTables::TrackTables(TMPEGaudio& analyser, platform::FileSystem& fs,
                         const ColumnTable& columns)
    : analyser_(analyser), fs_(fs), columns_(columns) {
  // Each grid starts empty, with its selection colour equal to its background, until the first row
  // is filled.
  for (TrackGrid& grid : grids_) {
    const bool playlist = isPlaylist(grid);
    grid.appearance().setBackground(playlist ? kPlaylistBackground : kBrowserBackground);
    grid.appearance().setHeaderColour(playlist ? kPlaylistHeaderColour : kBrowserHeaderColour);
    grid.appearance().setGridLineColour(playlist ? kWhite : kNoColour);
    grid.appearance().setTextColour(kWhite);
    // Empty: the blank row must not look selected.
    grid.appearance().setSelectionColour(grid.appearance().background());
    grid.setEmpty(true);
    // The lambda reads columns_ through this; the grids are members, so they cannot outlive it,
    // and copying is deleted, so this never points at a stale copy.
    grid.sortState().setCompareKindFn(
        [this](const TrackGrid& g, int col) { return columns_.compareKind(g.header(col)); });
  }
  // One ID index per grid, in the same order as grids_, so the GridIndex of a grid picks its index
  // in RowByID.
  for (std::size_t i = 0; i < grids_.size(); ++i)
    idIndexes_[i] = std::make_unique<RowIdIndex>(grids_[i], kColumnID);
}

bool TrackTables::isBrowserSide(const TrackGrid& grid) const {
  // Compared by address: a dialog's grid is none of these, so sideOf gives it the playlist's
  // columns.
  return &grid == &grids_[0] || &grid == &grids_[1] || &grid == &grids_[2];
}

recMP3Size& TrackTables::MP3Size(int gridIndex) {
  const bool known = gridIndex >= 0 && gridIndex < kGridCount;
  // Any index outside 0 … 3 shares slot kOtherGridIndex: both -1 and 7 give sizes_[4], which
  // exists because sizes_ has kGridCount + 1 entries.
  return sizes_[static_cast<std::size_t>(known ? gridIndex : kOtherGridIndex)];
}

// --- columns ---------------------------------------------------------------------------------

ColumnSide TrackTables::sideOf(const TrackGrid& grid) const {
  return isBrowserSide(grid) ? ColumnSide::Browser : ColumnSide::Playlist;
}

void TrackTables::setUpGrid(TrackGrid& grid) {
  const ColumnSide side = sideOf(grid);
  const std::vector<const ColumnSpec*> layout = columns_.layout(side);
  const std::vector<std::string_view> system = columns_.systemColumns();
  const int n = static_cast<int>(layout.size());
  // Layout columns come first and system columns after them: 10 layout and 2 system columns give
  // 12, with the system ones at 10 and 11, always hidden.
  grid.setColumnCount(n + static_cast<int>(system.size()));
  for (int i = 0; i < n; ++i) {
    const ColumnSpec& column = *layout[static_cast<std::size_t>(i)];
    const ColumnPlace& place = PlaceOf(column, side);
    grid.setHeader(i, column.name);
    // The scale is read here, so setColumnWidthScale must come before SetUpColumns to take effect.
    grid.columns().setWidth(i, widthScale_.Apply(place.width));
    grid.columns().setHidden(i, !place.visible);
  }
  for (std::size_t i = 0; i < system.size(); ++i) {
    grid.setHeader(n + static_cast<int>(i), system[i]);
    grid.columns().setHidden(n + static_cast<int>(i), true);
  }
}

void TrackTables::SetUpColumns() {
  // No grid starts sorted: the library's rows come in the order the scan finds them.
  for (TrackGrid& grid : grids_) setUpGrid(grid);
}

int TrackTables::LayoutSize(const TrackGrid& grid) const {
  return columns_.layoutSize(sideOf(grid));
}

int TrackTables::GridIndex(const TrackGrid& grid) const {
  for (int i = 0; i < kGridCount; ++i) {
    if (&grid == &grids_[static_cast<std::size_t>(i)]) return i;
  }
  return kOtherGridIndex;
}

int TrackTables::ColumnByName(const TrackGrid& grid, std::string_view name) const {
  return grid.findColumn(name, LayoutSize(grid) + columns_.systemColumnCount());
}

void TrackTables::SetCellByName(TrackGrid& grid, int row, std::string_view value,
                                std::string_view name) {
  const int col = ColumnByName(grid, name);
  if (col >= 0) grid.setCell(row, col, value);
}

std::string TrackTables::RowPath(const TrackGrid& grid, int row) const {
  return grid.cell(row, ColumnByName(grid, kColumnPath));
}

std::string TrackTables::RowID(const TrackGrid& grid, int row) const {
  return grid.cell(row, ColumnByName(grid, kColumnID));
}

int TrackTables::RowByID(const TrackGrid& grid, std::string_view id) const {
  const int index = GridIndex(grid);
  // The four grids use their ID index; any other grid is searched row by row in its ID column.
  if (index < kGridCount) return idIndexes_[static_cast<std::size_t>(index)]->find(id);
  return grid.findRow(ColumnByName(grid, kColumnID), id);
}

std::string TrackTables::CurrentType(const TrackGrid& grid) const {
  return grid.cell(grid.selection().currentRow(), ColumnByName(grid, kColumnType));
}

ItemKind TrackTables::RowKind(const TrackGrid& grid, int row) const {
  return RowItem(grid, row).kind;
}

GridItem TrackTables::RowItem(const TrackGrid& grid, int row) const {
  const int typeColumn = ColumnByName(grid, kColumnType);
  // The playlist has no "Type" column: its rows are files, told apart by their extension.
  if (typeColumn < 0) return FileItem(RowPath(grid, row));
  GridItem item;
  item.path = RowPath(grid, row);
  item.type = grid.cell(row, typeColumn);
  item.kind = KindOfType(item.type);
  return item;
}

// --- filling ---------------------------------------------------------------------------------

bool TrackTables::FillRowFromItem(TrackGrid& grid, int row, const GridItem& item) {
  // Cleared first so that after a success FillError() is empty.
  fillError_.clear();
  if (row < 1 || row >= grid.rowCount()) {
    fillError_ = "Grid index out of range";
    return false;
  }
  recMP3Info info;
  // MP3s are read through the analyser; folders keep a default info and no size; any other file
  // only needs its size, and a negative size means it cannot be opened.
  if (item.kind == ItemKind::Mp3) {
    ReadTrackInfo(analyser_, item.path, info);
  } else if (item.kind != ItemKind::Folder) {
    info.size = fs_.fileSize(item.path);
    if (info.size < 0) {
      // Nothing is written: the caller shows the text and stops, keeping earlier rows.
      fillError_ = "Cannot open file \"" + item.path + "\". No such file or directory.";
      return false;
    }
  }
  FillRowFromRecord(grid, row, item, info);
  return true;
}

void TrackTables::FillRowFromRecord(TrackGrid& grid, int row, const GridItem& item,
                                    const recMP3Info& info) {
  const bool mp3 = item.kind == ItemKind::Mp3;
  const bool folder = item.kind == ItemKind::Folder;
  const std::int64_t size = info.size;
  // Shown as UTF-8; the path keeps the bytes that open the file.
  const RowFile file{TextAsUtf8(item.fileName()), item.type, item.path};
  TrackRecord record{.file = &file, .trackName = file.fileName};
  if (mp3) {
    record.info = &info;
    // A name the item already carries wins over one composed from the tag info.
    if (!item.name.empty()) record.trackName = item.name;
    else record.trackName = ComposeTrackName(info, file.fileName);
  }
  // Folders get no size cell.
  if (!folder) record.size = size;
  writeCells(grid, row, record);
  recMP3Size& state = MP3Size(grid);
  // Incremented before it is written, so a grid's first filled row gets "1"; only ClearGrid resets
  // the count.
  ++state.LastID;
  SetCellByName(grid, row, std::to_string(state.LastID), kColumnID);
  if (mp3) {
    // Only MP3 rows add to the running totals; other rows get default totals, which CopyRow also
    // leaves uncounted.
    state.Size += size;
    state.Duration += info.duration;
    ++state.Count;
    setMp3Totals(grid, row, info);
  } else {
    grid.setRowTotals(row, RowTotals());
  }
  // The first filled row ends the empty state and brings back the selection colour the constructor
  // and ClearGrid hid.
  if (grid.isEmpty()) {
    grid.setEmpty(false);
    grid.appearance().setSelectionColour(kSelectionColour);
  }
}

void TrackTables::writeCells(TrackGrid& grid, int row, const TrackRecord& record) {
  // SetCellByName skips any header the grid has no column for, so one record fits both sides'
  // layouts.
  for (const auto& [header, text] : columns_.cells(record)) SetCellByName(grid, row, text, header);
}

void TrackTables::setMp3Totals(TrackGrid& grid, int row, const recMP3Info& info) {
  grid.setRowTotals(row, RowTotals{.counted = true,
                                         .size = info.size,
                                         .duration = info.duration,
                                         .samples = info.samples,
                                         .sampleRate = info.sampleRate});
  if (isPlaylist(grid) && pnlHelpVisible_) pnlHelpVisible_ = false;
}

void TrackTables::FillRowFromInfo(TrackGrid& grid, int row, const recMP3Info& info,
                                  const std::string& trackName) {
  // With no name given, the name is composed from the row's existing FileName cell.
  const std::string name =
      !trackName.empty() ? trackName
                         : ComposeTrackName(info, grid.cell(row, ColumnByName(grid, kColumnFileName)));
  // Unlike the other fills, this gives no new ID and does not add to the running totals.
  writeCells(grid, row, TrackRecord{.info = &info, .size = info.size, .trackName = name});
  setMp3Totals(grid, row, info);
}

void TrackTables::ClearGrid(TrackGrid& grid) {
  // Resets the running totals, LastID and LastPlayed alike.
  MP3Size(grid) = recMP3Size();
  grid.removeRowRange(2, grid.rowCount() - 2);
  // A grid left with only row 0 gets a row 1, so there is always a blank row to keep current.
  if (grid.rowCount() < 2) grid.addRow();
  grid.blankRow(1);
  // An empty grid has nothing to select; its blank row stays current.
  grid.selection().clear();
  grid.selection().setCurrentRow(1);
  grid.appearance().setSelectionColour(grid.appearance().background());
  grid.setEmpty(true);
}

void TrackTables::MarkEmptyIfNoRows(TrackGrid& grid) {
  if (grid.dataRowCount() > 0) return;
  // addRow's result is the new row, which is blanked before the grid is marked empty.
  grid.blankRow(grid.addRow());
  grid.setEmpty(true);
}

void TrackTables::Renumber() {
  TrackGrid& playlist = grid(GridId::Playlist);
  for (int row = 1; row < playlist.rowCount(); ++row) {
    // Only the number is set in the record, so only the "#" cell is written: row 3 gets "3.".
    writeCells(playlist, row, TrackRecord{.number = row});
  }
}

bool TrackTables::CopyRow(const TrackGrid& from, int fromRow, TrackGrid& to, int toRow) {
  // Out of range: nothing is written and no ID is used.
  if (fromRow < 1 || fromRow >= from.rowCount() || toRow < 1 || toRow >= to.rowCount())
    return false;
  bool sameColumns = from.columnCount() == to.columnCount();
  for (int col = 0; sameColumns && col < to.columnCount(); ++col)
    sameColumns = from.header(col) == to.header(col);
  // Identical headers allow a whole-row copy; otherwise each destination column takes the source
  // column of the same header, as between the browser and the playlist layouts.
  if (sameColumns) {
    to.copyRowFrom(from, fromRow, toRow);
  } else {
    for (int col = 0; col < to.columnCount(); ++col)
      to.setCell(toRow, col, from.cellView(fromRow, ColumnByName(from, to.header(col))));
    to.setRowTotals(toRow, from.rowTotals(fromRow));
  }
  recMP3Size& state = MP3Size(to);
  ++state.LastID;
  // Overwrites the ID copied from the source row with the destination grid's next ID.
  SetCellByName(to, toRow, std::to_string(state.LastID), kColumnID);
  const RowTotals totals = to.rowTotals(toRow);
  // Only rows whose totals are counted (MP3 rows) add to the destination's running totals.
  if (totals.counted) {
    state.Size += totals.size;
    state.Duration += totals.duration;
    ++state.Count;
  }
  if (to.isEmpty()) {
    to.setEmpty(false);
    to.appearance().setSelectionColour(kSelectionColour);
  }
  return true;
}
