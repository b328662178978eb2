#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "loudness/LoudnessMeasure.h"
#include "loudness/LoudnessMemory.h"
#include "platform/FileSystem.h"
#include "platform/WorkQueue.h"

// Measures a list of files on the queue's workers, one job a file, and hands the results to the
// owner in list order, whatever order the workers finish in. With a memory, a file whose result
// it holds for the file's present stamp is not decoded again, and new results are kept in it.
class LoudnessBatch {
 public:
  // Sees each file's result, in list order, on the owner's thread.
  using ResultFn = std::function<void(std::size_t index, const Loudness&)>;
  // Sees the end once every result was handed over (not after a cancel).
  using DoneFn = std::function<void()>;
  // Measures one file on a worker thread (MeasureLoudnessOfFile unless another is given).
  using MeasureFn = std::function<Loudness(platform::FileSystem&, const std::string& path,
                                           const std::function<bool()>& cancelled)>;

  LoudnessBatch(platform::WorkQueue& queue, platform::FileSystem& fs);
  ~LoudnessBatch();
  LoudnessBatch(const LoudnessBatch&) = delete;
  LoudnessBatch& operator=(const LoudnessBatch&) = delete;

  // Where results are looked up before measuring and kept after; none: every file is decoded.
  void useMemory(LoudnessMemory* memory) { memory_ = memory; }
  void useMeasurer(MeasureFn measure) { measure_ = std::move(measure); }

  // Starts measuring; a batch under way is cancelled first. Results the memory holds are
  // handed over before this returns (and the end, when it holds them all).
  void start(std::vector<std::string> paths, ResultFn onResult, DoneFn onDone = {});
  // Nothing more is handed over once this returns; running measures stop at their next block.
  void cancel();
  bool running() const { return running_; }
  std::size_t handedOver() const { return next_; }
  std::size_t size() const { return waiting_.size(); }

 private:
  // The result the memory holds for the file as it is now, if any.
  std::optional<Loudness> recalled(const std::string& path,
                                   const std::optional<platform::FileStamp>& stamp);
  void measure(std::size_t index, std::string path, std::optional<platform::FileStamp> stamp);
  void arrived(std::size_t index, Loudness result);
  void handOver();

  platform::WorkQueue& queue_;
  platform::FileSystem& fs_;
  LoudnessMemory* memory_ = nullptr;
  MeasureFn measure_;
  std::vector<platform::WorkQueue::JobId> jobs_;
  std::vector<std::optional<Loudness>> waiting_;  // arrived before an earlier one
  std::size_t next_ = 0;
  bool running_ = false;
  ResultFn onResult_;
  DoneFn onDone_;
};
