#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "loudness/LoudnessMeasure.h"
#include "platform/FileSystem.h"
#include "platform/WorkQueue.h"

// Measures a list of files on the queue's workers, one job a file, and hands the results to the
// owner in list order, whatever order the workers finish in.
class LoudnessBatch {
 public:
  // Sees each file's result, in list order, on the owner's thread.
  using ResultFn = std::function<void(std::size_t index, const Loudness&)>;
  // Sees the end once every result was handed over (not after a cancel).
  using DoneFn = std::function<void()>;

  LoudnessBatch(platform::WorkQueue& queue, platform::FileSystem& fs);
  ~LoudnessBatch();
  LoudnessBatch(const LoudnessBatch&) = delete;
  LoudnessBatch& operator=(const LoudnessBatch&) = delete;

  // Starts measuring; a batch under way is cancelled first.
  void start(std::vector<std::string> paths, ResultFn onResult, DoneFn onDone = {});
  // Nothing more is handed over once this returns; running measures stop at their next block.
  void cancel();
  bool running() const { return running_; }
  std::size_t handedOver() const { return next_; }

 private:
  void arrived(std::size_t index, Loudness result);

  platform::WorkQueue& queue_;
  platform::FileSystem& fs_;
  std::vector<platform::WorkQueue::JobId> jobs_;
  std::vector<std::optional<Loudness>> waiting_;  // arrived before an earlier one
  std::size_t next_ = 0;
  bool running_ = false;
  ResultFn onResult_;
  DoneFn onDone_;
};
