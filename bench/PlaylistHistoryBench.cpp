// Benchmark of the playlist's undo: a Randomize of 10,000 rows taken back, and the memory the
// step takes beyond its rows (counter step_bytes).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchDialogs.h"
#include "metadata/MPEGaudio.h"
#include "tracks/MRNG.h"
#include "tracks/PlaylistEditor.h"
#include "tracks/TrackTable.h"

namespace {

constexpr int kRows = 10000;

// kRows rows with a path, a track name and an "ID" each, as a filled playlist has.
void FillPlaylist(TrackTables& tables) {
  TrackGrid& grid = tables.grid(GridId::Playlist);
  grid.insertRows(2, kRows - 1);
  for (int row = 1; row <= kRows; ++row) {
    const std::string n = std::to_string(row);
    tables.SetCellByName(grid, row, "/music/artist " + n + "/track " + n + ".mp3", "Path");
    tables.SetCellByName(grid, row, "Artist " + n + " - Title " + n, "Track Name");
    tables.SetCellByName(grid, row, n, "ID");
    grid.setRowTotals(row, {.counted = true, .size = 4000000, .duration = 240.0});
  }
  grid.setEmpty(false);
}

void BM_UndoRandomize10000Rows(benchmark::State& state) {
  TMPEGaudio analyser;
  TrackTables tables{analyser};
  tables.SetUpColumns();
  FillPlaylist(tables);
  BenchDialogs dialogs;
  Mrng random;
  PlaylistEditor editor(tables, dialogs, random, [] { return 12345u; });
  editor.UpdatePlaylistTotals(true);
  editor.actRandomizeOrderExecute();
  const double stepBytes = static_cast<double>(editor.history().lastStepBytes());
  for (auto _ : state) {
    editor.actUndoExecute();
    state.PauseTiming();
    editor.actRedoExecute();
    state.ResumeTiming();
  }
  state.counters["step_bytes"] = stepBytes;
}
BENCHMARK(BM_UndoRandomize10000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
