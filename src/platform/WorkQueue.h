#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

// Long work off the window's thread. Jobs run on worker threads and post deliveries; the
// deliveries run on the thread that owns the queue (the window's) when it drains them, so the
// grids and labels are only ever touched there.
//
// Order: every post takes its place in one queue at the moment it is made, and deliveries run
// in that order. So the results of one job arrive in the order it posted them, and its end
// after its last result. The posts of jobs that run at the same time on several workers
// interleave as they happened; with one worker, jobs run one after the other in the order they
// were started, so all that one job posts arrives before anything of the next.
namespace platform {

class WorkQueue {
  struct JobState;

 public:
  using JobId = std::uint64_t;
  // Runs on the owner's thread, at a drain.
  using Delivery = std::function<void()>;

  // How a job ended, delivered after everything it posted. A job that threw failed, with the
  // exception's text; the worker lives on.
  struct Outcome {
    bool failed = false;
    std::string error;
  };
  using Finished = std::function<void(const Outcome&)>;

  // A job's side of the queue, used on its worker thread.
  class Context {
   public:
    // The owner cancelled the job or is closing the queue: the job should return soon.
    bool cancelled() const;
    // Queues `delivery` for the owner's thread, waiting while the queue is full. False, with
    // nothing queued, once the job is cancelled.
    bool post(Delivery delivery);

   private:
    friend class WorkQueue;
    Context(WorkQueue& queue, JobState& job) : queue_(queue), job_(job) {}
    WorkQueue& queue_;
    JobState& job_;
  };
  using Job = std::function<void(Context&)>;

  // Called on a worker thread when something was posted since the last drain began (and by
  // setWakeUp() for posts that came before it): the shell turns it into a drain on the owner's
  // thread. It must not call setWakeUp().
  using WakeUp = std::function<void()>;

  static constexpr std::size_t kDefaultCapacity = 4096;

  // At most `workers` jobs run at once (threads start with the first jobs); at most `capacity`
  // deliveries wait for a drain before posting jobs wait.
  explicit WorkQueue(std::size_t workers = 1, std::size_t capacity = kDefaultCapacity);
  // Cancels every job, waits for the running ones to return and drops what was not delivered.
  // A job blocked in post() returns from it; a job must look at cancelled() often.
  ~WorkQueue();
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;

  // Queues `job` to run on a worker; `finished` is delivered once it returned or threw. Throws
  // std::system_error only when not one worker thread can be made.
  JobId start(Job job, Finished finished = {});
  // Once this returns, nothing the job posted or will post is delivered, nor its end. A job
  // still waiting never runs; a running one sees cancelled(). Unknown or ended jobs: only
  // their undelivered posts are dropped.
  void cancel(JobId id);

  // Runs the deliveries posted before this call, in order, on the calling thread; later posts
  // wait for the next drain (they wake it up again). A delivery may start or cancel jobs, or
  // drain, but not destroy the queue. Returns how many ran.
  std::size_t drainPosted();
  // The same, but once `budget` has passed after a delivery the rest waits, and the wake-up is
  // called again (from this thread) for it: a window that drains one turn at a time keeps
  // answering between its turns however much arrived at once. A zero budget runs one delivery.
  std::size_t drainPosted(std::chrono::milliseconds budget);
  // What a window's turn may spend on deliveries before its other events run.
  static constexpr std::chrono::milliseconds kTurnBudget{15};
  // Waits until something waits for a drain, or `timeout` passed: for owners without an event
  // loop. True when something waits.
  bool waitForPosted(std::chrono::milliseconds timeout);

  // Replaces the wake-up. Once this returns, the previous one is no longer running nor called.
  void setWakeUp(WakeUp wakeUp);

 private:
  struct Posted {
    std::uint64_t sequence;
    JobId job;
    Delivery delivery;
  };

  void work();
  // Runs the deliveries posted before it began, until the budget (if any) has passed.
  std::size_t drain(std::optional<std::chrono::steady_clock::duration> budget);
  void run(JobState& job);
  bool post(JobState& job, Delivery delivery);
  void startWorkerIfNeeded();
  std::vector<Posted> takePostedOf(JobId id);
  void wake();

  const std::size_t maxWorkers_;
  const std::size_t capacity_;

  std::mutex mutex_;
  std::condition_variable jobWaiting_;  // for idle workers
  std::condition_variable roomFreed_;   // for posts into a full queue
  std::condition_variable posted_;      // for waitForPosted
  std::deque<std::shared_ptr<JobState>> waiting_;
  std::unordered_map<JobId, std::shared_ptr<JobState>> live_;  // waiting or running
  std::deque<Posted> deliveries_;
  std::vector<std::thread> workers_;
  std::size_t idleWorkers_ = 0;
  JobId nextJob_ = 1;
  std::uint64_t nextSequence_ = 0;
  bool wakePending_ = false;
  bool closing_ = false;

  // Held while the wake-up runs, so replacing it waits for a call under way.
  std::mutex wakeMutex_;
  WakeUp wakeUp_;
};

}  // namespace platform
