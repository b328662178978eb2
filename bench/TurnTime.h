#pragma once

#include <algorithm>
#include <chrono>

#include "CpuTime.h"

// How long one turn of the window's event loop took: wall time, and the time the calling thread
// ran.
struct TurnTime {
  double wallMs = 0;
  double cpuMs = 0;
  void atLeast(const TurnTime& other) {
    wallMs = std::max(wallMs, other.wallMs);
    cpuMs = std::max(cpuMs, other.cpuMs);
  }
};

// Runs `work` as one turn and says how long it took.
template <typename Work>
TurnTime TimedTurn(Work work) {
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = ThreadCpuMs();
  work();
  return {
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
      ThreadCpuMs() - cpuStart};
}
