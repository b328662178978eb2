// Benchmarks of the library store on the 100,000 files of LibraryFixture, warm file cache, to
// set beside BM_ScanLibraryOf100000Mp3s (today's scan) of the same run: the first build of the
// store, a refresh with nothing changed, one after 1,000 files changed, loading the stored rows,
// and showing them in grdLibrary. Counters: the store file's size and the memory the shown
// library takes. The gap benchmarks drain a refresh as the window's event loop does and count the
// longest turn: how long the window could not answer.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LibraryFixture.h"
#include "ScratchFolder.h"
#include "TurnTime.h"
#include "browser/LibraryKeeper.h"
#include "browser/StoredLibraryRows.h"
#include "library/LibraryCatalog.h"
#include "metadata/MPEGaudio.h"
#include "platform/MountTable.h"
#include "platform/WorkQueue.h"
#include "tracks/TrackTable.h"

namespace {

ScanPlaces FixturePlaces() {
  return FolderScanList({LibraryFixture::Get().root()}, platform::localMountTable());
}

double StoreMegabytes(const std::string& path) {
  return static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
}

// A store built once for the benchmarks that start from one.
const std::string& BuiltStore() {
  static ScratchFolder folder("songloom-storebench");
  static const std::string path = [] {
    const std::string store = folder.path() + "/library.sqlite";
    LibraryCatalog(store).refreshAndWait(FixturePlaces(), platform::localFileSystem());
    return store;
  }();
  return path;
}

void CheckRows(benchmark::State& state, std::size_t rows) {
  if (rows != static_cast<std::size_t>(LibraryFixture::kFiles))
    state.SkipWithError("files missing from the store");
}

void BM_BuildStoreOf100000Mp3s(benchmark::State& state) {
  FixturePlaces();
  double megabytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ScratchFolder folder("songloom-storebench-build");
    const std::string store = folder.path() + "/library.sqlite";
    state.ResumeTiming();
    LibraryCatalog catalog(store);
    catalog.refreshAndWait(FixturePlaces(), platform::localFileSystem());
    state.PauseTiming();
    CheckRows(state, catalog.rows().size());
    megabytes = StoreMegabytes(store);
    state.ResumeTiming();
  }
  state.counters["store_MB"] = megabytes;
}
BENCHMARK(BM_BuildStoreOf100000Mp3s)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_RefreshWithNothingChanged(benchmark::State& state) {
  LibraryCatalog catalog(BuiltStore());
  for (auto _ : state) catalog.refreshAndWait(FixturePlaces(), platform::localFileSystem());
  CheckRows(state, catalog.rows().size());
}
BENCHMARK(BM_RefreshWithNothingChanged)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// Every 100th file gets a new modification time, so it is read again.
void TouchEvery100th(const std::vector<StoredTrack>& rows, long second) {
  const timespec times[2] = {{0, UTIME_OMIT}, {second, 0}};
  for (std::size_t i = 0; i < rows.size(); i += 100)
    ::utimensat(AT_FDCWD, rows[i].path.c_str(), times, 0);
}

void BM_RefreshAfter1000FilesChanged(benchmark::State& state) {
  LibraryCatalog catalog(BuiltStore());
  long second = 1'600'000'000;
  for (auto _ : state) {
    state.PauseTiming();
    TouchEvery100th(catalog.rows(), ++second);
    state.ResumeTiming();
    catalog.refreshAndWait(FixturePlaces(), platform::localFileSystem());
  }
  CheckRows(state, catalog.rows().size());
}
BENCHMARK(BM_RefreshAfter1000FilesChanged)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void BM_Load100000StoredRows(benchmark::State& state) {
  const std::string& store = BuiltStore();
  std::size_t rows = 0;
  for (auto _ : state) {
    // A second instance: the benchmark's own writer may still hold the lock.
    LibraryStore::Opened opened = LibraryStore::open(store);
    rows = opened.rows.size();
  }
  CheckRows(state, rows);
  state.counters["store_MB"] = StoreMegabytes(store);
}
BENCHMARK(BM_Load100000StoredRows)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

