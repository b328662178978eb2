#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "metadata/TrackInfo.h"
#include "tracks/TrackColumns.h"
#include "tracks/TrackGrid.h"

// The file or folder a row shows, as its cells show it.
struct RowFile {
  std::string fileName{};  // UTF-8
  std::string type{};
  std::string path{};
};

// What a row's cells are made from. A part left out leaves the cells made from it as they are.
struct TrackRecord {
  const RowFile* file = nullptr;
  const recMP3Info* info = nullptr;  // an MP3's tags and stream
  std::optional<std::int64_t> size{};  // the bytes of a file; none for a folder
  std::string trackName{};           // shown with the file or the MP3's tags
  int number = 0;                    // the row's place, from 1; none below
};

// A cell's text made from a record; none when the record lacks what the cell shows.
using CellText = std::optional<std::string> (*)(const TrackRecord&);

// What a click on a column's header or on its "Sort by" entry does.
enum class ColumnSort {
  None,       // nothing
  Text,       // the grid sorts its cells as it compares them
  Companion,  // sorts on the hidden companion; each repetition reverses the order
  Ranked,     // descending on the companion (on the column without one), then the first column
};

// A column's place in one side's layout; order < 0: not in that layout. Layouts list their
// columns by order, equal orders in table order.
struct ColumnPlace {
  int order = -1;
  int width = 0;
  bool visible = true;
  ColumnSort sort = ColumnSort::Text;
  bool inSortMenu = true;
};

// A column's place in an export; order < 0: never exported.
struct ExportPlace {
  int order = -1;
  int textWidth = 0;  // characters
  int htmlWidth = 0;  // pixels
};

// One column of the track grids: everything each place that shows, fills, sorts or exports a
// column needs to know about it.
struct ColumnSpec {
  std::string_view name{};
  CellAlignment alignment = CellAlignment::Left;
  CellText cell = nullptr;
  ColumnPlace browser{};   // grdBrowser, grdLibrary, grdSearch
  ColumnPlace playlist{};  // the playlist and any other track grid
  ExportPlace exported{};
  // The always-hidden column holding what the column sorts by; empty for none.
  std::string_view companion{};
  CompareKind companionCompare = CompareKind::Text;
  CellText companionCell = nullptr;
};

enum class ColumnSide { Browser, Playlist };

// The columns of the track grids, one row each.
class ColumnTable {
 public:
  explicit ColumnTable(std::vector<ColumnSpec> specs);

  std::span<const ColumnSpec> specs() const { return specs_; }
  const ColumnSpec* find(std::string_view name) const;  // nullptr when absent

  // The side's columns in their order, and how many.
  std::vector<const ColumnSpec*> layout(ColumnSide side) const;
  int layoutSize(ColumnSide side) const;
  // The always-hidden columns behind every layout: "ID", then the companions in table order.
  std::vector<std::string_view> systemColumns() const;
  int systemColumnCount() const;
  // The columns an export can write, in export order.
  std::vector<const ColumnSpec*> exportOrder() const;

  CellAlignment alignment(std::string_view header) const;  // Left for a column not here
  CompareKind compareKind(std::string_view header) const;  // Text but for a numeric companion
  ColumnSort sortRule(std::string_view header, ColumnSide side) const;

  // Every cell, by header, that the record fills (companions included).
  std::vector<std::pair<std::string_view, std::string>> cells(const TrackRecord& record) const;

 private:
  std::vector<ColumnSpec> specs_;
};

const ColumnPlace& PlaceOf(const ColumnSpec& spec, ColumnSide side);
