// The disc plan of a 10,000-track playlist, as the playlist's totals line needs it after every
// edit (plan and capacity line, per target; and the whole way from the window's playlist grid;
// and the window's refresh after an edit and without one), and the copies' names a compilation then
// makes (the car's: FAT rules, uniqueness without regard to case, subfolders). No file is touched.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "compile/DiscCopies.h"
#include "compile/DiscPlan.h"
#include "compile/DiscPlanTexts.h"
#include "compile/PlaylistTracks.h"
#include "metadata/MPEGaudio.h"
#include "tracks/TrackColumns.h"
#include "tracks/TrackTable.h"
#include "window/CompilationChoice.h"

namespace {

constexpr int kTracks = 10'000;

// Tracks of 2 to 12 minutes at 128 kbit/s, their names in several scripts, some needing the
// FAT rules.
const std::vector<CompilationTrack>& Playlist() {
  static const std::vector<CompilationTrack> tracks = [] {
    const char* names[] = {"Artist - Song %d.mp3", "Исполнитель - Песня %d.mp3",
                           "アーティスト - 歌 %d.mp3", "What? Who: Me %d.mp3"};
    std::vector<CompilationTrack> list;
    for (int i = 0; i < kTracks; ++i) {
      char name[96];
      std::snprintf(name, sizeof name, names[i % 4], i);
      const std::int64_t ms = (120 + (i * 37) % 600) * 1000LL;
      list.push_back({"/music/folder " + std::to_string(i / 100) + "/" + name, name, ms * 16, ms});
    }
    return list;
  }();
  return tracks;
}

void BM_CapacityLine(benchmark::State& state) {
  const TargetProfile& profile = ProfileOf(static_cast<CompilationTarget>(state.range(0)));
  const std::vector<CompilationTrack>& tracks = Playlist();
  for (auto _ : state) {
    const DiscPlan plan = PlanDiscs(tracks, profile);
    benchmark::DoNotOptimize(CapacityLine(tracks, plan, profile));
  }
  state.SetLabel(CapacityLine(tracks, PlanDiscs(tracks, profile), profile));
  state.SetItemsProcessed(state.iterations() * kTracks);
}
BENCHMARK(BM_CapacityLine)
    ->Arg(static_cast<int>(CompilationTarget::AudioCd))
    ->Arg(static_cast<int>(CompilationTarget::DataCd))
    ->Arg(static_cast<int>(CompilationTarget::Dvd))
    ->Arg(static_cast<int>(CompilationTarget::CarStereo))
    ->Unit(benchmark::kMicrosecond);

// The window's playlist of those tracks, rows filled as adding fills them.
class PlaylistWindow {
 public:
  PlaylistWindow() {
    tables.SetUpColumns();
    TrackGrid& grid = tables.grid(GridId::Playlist);
    grid.setRowCount(kTracks + 1);
    for (int row = 1; row <= kTracks; ++row) FillRow(row);
    grid.setEmpty(false);
  }
  // Row `row` as the track of that position.
  void FillRow(int row) {
    TrackGrid& grid = tables.grid(GridId::Playlist);
    const CompilationTrack& track = Playlist()[static_cast<std::size_t>(row - 1)];
    tables.SetCellByName(grid, row, track.source, kColumnPath);
    tables.SetCellByName(grid, row, std::to_string(track.size), kColumnSize2);
    recMP3Info info;
    info.size = track.size;
    info.duration = static_cast<double>(track.durationMs) / 1000.0;
    tables.FillRowFromInfo(grid, row, info, track.name);
  }
  TMPEGaudio analyser;
  TrackTables tables{analyser};
};

void BM_PlaylistCapacityLine(benchmark::State& state) {
  static PlaylistWindow window;
  const TargetProfile& profile = ProfileOf(CompilationTarget::AudioCd);
  for (auto _ : state) {
    const std::vector<CompilationTrack> tracks = PlaylistTracks(window.tables);
    benchmark::DoNotOptimize(CapacityLine(tracks, PlanDiscs(tracks, profile), profile));
  }
  state.SetItemsProcessed(state.iterations() * kTracks);
}
BENCHMARK(BM_PlaylistCapacityLine)->Unit(benchmark::kMicrosecond);

// An edit of the window's playlist with Audio CD chosen: the last row removed, and the window's
// refresh working the capacity line out again. The row comes back untimed.
void BM_WindowCapacityLineAfterEdit(benchmark::State& state) {
  PlaylistWindow window;
  CompilationChoice choice(window.tables);
  choice.setTarget(CompilationTarget::AudioCd);
  TrackGrid& grid = window.tables.grid(GridId::Playlist);
  for (auto _ : state) {
    grid.removeRow(kTracks);
    benchmark::DoNotOptimize(choice.capacityLine());
    state.PauseTiming();
    window.FillRow(grid.addRow());
    state.ResumeTiming();
  }
  state.SetLabel(choice.capacityLine());
}
BENCHMARK(BM_WindowCapacityLineAfterEdit)->Unit(benchmark::kMicrosecond);

// The window's refresh when the playlist did not change (a player tick): nothing to work out.
void BM_WindowCapacityLineWithoutChange(benchmark::State& state) {
  PlaylistWindow window;
  CompilationChoice choice(window.tables);
  choice.setTarget(CompilationTarget::AudioCd);
  choice.capacityLine();
  for (auto _ : state) benchmark::DoNotOptimize(choice.capacityLine());
}
BENCHMARK(BM_WindowCapacityLineWithoutChange);

void BM_PlanCopies(benchmark::State& state) {
  const TargetProfile& profile = ProfileOf(static_cast<CompilationTarget>(state.range(0)));
  const std::vector<CompilationTrack>& tracks = Playlist();
  const DiscPlan plan = PlanDiscs(tracks, profile);
  for (auto _ : state) benchmark::DoNotOptimize(PlanCopies(tracks, plan, profile, false));
  state.SetItemsProcessed(state.iterations() * kTracks);
}
BENCHMARK(BM_PlanCopies)
    ->Arg(static_cast<int>(CompilationTarget::AudioCd))
    ->Arg(static_cast<int>(CompilationTarget::CarStereo))
    ->Unit(benchmark::kMillisecond);

}  // namespace
