/*
 * Runs loudness measurements for a list of files, one job per file the memory does not already
 * hold, and delivers the results strictly by index. start fills waiting_ with remembered results
 * and queues jobs for the rest. Each job posts its result back to the owner's thread. There
 * arrived stores it, and handOver releases every consecutive ready result from next_ on.
 */
#include "loudness/LoudnessBatch.h"

#include <utility>

LoudnessBatch::LoudnessBatch(platform::WorkQueue& queue, platform::FileSystem& fs)
    : queue_(queue),
      fs_(fs),
      measure_([](platform::FileSystem& files, const std::string& path,
                  const std::function<bool()>& cancelled) {
        return MeasureLoudnessOfFile(files, path, cancelled);
      }) {}

LoudnessBatch::~LoudnessBatch() { cancel(); }

void LoudnessBatch::start(std::vector<std::string> paths, ResultFn onResult, DoneFn onDone) {
  cancel();
  onResult_ = std::move(onResult);
  onDone_ = std::move(onDone);
  waiting_.assign(paths.size(), std::nullopt);
  next_ = 0;
  running_ = true;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    std::optional<platform::FileStamp> stamp;
    // The stamp is taken only when there is a memory, since it serves only recall and keep.
    if (memory_) stamp = fs_.fileStamp(paths[i]);
    waiting_[i] = recalled(paths[i], stamp);
    if (!waiting_[i]) measure(i, std::move(paths[i]), stamp);
  }
  handOver();
}

std::optional<Loudness> LoudnessBatch::recalled(const std::string& path,
                                                const std::optional<platform::FileStamp>& stamp) {
  if (!memory_ || !stamp) return std::nullopt;
  return memory_->recall(path, *stamp);
}

void LoudnessBatch::measure(std::size_t index, std::string path,
                            std::optional<platform::FileStamp> stamp) {
  jobs_.push_back(queue_.start([this, index, path = std::move(path),
                                stamp](platform::WorkQueue::Context& context) {
    Loudness result = measure_(fs_, path, [&context] { return context.cancelled(); });
    // Posting back runs keep and arrived on the owner's thread, as ResultFn promises.
    context.post([this, index, path, stamp, result = std::move(result)]() mutable {
      if (memory_ && stamp && WorthKeeping(result)) memory_->keep(path, *stamp, result);
      arrived(index, std::move(result));
    });
  }));
}

void LoudnessBatch::cancel() {
  for (const platform::WorkQueue::JobId job : jobs_) queue_.cancel(job);
  jobs_.clear();
  waiting_.clear();
  running_ = false;
}

void LoudnessBatch::arrived(std::size_t index, Loudness result) {
  // A result that arrives after a cancel cleared waiting_ is dropped by the index check.
  if (index < waiting_.size()) waiting_[index] = std::move(result);
  handOver();
}

void LoudnessBatch::handOver() {
  while (next_ < waiting_.size() && waiting_[next_]) {
    const std::size_t at = next_++;
    const Loudness result = std::move(*waiting_[at]);
    waiting_[at].reset();
    if (onResult_) onResult_(at, result);
    // onResult_ may call cancel, which clears running_; stopping here hands nothing more over.
    if (!running_) return;  // cancelled by the owner: results that wait here go too
  }
  // The batch is done only when every slot was handed over: with 3 paths, next_ must reach 3.
  if (!running_ || next_ < waiting_.size()) return;
  jobs_.clear();
  running_ = false;
  if (onDone_) onDone_();
}
