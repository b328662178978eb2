/*
 * Runs jobs on a bounded pool of worker threads and hands what they post back to a consuming
 * thread. A worker takes jobs from waiting_ in order and runs each with a Context, through which
 * the job posts deliveries into a bounded queue, blocking while it is full. The consumer runs
 * deliveries with drainPosted, prompted by the wake-up callback. cancel and the destructor set a
 * job's cancelled flag, which fails its later posts.
 */
#include "platform/WorkQueue.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <utility>

namespace platform {

struct WorkQueue::JobState {
  JobId id = 0;
  Job job;
  Finished finished;
  // Set under the queue's mutex, so a post that saw it clear is queued before cancel() drops
  // the job's posts; read without the mutex by the job.
  std::atomic<bool> cancelled = false;
};

bool WorkQueue::Context::cancelled() const { return job_.cancelled; }

bool WorkQueue::Context::post(Delivery delivery) { return queue_.post(job_, std::move(delivery)); }

WorkQueue::WorkQueue(std::size_t workers, std::size_t capacity)
    : maxWorkers_(std::max<std::size_t>(workers, 1)),
      capacity_(std::max<std::size_t>(capacity, 1)) {}

WorkQueue::~WorkQueue() {
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
    for (auto& [id, job] : live_) job->cancelled = true;
    // Workers are joined outside the mutex, which they need in order to finish; jobs still waiting
    // are never run and their finished callbacks are not called.
    workers.swap(workers_);
  }
  jobWaiting_.notify_all();
  roomFreed_.notify_all();
  for (std::thread& worker : workers) worker.join();
}

WorkQueue::JobId WorkQueue::start(Job job, Finished finished) {
  auto state = std::make_shared<JobState>();
  state->job = std::move(job);
  state->finished = std::move(finished);
  {
    std::lock_guard lock(mutex_);
    state->id = nextJob_++;
    waiting_.push_back(state);
    live_.emplace(state->id, state);
    try {
      startWorkerIfNeeded();
    } catch (...) {
      waiting_.pop_back();
      live_.erase(state->id);
      throw;
    }
  }
  jobWaiting_.notify_one();
  return state->id;
}

// Under the mutex.
void WorkQueue::startWorkerIfNeeded() {
  // A thread is started only when waiting jobs outnumber idle workers: with 1 idle and 2 waiting,
  // a second worker is added if below maxWorkers_.
  if (idleWorkers_ >= waiting_.size() || workers_.size() >= maxWorkers_) return;
  try {
    workers_.emplace_back([this] { work(); });
  } catch (const std::system_error&) {
    // The workers there are take the job in turn; without any, nothing would ever run it.
    if (workers_.empty()) throw;
  }
}

void WorkQueue::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idleWorkers_;
    jobWaiting_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
    --idleWorkers_;
    if (closing_) return;
    std::shared_ptr<JobState> job = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    run(*job);
    job.reset();
    lock.lock();
  }
}

void WorkQueue::run(JobState& job) {
  Outcome outcome;
  if (!job.cancelled) {
    Context context(*this, job);
    try {
      job.job(context);
    } catch (const std::exception& error) {
      outcome = {true, error.what()};
    } catch (...) {
      outcome = {true, "unknown error"};
    }
  }
  job.job = nullptr;  // what it holds goes now, on its own thread
  if (job.finished) {
    // post fails once the job is cancelled, so a cancelled job's finished is never called; it may
    // block until the consumer frees room.
    post(job, [finished = std::move(job.finished), outcome] { finished(outcome); });
  }
  std::lock_guard lock(mutex_);
  live_.erase(job.id);
}

bool WorkQueue::post(JobState& job, Delivery delivery) {
  bool wakeNow = false;
  {
    std::unique_lock lock(mutex_);
    roomFreed_.wait(lock, [&] { return job.cancelled || deliveries_.size() < capacity_; });
    if (job.cancelled) return false;
    deliveries_.push_back({nextSequence_++, job.id, std::move(delivery)});
    // Only the first post after the drain that reset wakePending_ calls the wake-up; later ones
    // rely on that drain still to come.
    wakeNow = !std::exchange(wakePending_, true);
  }
  posted_.notify_all();
  if (wakeNow) wake();
  return true;
}