std::size_t HeapInUse() {
  malloc_trim(0);
  return mallinfo2().uordblks;
}

// From the switch to the rows in the grid: the store opened, loaded and shown.
void BM_ShowStoredLibrary(benchmark::State& state) {
  const std::string& store = BuiltStore();
  TMPEGaudio analyser;
  TrackTables tables(analyser);
  tables.SetUpColumns();
  const std::size_t before = HeapInUse();
  std::unique_ptr<LibraryCatalog> catalog;
  for (auto _ : state) {
    // The window switches with an empty grid and its one catalog: what the last round left is
    // let go of outside the time.
    state.PauseTiming();
    catalog.reset();
    tables.ClearGrid(tables.grid(GridId::Library));
    state.ResumeTiming();
    catalog = std::make_unique<LibraryCatalog>(store);
    ShowStoredLibraryRows(tables, catalog->rows());
  }
  CheckRows(state, static_cast<std::size_t>(tables.grid(GridId::Library).dataRowCount()));
  state.counters["shown_library_MB"] =
      static_cast<double>(HeapInUse() - before) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ShowStoredLibrary)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The turns of the window's event loop during a refresh of the kept library shown in grdLibrary:
// the start (which takes the stored stamps) and each drain of what the refresh posted, within a
// turn's budget as the window drains. The longest is the longest time the window does not answer.
class RefreshTurns {
 public:
  explicit RefreshTurns(const std::string& store) : keeper_(tables_, platform::localFileSystem()) {
    tables_.SetUpColumns();
    keeper_.useStore(store);
    keeper_.useWorkQueue(&queue_);
    keeper_.ShowKeptRows();
  }
  TurnTime run() {
    TurnTime longest = TimedTurn([&] { keeper_.StartRefresh(FixturePlaces()); });
    while (keeper_.refreshing()) {
      if (queue_.waitForPosted(std::chrono::milliseconds(50)))
        longest.atLeast(TimedTurn([&] { queue_.drainPosted(platform::WorkQueue::kTurnBudget); }));
    }
    return longest;
  }
  std::size_t rows() const { return keeper_.catalog().rows().size(); }

 private:
  TMPEGaudio analyser_;
  TrackTables tables_{analyser_};
  platform::WorkQueue queue_;
  LibraryKeeper keeper_;
};

// The refresh once per iteration, after prepare (not timed) gave the turns to measure.
template <typename Prepare>
void MeasureTurns(benchmark::State& state, Prepare prepare) {
  TurnTime longest;
  std::size_t rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<RefreshTurns> turns = prepare();
    state.ResumeTiming();
    longest.atLeast(turns->run());
    rows = turns->rows();
  }
  CheckRows(state, rows);
  state.counters["longest_turn_ms"] = longest.wallMs;
  state.counters["longest_turn_cpu_ms"] = longest.cpuMs;
}

void BM_RefreshTurnsWithNothingChanged(benchmark::State& state) {
  MeasureTurns(state, [] { return std::make_unique<RefreshTurns>(BuiltStore()); });
}
BENCHMARK(BM_RefreshTurnsWithNothingChanged)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

void BM_RefreshTurnsAfter1000FilesChanged(benchmark::State& state) {
  long second = 1'700'000'000;
  MeasureTurns(state, [&] {
    auto turns = std::make_unique<RefreshTurns>(BuiltStore());
    TouchEvery100th(LibraryStore::open(BuiltStore()).rows, ++second);
    return turns;
  });
}
BENCHMARK(BM_RefreshTurnsAfter1000FilesChanged)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

// An empty store: every file is new, and the grid grows batch by batch.
void BM_RefreshTurnsOfAFirstBuild(benchmark::State& state) {
  FixturePlaces();
  ScratchFolder folder("songloom-storebench-turns");
  int round = 0;
  MeasureTurns(state, [&] {
    return std::make_unique<RefreshTurns>(folder.mkdir(std::to_string(++round)) +
                                          "/library.sqlite");
  });
}
BENCHMARK(BM_RefreshTurnsOfAFirstBuild)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

}  // namespace
