// A compilation for a USB stick, 200 files of 5 MB, copied by the core's copy loop on the local
// disk three ways: without verify; with verify, each copy read back from the disk after the
// system was told to let go of its cached pages; and with verify reading back whatever the
// system keeps in memory. Each run goes into a fresh folder after a sync, in rotating order, and
// its folder is removed afterwards. Reports the medians, and the ratios of the verified times to
// the unverified one, of the medians and of the fastest runs (target: verify within 2x).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "NullCopyView.h"
#include "ScratchFolder.h"
#include "cli/ConsoleDialogs.h"
#include "compile/CompilationNames.h"
#include "compile/CopyFiles.h"
#include "support/ForwardingFileSystem.h"

namespace {

namespace stdfs = std::filesystem;

constexpr int kFiles = 200;
constexpr std::size_t kFileBytes = 5 * 1024 * 1024;

// Reads back what the system holds in memory, as a read-back without dropping the cache would.
class CachedReadBack : public ForwardingFileSystem {
 public:
  using ForwardingFileSystem::ForwardingFileSystem;
  std::unique_ptr<platform::ReadFile> openReadFromDisk(const std::string& path) override {
    return inner().openRead(path);
  }
};

// The copies of the source files, written once and read once so they sit in the page cache.
const std::vector<CompilationCopy>& Copies(const std::string& folder) {
  static std::vector<CompilationCopy> copies = [&] {
    std::vector<CompilationCopy> list;
    std::string bytes(kFileBytes, '\0');
    platform::FileSystem& fs = platform::localFileSystem();
    for (int i = 0; i < kFiles; ++i) {
      for (std::size_t b = 0; b < bytes.size(); b += 4096)
        bytes[b] = static_cast<char>(i + static_cast<int>(b / 4096));
      CompilationTrack track;
      track.source = folder + "/track " + std::to_string(i) + ".mp3";
      auto file = fs.createFile(track.source);
      if (!file || !file->write(bytes.data(), bytes.size()) || !file->close()) break;
      std::string warm;
      platform::readWholeFile(fs, track.source, warm);
      list.push_back({track, TargetName(i + 1, kFiles, track.source), i + 1});
    }
    ::sync();
    return list;
  }();
  return copies;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Best(const std::vector<double>& values) {
  return *std::min_element(values.begin(), values.end());
}

void BM_CopyWithAndWithoutVerify(benchmark::State& state) {
  static ScratchFolder dir("songloom-verifybench");
  const std::vector<CompilationCopy>& copies = Copies(dir.mkdir("sources"));
  if (copies.size() != static_cast<std::size_t>(kFiles)) state.SkipWithError("no sources");
  std::ostringstream quiet;
  ConsoleDialogs dialogs("", quiet);
  NullCopyView view;
  CachedReadBack cached(platform::localFileSystem());
  struct Mode {
    bool verify;
    platform::FileSystem& fs;
    std::vector<double> times;
  };
  std::vector<Mode> modes = {{false, platform::localFileSystem(), {}},
                             {true, platform::localFileSystem(), {}},
                             {true, cached, {}}};
  int round = 0;
  for (auto _ : state) {
    for (std::size_t k = 0; k < modes.size(); ++k) {
      // Rotating which goes first, so none always meets the others' leftovers.
      Mode& mode = modes[(k + static_cast<std::size_t>(round)) % modes.size()];
      const std::string dest =
          dir.path() + "/run" + std::to_string(round) + "-" + std::to_string(k);
      stdfs::create_directory(dest);
      ::sync();
      const auto start = std::chrono::steady_clock::now();
      const CopyOutcome outcome = CopyFiles(copies, dest, mode.verify, view, dialogs, mode.fs);
      mode.times.push_back(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      if (!outcome.notCopied.empty() || !outcome.differing.empty())
        state.SkipWithError("the copy failed");
      stdfs::remove_all(dest);
    }
    state.SetIterationTime(modes[1].times.back());
    ++round;
  }
  const double plain = Median(modes[0].times);
  const double verified = Median(modes[1].times);
  const double cachedVerified = Median(modes[2].times);
  state.counters["plain_median_ms"] = 1000 * plain;
  state.counters["verify_median_ms"] = 1000 * verified;
  state.counters["verify_cached_median_ms"] = 1000 * cachedVerified;
  state.counters["verify_ratio"] = verified / plain;
  state.counters["verify_cached_ratio"] = cachedVerified / plain;
  // Other work on the machine only ever adds time: the fastest runs compare too.
  state.counters["verify_best_ratio"] = Best(modes[1].times) / Best(modes[0].times);
  state.counters["verify_cached_best_ratio"] = Best(modes[2].times) / Best(modes[0].times);
  state.SetBytesProcessed(state.iterations() * kFiles * static_cast<std::int64_t>(kFileBytes));
}
BENCHMARK(BM_CopyWithAndWithoutVerify)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);

}  // namespace