void WorkQueue::cancel(JobId id) {
  // Dropped deliveries and jobs go after the mutex is released: what they hold may be anything.
  std::vector<Posted> dropped;
  std::shared_ptr<JobState> job;
  {
    std::lock_guard lock(mutex_);
    if (auto found = live_.find(id); found != live_.end()) {
      job = found->second;
      job->cancelled = true;
      // A job not yet started is dropped at once and never runs; a running job stays live until
      // run ends, seeing the flag through Context::cancelled.
      if (auto at = std::find(waiting_.begin(), waiting_.end(), job); at != waiting_.end()) {
        waiting_.erase(at);
        live_.erase(found);
      }
    }
    dropped = takePostedOf(id);
  }
  // Wakes posts blocked on a full queue: this job's now fail, and others may find room.
  roomFreed_.notify_all();
}

// Under the mutex.
std::vector<WorkQueue::Posted> WorkQueue::takePostedOf(JobId id) {
  std::vector<Posted> taken;
  std::deque<Posted> kept;
  for (Posted& posted : deliveries_) {
    if (posted.job == id) {
      taken.push_back(std::move(posted));
    } else {
      kept.push_back(std::move(posted));
    }
  }
  deliveries_.swap(kept);
  return taken;
}

std::size_t WorkQueue::drainPosted() { return drain(std::nullopt); }

std::size_t WorkQueue::drainPosted(std::chrono::milliseconds budget) { return drain(budget); }

std::size_t WorkQueue::drain(std::optional<std::chrono::steady_clock::duration> budget) {
  const auto start = std::chrono::steady_clock::now();
  std::uint64_t end = 0;
  {
    std::lock_guard lock(mutex_);
    // Deliveries posted from now on, including those posted by deliveries run here, wait for the
    // next drain, so a drain always ends.
    end = nextSequence_;
    wakePending_ = false;
  }
  std::size_t ran = 0;
  bool stoppedEarly = false;
  for (;;) {
    Delivery delivery;
    {
      std::lock_guard lock(mutex_);
      if (deliveries_.empty() || deliveries_.front().sequence >= end) break;
      // The budget is checked only after one delivery has run, so each drain makes progress.
      if (budget && ran > 0 && std::chrono::steady_clock::now() - start >= *budget) {
        // Later posts need not wake anyone: the wake-up below asks for the next drain.
        wakePending_ = true;
        stoppedEarly = true;
        break;
      }
      delivery = std::move(deliveries_.front().delivery);
      deliveries_.pop_front();
    }
    roomFreed_.notify_all();
    if (delivery) delivery();
    ++ran;
  }
  if (stoppedEarly) wake();
  return ran;
}

bool WorkQueue::waitForPosted(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return posted_.wait_for(lock, timeout, [this] { return !deliveries_.empty(); });
}

void WorkQueue::setWakeUp(WakeUp wakeUp) {
  {
    std::lock_guard lock(wakeMutex_);
    // After the swap the local holds the old wake-up, which is destroyed at return outside the
    // lock.
    std::swap(wakeUp_, wakeUp);
  }
  // Posts made while there was no wake-up would otherwise wait for one that was never sent.
  bool waiting = false;
  {
    std::lock_guard lock(mutex_);
    waiting = !deliveries_.empty();
    if (waiting) wakePending_ = true;
  }
  if (waiting) wake();
}

void WorkQueue::wake() {
  std::lock_guard lock(wakeMutex_);
  // The wake-up runs under wakeMutex_, so setWakeUp waits for a call in progress, and the wake-up
  // must not call setWakeUp itself.
  if (wakeUp_) wakeUp_();
}

}  // namespace platform
