#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/WorkQueue.h"

// Work whose results are values of one type: the work only posts them, and the owner says at
// the start what becomes of each one on its thread. So the work knows nothing of the window
// and is tested alone.
namespace platform {

// The side of such a job on its worker thread.
template <typename Result>
class ResultPoster {
 public:
  // Runs on the owner's thread. It may be destroyed on a worker thread.
  using Deliver = std::function<void(Result)>;

  ResultPoster(WorkQueue::Context& context, std::shared_ptr<const Deliver> deliver)
      : context_(context), deliver_(std::move(deliver)) {}

  bool cancelled() const { return context_.cancelled(); }
  // Hands `result` to the owner's deliver at its next drain; false, dropping it, once the job
  // is cancelled. Results are copyable, since deliveries are.
  bool post(Result result) {
    return context_.post([deliver = deliver_, result = std::move(result)]() mutable {
      (*deliver)(std::move(result));
    });
  }

 private:
  WorkQueue::Context& context_;
  std::shared_ptr<const Deliver> deliver_;
};

// Starts `work` on `queue`; each result it posts reaches `deliver` in the order posted.
template <typename Result>
WorkQueue::JobId StartBackgroundWork(WorkQueue& queue,
                                     std::function<void(ResultPoster<Result>&)> work,
                                     typename ResultPoster<Result>::Deliver deliver,
                                     WorkQueue::Finished finished = {}) {
  auto shared = std::make_shared<const typename ResultPoster<Result>::Deliver>(std::move(deliver));
  return queue.start(
      [work = std::move(work), shared = std::move(shared)](WorkQueue::Context& context) {
        ResultPoster<Result> poster(context, shared);
        work(poster);
      },
      std::move(finished));
}

}  // namespace platform
