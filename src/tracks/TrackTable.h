#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "metadata/TrackInfo.h"
#include "platform/FileSystem.h"
#include "tracks/ColumnWidthScale.h"
#include "tracks/GridItem.h"
#include "tracks/RowIdIndex.h"
#include "tracks/ColumnTable.h"
#include "tracks/StandardColumns.h"
#include "tracks/TrackGrid.h"

class TMPEGaudio;

// The four track grids of the window, by their per-grid state index.
enum class GridId { Browser = 0, Library = 1, Search = 2, Playlist = 3 };
inline constexpr int kGridCount = 4;
inline constexpr int kOtherGridIndex = 4;  // the per-grid state of any grid not among the four

// Stored colours of the grids.
inline constexpr Colour kBrowserBackground = Bgr(99, 99, 99);
inline constexpr Colour kBrowserHeaderColour = Bgr(125, 125, 116);
inline constexpr Colour kPlaylistBackground = Bgr(60, 105, 166);
inline constexpr Colour kPlaylistHeaderColour = Bgr(125, 125, 154);
inline constexpr Colour kSelectionColour = Bgr(182, 202, 234);  // while a grid holds items

// Per-grid running state.
struct recMP3Size {
  std::int64_t Size = 0;          // bytes of the MP3 rows filled in
  double Duration = 0.0;          // their seconds
  std::int32_t Count = 0;         // MP3 rows counted
  std::string LastPlayed = "-1";  // "ID" of the item the player loaded last; "-1" when none
  std::int32_t LastID = 0;        // number given to the most recently filled row
};

// The window's track tables: the four grids, their per-grid state, and the rules for their
// columns, cell texts, filling and clearing (alignment and sorting: TrackSort). Grids are
// passed by reference so that any other track grid (a dialog's) can be filled too; it uses
// state index 4.
class TrackTables {
 public:
  // The analyser is the window's single one; fs serves the sizes of files that are not MP3;
  // columns are the grids' columns.
  explicit TrackTables(TMPEGaudio& analyser,
                       platform::FileSystem& fs = platform::localFileSystem(),
                       const ColumnTable& columns = StandardColumns());
  TrackTables(const TrackTables&) = delete;
  TrackTables& operator=(const TrackTables&) = delete;

  // --- the grids and their state ---------------------------------------------------------
  TrackGrid& grid(GridId id) { return grids_[static_cast<std::size_t>(id)]; }
  const TrackGrid& grid(GridId id) const { return grids_[static_cast<std::size_t>(id)]; }
  bool isPlaylist(const TrackGrid& grid) const { return &grid == &grids_[3]; }
  // grdBrowser, grdLibrary or grdSearch.
  bool isBrowserSide(const TrackGrid& grid) const;

  recMP3Size& MP3Size(int gridIndex);  // 0 … 4
  recMP3Size& MP3Size(const TrackGrid& grid) { return MP3Size(GridIndex(grid)); }

  TMPEGaudio& analyser() { return analyser_; }
  platform::FileSystem& fileSystem() { return fs_; }
  const ColumnTable& columns() const { return columns_; }

  // The help panel over the empty playlist (shown at start).
  bool pnlHelpVisible() const { return pnlHelpVisible_; }
  void setHelpVisible(bool visible) { pnlHelpVisible_ = visible; }

  // --- columns -----------------------------------------------------------------------------
  // Columns, widths and hidden system columns of the four grids.
  void SetUpColumns();
  // How the written widths grow for the font the grids are drawn with; set before SetUpColumns.
  const ColumnWidthScale& columnWidthScale() const { return widthScale_; }
  void setColumnWidthScale(ColumnWidthScale scale) { widthScale_ = scale; }
  int LayoutSize(const TrackGrid& grid) const;  // the columns of the grid's side
  int GridIndex(const TrackGrid& grid) const;   // 0 … 3 for the four grids, 4 for any other
  int ColumnByName(const TrackGrid& grid, std::string_view name) const;  // -1 when absent
  void SetCellByName(TrackGrid& grid, int row, std::string_view value, std::string_view name);
  std::string RowPath(const TrackGrid& grid, int row) const;
  std::string RowID(const TrackGrid& grid, int row) const;
  int RowByID(const TrackGrid& grid, std::string_view id) const;  // -1 when absent
  // The "Type" cell of the grid's current row; empty when there is none.
  std::string CurrentType(const TrackGrid& grid) const;
  // The row's item, without a track name: its path, and its kind and type by its "Type" cell
  // (by the path's extension in a grid without that column).
  GridItem RowItem(const TrackGrid& grid, int row) const;
  ItemKind RowKind(const TrackGrid& grid, int row) const;

  // --- filling -------------------------------------------------------------------------------
  // Fills one row from an item. False only when a file that is not an MP3 cannot be found:
  // then nothing is written and FillError() holds the text to show.
  bool FillRowFromItem(TrackGrid& grid, int row, const GridItem& item);
  const std::string& FillError() const { return fillError_; }
  // Fills one row as FillRowFromItem does, from what was read of the file before (a stored
  // library row: info.size is the file's size) instead of reading it. The row must exist.
  void FillRowFromRecord(TrackGrid& grid, int row, const GridItem& item, const recMP3Info& info);
  // Writes the MP3 columns of a row, the size included; hides the help panel for the playlist.
  void FillRowFromInfo(TrackGrid& grid, int row, const recMP3Info& info,
                       const std::string& trackName);
  // Fills row toRow of a grid from a row of another as FillRowFromItem would from the row's
  // file, without reading the file again: the cells and totals are copied, the row gets the
  // next "ID" of its grid and counts in its running totals. False for a row out of range.
  bool CopyRow(const TrackGrid& from, int fromRow, TrackGrid& to, int toRow);
  // One blank row, empty mark, selection colour = background, per-grid state reset.
  void ClearGrid(TrackGrid& grid);
  // After removals left no data row: one blank row and the empty mark.
  void MarkEmptyIfNoRows(TrackGrid& grid);
  // "%d." of each data row into the playlist's "#" column.
  void Renumber();

 private:
  void setUpGrid(TrackGrid& grid);
  ColumnSide sideOf(const TrackGrid& grid) const;
  // Writes the cells the record fills, where the grid has their columns.
  void writeCells(TrackGrid& grid, int row, const TrackRecord& record);
  // The row's totals are the MP3's; the playlist's help panel hides.
  void setMp3Totals(TrackGrid& grid, int row, const recMP3Info& info);

  TMPEGaudio& analyser_;
  platform::FileSystem& fs_;
  const ColumnTable& columns_;
  std::array<TrackGrid, kGridCount> grids_;
  // "ID" lookups of the four grids; a lookup fills its index anew after a change.
  mutable std::array<std::unique_ptr<RowIdIndex>, kGridCount> idIndexes_;
  std::array<recMP3Size, kGridCount + 1> sizes_;
  bool pnlHelpVisible_ = true;
  std::string fillError_;
  ColumnWidthScale widthScale_;
};
