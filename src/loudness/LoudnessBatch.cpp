#include "loudness/LoudnessBatch.h"

#include <utility>

LoudnessBatch::LoudnessBatch(platform::WorkQueue& queue, platform::FileSystem& fs)
    : queue_(queue), fs_(fs) {}

LoudnessBatch::~LoudnessBatch() { cancel(); }

void LoudnessBatch::start(std::vector<std::string> paths, ResultFn onResult, DoneFn onDone) {
  cancel();
  onResult_ = std::move(onResult);
  onDone_ = std::move(onDone);
  waiting_.assign(paths.size(), std::nullopt);
  next_ = 0;
  running_ = true;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    jobs_.push_back(queue_.start([this, i, path = std::move(paths[i])](
                                     platform::WorkQueue::Context& context) {
      Loudness result =
          MeasureLoudnessOfFile(fs_, path, [&context] { return context.cancelled(); });
      context.post([this, i, result = std::move(result)]() mutable {
        arrived(i, std::move(result));
      });
    }));
  }
  if (paths.empty()) arrived(0, {});
}

void LoudnessBatch::cancel() {
  for (const platform::WorkQueue::JobId job : jobs_) queue_.cancel(job);
  jobs_.clear();
  waiting_.clear();
  running_ = false;
}

void LoudnessBatch::arrived(std::size_t index, Loudness result) {
  if (index < waiting_.size()) waiting_[index] = std::move(result);
  while (next_ < waiting_.size() && waiting_[next_]) {
    const std::size_t at = next_++;
    const Loudness result = std::move(*waiting_[at]);
    waiting_[at].reset();
    if (onResult_) onResult_(at, result);
    if (!running_) return;  // cancelled by the owner: results that wait here go too
  }
  if (next_ < waiting_.size()) return;
  jobs_.clear();
  running_ = false;
  if (onDone_) onDone_();
}
