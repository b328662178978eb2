// Measuring loudness beside decoding alone, on one core and on all of them, beside loudgain -O
// (where installed), and a levelled copy beside a plain one, on the same ten files (made once by
// the lame encoder: stereo, 44.1 kHz, 192 kbit/s, 3 minutes each: half an hour of music). And
// the longest turn of the window's event loop while it measures them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "compile/FileCopy.h"
#include "compile/LevelledCopy.h"
#include "loudness/LoudnessBatch.h"
#include "loudness/LoudnessMeasure.h"
#include "loudness/Mp3Decoder.h"
#include "platform/FileSystem.h"
#include "platform/WorkQueue.h"
#include "ScratchFolder.h"
#include "CpuTime.h"
#include "TurnTime.h"
#include "support/EncodedSine.h"

namespace {

constexpr int kFiles = 10;
constexpr double kSeconds = 180.0;

struct Files {
  ScratchFolder folder{"songloom-loudnessbench"};
  std::vector<std::string> paths;
  std::vector<std::string> bytes;

  Files() {
    const std::string mp3 =
        EncodedSine(folder.path(), -20.0, Encoding{"stereo", 44100, 2, false, 192}, kSeconds);
    if (mp3.empty()) return;
    for (int i = 0; i < kFiles; ++i) {
      const std::string path = folder.path() + "/" + std::to_string(i) + ".mp3";
      if (!(std::ofstream(path, std::ios::binary) << mp3)) return;
      paths.push_back(path);
      bytes.push_back(mp3);
    }
  }
};

const Files& TheFiles() {
  static const Files files;
  return files;
}

bool Ready(benchmark::State& state) {
  if (!TheFiles().paths.empty()) return true;
  state.SkipWithError("the lame encoder is not installed");
  return false;
}

std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

void BM_DecodeTenFilesOnOneCore(benchmark::State& state) {
  if (!Ready(state)) return;
  for (auto _ : state) {
    std::size_t samples = 0;
    for (const std::string& file : TheFiles().bytes) {
      DecodeMp3(Bytes(file), [&](const PcmFormat&, std::span<const float> block) {
        samples += block.size();
        return true;
      });
    }
    benchmark::DoNotOptimize(samples);
  }
}
BENCHMARK(BM_DecodeTenFilesOnOneCore)->Unit(benchmark::kMillisecond);

void BM_MeasureTenFilesOnOneCore(benchmark::State& state) {
  if (!Ready(state)) return;
  for (auto _ : state) {
    for (const std::string& file : TheFiles().bytes)
      benchmark::DoNotOptimize(MeasureLoudness(Bytes(file)));
  }
}
BENCHMARK(BM_MeasureTenFilesOnOneCore)->Unit(benchmark::kMillisecond);

void BM_MeasureTenFilesOnEveryCore(benchmark::State& state) {
  if (!Ready(state)) return;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  state.counters["cores"] = cores;
  platform::WorkQueue queue(cores);
  LoudnessBatch batch(queue, platform::localFileSystem());
  double cpuMs = 0;
  for (auto _ : state) {
    bool done = false;
    const double cpuStart = ProcessCpuMs();
    batch.start(TheFiles().paths, [](std::size_t, const Loudness&) {}, [&] { done = true; });
    while (!done) {
      queue.waitForPosted(std::chrono::milliseconds(5));
      queue.drainPosted();
    }
    cpuMs += ProcessCpuMs() - cpuStart;
  }
  // The processor time of every thread (the CPU column counts this thread's alone).
  state.counters["cpu_ms_all_threads"] = cpuMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MeasureTenFilesOnEveryCore)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same files through loudgain -O (ffmpeg decoding, one thread), for the ratio.
void BM_LoudgainTenFiles(benchmark::State& state) {
  if (!Ready(state)) return;
  if (std::system("command -v loudgain >/dev/null 2>&1") != 0) {
    state.SkipWithError("loudgain is not installed");
    return;
  }
  std::string command = "loudgain -O";
  for (const std::string& path : TheFiles().paths) command += " '" + path + "'";
  command += " >/dev/null 2>&1";
  const double cpuStart = ChildrenCpuMs();
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("loudgain failed");
      return;
    }
  }
  state.counters["cpu_ms_loudgain"] =
      (ChildrenCpuMs() - cpuStart) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LoudgainTenFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window's event loop while it measures on every core: the start, each drain of the results
// within a turn's budget, and a cancel half way in a second round. The longest turn is the
// longest time the window does not answer.
void BM_MeasureTurns(benchmark::State& state) {
  if (!Ready(state)) return;
  platform::WorkQueue queue(std::max(1u, std::thread::hardware_concurrency()));
  LoudnessBatch batch(queue, platform::localFileSystem());
  TurnTime longest;
  std::size_t shown = 0;
  auto drainUntil = [&](auto done) {
    while (!done()) {
      if (queue.waitForPosted(std::chrono::milliseconds(50)))
        longest.atLeast(TimedTurn([&] { queue.drainPosted(platform::WorkQueue::kTurnBudget); }));
    }
  };
  for (auto _ : state) {
    bool done = false;
    longest.atLeast(TimedTurn([&] {
      batch.start(TheFiles().paths, [&](std::size_t, const Loudness&) { ++shown; },
                  [&] { done = true; });
    }));
    drainUntil([&] { return done; });
    const std::size_t before = shown;
    longest.atLeast(TimedTurn([&] {
      batch.start(TheFiles().paths, [&](std::size_t, const Loudness&) { ++shown; });
    }));
    drainUntil([&] { return shown > before; });
    longest.atLeast(TimedTurn([&] { batch.cancel(); }));
  }
  state.counters["longest_turn_ms"] = longest.wallMs;
  state.counters["longest_turn_cpu_ms"] = longest.cpuMs;
}
BENCHMARK(BM_MeasureTurns)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// steps 0 is the plain copy; 4 a levelled one.
void BM_CopyTenFiles(benchmark::State& state) {
  if (!Ready(state)) return;
  const int steps = static_cast<int>(state.range(0));
  platform::FileSystem& fs = platform::localFileSystem();
  FileCopyBuffers buffers = MakeFileCopyBuffers(false);
  const std::string target = TheFiles().folder.mkdir("copies");
  for (auto _ : state) {
    for (std::size_t i = 0; i < TheFiles().paths.size(); ++i) {
      const std::string copy = target + "/" + std::to_string(i) + ".mp3";
      if (steps == 0) {
        CopyOneFile(fs, TheFiles().paths[i], copy, buffers);
      } else {
        CopyLevelledFile(fs, TheFiles().paths[i], copy, steps);
      }
      state.PauseTiming();
      fs.remove(copy);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_CopyTenFiles)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
