/*
 * Start collects the playlist's rows into two parallel lists, ids_ and paths_, so that the index
 * the batch reports for a result names both the file and its row. Show uses that index to find the
 * row again by ID and writes the visible cell and its hidden sort key. Finish then reports the
 * failures that Show collected. Cancel and progressLine only read or stop the batch.
 */
#include "window/PlaylistLoudness.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "dialogs/ListedLines.h"
#include "tracks/TrackColumns.h"

PlaylistLoudness::PlaylistLoudness(TrackTables& tables, platform::WorkQueue& queue,
                                   UserDialogs& dialogs)
    : tables_(tables), dialogs_(dialogs), batch_(queue, tables.fileSystem()) {}

void PlaylistLoudness::Start() {
  // Any measure under way is stopped before the lists its results index into are rebuilt.
  batch_.cancel();
  TrackGrid& grid = tables_.grid(GridId::Playlist);
  ids_.clear();
  paths_.clear();
  failed_.clear();
  for (int row = 1; row <= grid.dataRowCount(); ++row) {
    std::string path = tables_.RowPath(grid, row);
    if (path.empty()) continue;  // an empty playlist's blank row
    // ids_ and paths_ grow together, so index i of either one refers to the same row.
    ids_.push_back(tables_.RowID(grid, row));
    paths_.push_back(std::move(path));
  }
  const int column = tables_.ColumnByName(grid, kColumnLoudness);
  if (column >= 0) grid.columns().setHidden(column, false);
  batch_.useMemory(memory ? memory() : nullptr);
  batch_.start(paths_, [this](std::size_t index, const Loudness& result) { Show(index, result); },
               [this] { Finish(); });
  if (OnChange) OnChange();
}

void PlaylistLoudness::Cancel() {
  if (!batch_.running()) return;
  batch_.cancel();
  if (OnChange) OnChange();
}

std::string PlaylistLoudness::progressLine() const {
  if (!batch_.running()) return "";
  return "Measuring loudness: " + std::to_string(batch_.handedOver()) + " of " +
         std::to_string(batch_.size()) + " (Esc cancels)";
}

void PlaylistLoudness::Show(std::size_t index, const Loudness& result) {
  if (!result.measured) failed_.push_back(paths_[index]);
  TrackGrid& grid = tables_.grid(GridId::Playlist);
  // The row is looked up again by ID because it may have moved since Start; when no positive row
  // comes back, the cells are skipped but OnChange still runs.
  const int row = tables_.RowByID(grid, ids_[index]);
  if (row > 0) {
    tables_.SetCellByName(grid, row, LoudnessCellText(result), kColumnLoudness);
    tables_.SetCellByName(grid, row, LoudnessSortKey(result), kColumnLoudness2);
  }
  if (OnChange) OnChange();
}

void PlaylistLoudness::Finish() {
  if (!failed_.empty())
    dialogs_.inform(kMeasureLoudnessFailedMessage + ListedLines(failed_));
  if (OnChange) OnChange();
}

std::string LoudnessCellText(const Loudness& result) {
  if (!result.measured) return "-";
  if (std::isinf(result.lufs)) return "-inf";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", result.lufs);
  return text;
}

std::string LoudnessSortKey(const Loudness& result) {
  if (!result.measured) return "";
  // Silence below every loudness; a whole number of tenths above it.
  if (std::isinf(result.lufs)) return std::to_string(std::numeric_limits<std::int64_t>::min());
  // For example, -14.16 LUFS gives llround(-141.6) = -142.
  return std::to_string(std::llround(result.lufs * 10.0));
}
