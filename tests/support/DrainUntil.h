#pragma once

#include <chrono>

#include "platform/WorkQueue.h"

// Core tests have no event loop: they drain the queue by hand, waiting for posts in between,
// until what they expect has arrived. A loaded machine may take long; no fixed sleep.

// Drains `queue` on this thread until done() holds; false when it still does not after 30 s.
template <typename Done>
[[nodiscard]] bool DrainUntil(platform::WorkQueue& queue, Done done) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(30);
  for (;;) {
    queue.drainPosted();
    if (done()) return true;
    if (Clock::now() >= deadline) return false;
    queue.waitForPosted(std::chrono::milliseconds(20));
  }
}
