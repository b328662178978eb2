#include "compile/PlaylistTracks.h"

#include <charconv>
#include <utility>

#include "compile/CompilationNames.h"
#include "compile/DurationMs.h"
#include "platform/PathParts.h"
#include "tracks/TrackColumns.h"

namespace {

// A row that is not an MP3 counts in no totals; its size is in the hidden "Size2" cell.
std::int64_t SizeCell(std::string_view text) {
  std::int64_t size = 0;
  std::from_chars(text.data(), text.data() + text.size(), size);
  return size;
}

}  // namespace

std::vector<CompilationTrack> PlaylistTracks(const TrackTables& tables) {
  const TrackGrid& grid = tables.grid(GridId::Playlist);
  std::vector<CompilationTrack> tracks;
  if (grid.isEmpty()) return tracks;
  const int pathColumn = tables.ColumnByName(grid, kColumnPath);
  const int nameColumn = tables.ColumnByName(grid, kColumnTrackName);
  const int sizeColumn = tables.ColumnByName(grid, kColumnSize2);
  tracks.reserve(static_cast<std::size_t>(grid.dataRowCount()));
  for (int row = 1; row < grid.rowCount(); ++row) {
    const RowTotals totals = grid.rowTotals(row);
    CompilationTrack track{
        .source = std::string(grid.cellView(row, pathColumn)),
        .name = std::string(grid.cellView(row, nameColumn)),
        .size = totals.counted ? totals.size : SizeCell(grid.cellView(row, sizeColumn)),
        .durationMs = DurationMs(totals.duration),
        .samples = totals.samples,
        .sampleRate = totals.sampleRate};
    // A name typed away: the lists beside the copies name the track after its file.
    if (track.name.empty()) track.name = RemoveExtension(SourceFileName(track.source));
    tracks.push_back(std::move(track));
  }
  return tracks;
}
