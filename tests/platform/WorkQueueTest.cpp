/*
 * Exercises WorkQueue. Jobs run on worker threads and post deliveries, which run only on the
 * thread that drains the queue, in each job's posting order, followed by the job's end callback
 * with its Outcome. Capacity bounds how much waits undelivered, so a post waits for a drain once
 * the queue is full. Cancel and destruction release such waits and drop what was not delivered. A
 * wake-up callback tells the owner there is something to drain, and a drain can take a time
 * budget.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/WorkQueue.h"
#include "support/DrainUntil.h"

// Each test declares its queue after everything its jobs and deliveries use, so the queue is
// gone, its workers joined, before those are.
namespace {

using namespace std::chrono_literals;
using platform::WorkQueue;
using Context = WorkQueue::Context;
using Outcome = WorkQueue::Outcome;

// Chosen outside 0 … count-1, so an end never looks like a post number.
constexpr int kEnd = -1;  // a job's end, in lists of delivered numbers

// What a job posted, as delivered: the job's number and the post's, or kEnd.
using Delivered = std::pair<int, int>;

// A job that posts the numbers 0 … count-1 into `delivered`, each tagged with `job`.
WorkQueue::Job PostNumbers(int job, int count, std::vector<Delivered>& delivered) {
  // job and count are captured by value and delivered by reference, so the vector must outlive the
  // queue.
  return [job, count, &delivered](Context& context) {
    for (int i = 0; i < count; ++i)
      context.post([job, i, &delivered] { delivered.emplace_back(job, i); });
  };
}

// 30 s is generous, so a queue that hangs fails the test instead of stalling it.
bool Ready(std::future<void>& future) { return future.wait_for(30s) == std::future_status::ready; }

TEST(WorkQueueTest, AJobsResultsArriveOnTheDrainingThreadInTheOrderPostedThenItsEnd) {
  std::vector<Delivered> delivered;
  std::vector<std::thread::id> deliveredOn;
  // With room for 8 and 1000 posts, the job must pause many times until the test thread drains.
  WorkQueue queue(1, 8);  // a small queue: the job waits for drains on the way
  queue.start(
      [&](Context& context) {
        for (int i = 0; i < 1000; ++i) {
          context.post([i, &delivered, &deliveredOn] {
            delivered.emplace_back(0, i);
            deliveredOn.push_back(std::this_thread::get_id());
          });
        }
      },
      [&](const Outcome& outcome) {
        // A job that returns normally ends as not failed.
        EXPECT_FALSE(outcome.failed);
        delivered.emplace_back(0, kEnd);
      });

  ASSERT_TRUE(
      DrainUntil(queue, [&] { return !delivered.empty() && delivered.back().second == kEnd; }));
  std::vector<Delivered> expected;
  for (int i = 0; i < 1000; ++i) expected.emplace_back(0, i);
  expected.emplace_back(0, kEnd);
  EXPECT_EQ(delivered, expected);
  // All 1000 deliveries ran on the test's own thread, the one that called DrainUntil.
  EXPECT_EQ(deliveredOn, std::vector<std::thread::id>(1000, std::this_thread::get_id()));
}

TEST(WorkQueueTest, ManyPostsFromSeveralWorkersKeepTheOrderOfEachJob) {
  constexpr int kJobs = 8;
  constexpr int kPosts = 2000;
  struct Case {
    std::size_t workers;
    std::size_t capacity;
  };
  // {4, 3} makes posts from four workers contend for three places and wait often.
  const Case cases[] = {{1, WorkQueue::kDefaultCapacity}, {4, WorkQueue::kDefaultCapacity}, {4, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.workers) + " workers, room for " + std::to_string(c.capacity));
    std::vector<Delivered> delivered;
    int ended = 0;
    WorkQueue queue(c.workers, c.capacity);
    for (int job = 0; job < kJobs; ++job) {
      queue.start(PostNumbers(job, kPosts, delivered), [job, &delivered, &ended](const Outcome&) {
        delivered.emplace_back(job, kEnd);
        ++ended;
      });
    }
    ASSERT_TRUE(DrainUntil(queue, [&] { return ended == kJobs; }));

    // 8 × (2000 + 1) = 16008 deliveries: every post, plus one end per job.
    ASSERT_EQ(delivered.size(), std::size_t{kJobs * (kPosts + 1)});
    std::vector<int> next(kJobs, 0);
    for (const auto& [job, number] : delivered) {
      // next[job] counts what that job has delivered: 0 … 1999 in order, then kEnd in place 2000.
      ASSERT_EQ(number, next[job] == kPosts ? kEnd : next[job]) << "job " << job;
      ++next[job];
    }
    // One worker runs the jobs one after the other, in the order started.
    if (c.workers == 1) {
      for (std::size_t at = 0; at < delivered.size(); ++at) {
        // With one worker, place at belongs to job at / 2001; for example, place 2001 is job 1's
        // first post.
        ASSERT_EQ(delivered[at].first, static_cast<int>(at / (kPosts + 1))) << "at " << at;
      }
    }
  }
}

TEST(WorkQueueTest, NothingOfACancelledJobArrivesAfterCancelReturns) {
  int delivered = 0;
  bool ended = false;
  std::promise<void> returned;
  std::future<void> jobReturned = returned.get_future();
  std::vector<Delivered> next;
  WorkQueue queue(1, 16);
  const WorkQueue::JobId id = queue.start(
      [&delivered, &returned](Context& context) {
        // post returns false once the job is cancelled, which ends the loop.
        while (context.post([&delivered] { ++delivered; })) {
        }
        returned.set_value();
      },
      [&ended](const Outcome&) { ended = true; });
  ASSERT_TRUE(DrainUntil(queue, [&] { return delivered >= 100; }));
  ASSERT_TRUE(queue.waitForPosted(30s));  // posts wait for a drain as cancel comes

  queue.cancel(id);
  // Read after cancel returns: nothing the job posts from here on may be delivered.
  const int atCancel = delivered;
  ASSERT_TRUE(Ready(jobReturned));
  // The one worker takes the next job only once the cancelled one is over, end and all.
  queue.start(PostNumbers(1, 1, next));
  ASSERT_TRUE(DrainUntil(queue, [&] { return !next.empty(); }));
  EXPECT_EQ(delivered, atCancel);
  // A cancelled job's end callback does not run.
  EXPECT_FALSE(ended);
}

TEST(WorkQueueTest, AJobThatLooksAtCancelledStops) {
  std::promise<void> running;
  std::promise<void> returned;
  std::future<void> jobRunning = running.get_future();
  std::future<void> jobReturned = returned.get_future();
  WorkQueue queue;
  const WorkQueue::JobId id = queue.start([&](Context& context) {
    running.set_value();
    while (!context.cancelled()) std::this_thread::yield();
    returned.set_value();
  });
  ASSERT_TRUE(Ready(jobRunning));
  queue.cancel(id);
  EXPECT_TRUE(Ready(jobReturned));
}

TEST(WorkQueueTest, ACancelledJobThatWaitsNeverRuns) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> secondRan = false;
  bool firstEnded = false;
  bool secondEnded = false;
  std::vector<Delivered> third;
  WorkQueue queue(1);
  // The first job holds the single worker until released, so the second is still waiting when it
  // is cancelled.
  queue.start([released](Context&) { released.wait(); },
              [&](const Outcome&) { firstEnded = true; });
  const WorkQueue::JobId second = queue.start([&secondRan](Context&) { secondRan = true; },
                                              [&](const Outcome&) { secondEnded = true; });
  queue.cancel(second);
  release.set_value();
  // The third job can run only after the first has ended. Once its post arrives, anything the
  // second job could have produced would already have arrived.
  queue.start(PostNumbers(3, 1, third));

  ASSERT_TRUE(DrainUntil(queue, [&] { return !third.empty(); }));
  EXPECT_TRUE(firstEnded);
  // secondRan is atomic because the second job's body, had it run, would write it on a worker
  // thread.
  EXPECT_FALSE(secondRan);
  EXPECT_FALSE(secondEnded);
}

TEST(WorkQueueTest, ADeliveryThatCancelsAJobDropsWhatThatJobAlreadyPosted) {
  std::vector<std::string> delivered;
  WorkQueue::JobId second = 0;
  std::promise<void> secondPosted;
  std::future<void> allPosted = secondPosted.get_future();
  WorkQueue queue(1);
  queue.start([&](Context& context) {
    context.post([&] {
      delivered.push_back("first");
      // This delivery cancels the second job while that job's ten posts sit in the queue behind
      // it; all of them are dropped.
      queue.cancel(second);
    });
  });
  second = queue.start([&](Context& context) {
    for (int i = 0; i < 10; ++i) context.post([&] { delivered.push_back("second"); });
    secondPosted.set_value();
  });
  // All ten posts are queued before the first drain, so the drop applies to posts already waiting.
  ASSERT_TRUE(Ready(allPosted));

  queue.drainPosted();
  EXPECT_EQ(delivered, std::vector<std::string>{"first"});
}

TEST(WorkQueueTest, DestroyingTheQueueStopsItsJobsAndDropsWhatWasNotDelivered) {
  constexpr std::size_t kRoom = 4;
  // held's use count shows whether any copy kept by a job, delivery or end callback is still
  // alive.
  auto held = std::make_shared<int>(0);  // by every job, delivery and end
  std::atomic<int> returned = 0;
  std::promise<void> full;
  std::promise<void> looking;
  std::future<void> queueFull = full.get_future();
  std::future<void> jobLooking = looking.get_future();
  auto queue = std::make_unique<WorkQueue>(2, kRoom);
  queue->start(
      [&, held](Context& context) {
        for (std::size_t i = 0;; ++i) {
          // At i == kRoom the queue is full, so this post blocks.
          if (i == kRoom) full.set_value();  // this post waits for a drain that never comes
          if (!context.post([held] {})) break;
        }
        ++returned;
      },
      [held](const Outcome&) {});
  queue->start([&, held](Context& context) {
    looking.set_value();
    while (!context.cancelled()) std::this_thread::yield();
    ++returned;
  });
  ASSERT_TRUE(Ready(queueFull));
  ASSERT_TRUE(Ready(jobLooking));

  // Destroying the queue cancels both jobs: the blocked post returns false and the looping job
  // sees cancelled. By the next line both job bodies have returned.
  queue.reset();
  EXPECT_EQ(returned.load(), 2);
  // Every copy of held is gone, including those in undelivered posts and in the end callback that
  // never ran.
  EXPECT_EQ(held.use_count(), 1);
}

TEST(WorkQueueTest, AJobThatThrowsEndsAsAFailureAndTheWorkerGoesOn) {
  struct Case {
    std::string name;
    std::function<void()> act;
    std::string end;
  };
  const std::vector<Case> cases = {
      {"returns", [] {}, "done"},
      {"throws an exception", [] { throw std::runtime_error("disk gone"); }, "failed: disk gone"},
      {"throws something else", [] { throw 42; }, "failed: unknown error"},
      {"returns after them", [] {}, "done"},
  };
  std::vector<std::string> delivered;
  WorkQueue queue(1);
  for (const Case& c : cases) {
    queue.start(
        [&c, &delivered](Context& context) {
          context.post([&] { delivered.push_back(c.name + ": posted"); });
          c.act();
        },
        [&c, &delivered](const Outcome& outcome) {
          delivered.push_back(c.name + ": " +
                              (outcome.failed ? "failed: " + outcome.error : "done"));
        });
  }

  // Each case delivers its post and its end.
  ASSERT_TRUE(DrainUntil(queue, [&] { return delivered.size() == 2 * cases.size(); }));
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    expected.push_back(c.name + ": posted");
    expected.push_back(c.name + ": " + c.end);
  }
  // The post made before the throw is still delivered, ahead of the failed end, and the last case
  // shows the worker still runs jobs afterwards.
  EXPECT_EQ(delivered, expected);
}

TEST(WorkQueueTest, TheWakeUpComesOncePerDrainAndForWhatWasPostedBeforeIt) {
  std::mutex mutex;
  std::vector<std::thread::id> wokenFrom;
  // Copies under the lock, because the wake-up can be called from a worker thread.
  auto wakes = [&] {
    std::lock_guard lock(mutex);
    return wokenFrom;
  };
  std::vector<Delivered> delivered;
  WorkQueue queue;
  // Three posts each, all made before the job returns.
  auto postThree = [&](int job) {
    auto posted = std::make_shared<std::promise<void>>();
    std::future<void> allPosted = posted->get_future();
    // posted is set only after the three posts, so a ready future means all three are queued.
    queue.start([job, posted, post = PostNumbers(job, 3, delivered)](Context& context) {
      post(context);
      posted->set_value();
    });
    return Ready(allPosted);
  };

  ASSERT_TRUE(postThree(1));
  queue.setWakeUp([&] {
    std::lock_guard lock(mutex);
    wokenFrom.push_back(std::this_thread::get_id());
  });
  // Setting the wake-up while posts are waiting calls it at once, on the calling thread.
  EXPECT_EQ(wakes(), std::vector<std::thread::id>{std::this_thread::get_id()});
  EXPECT_EQ(queue.drainPosted(), 3u);

  ASSERT_TRUE(postThree(2));
  const std::vector<std::thread::id> woken = wakes();
  // Job 2's three posts, made with no drain between them, brought a single wake from a worker
  // thread.
  ASSERT_EQ(woken.size(), 2u);
  EXPECT_NE(woken[1], std::this_thread::get_id());
  EXPECT_EQ(queue.drainPosted(), 3u);
  // Nothing is left to drain, so waitForPosted gives up after 1 ms.
  EXPECT_FALSE(queue.waitForPosted(1ms));
}

// A drain with a budget stops after the delivery that used it up and asks for another turn: a
// window that drains turn by turn lets its other events in between.
TEST(WorkQueueTest, ADrainWithABudgetLeavesTheRestForTheNextTurn) {
  std::atomic<int> wakes = 0;
  std::vector<Delivered> delivered;
  WorkQueue queue;
  auto posted = std::make_shared<std::promise<void>>();
  std::future<void> allPosted = posted->get_future();
  // The job ends only when told, so that its end is no delivery of these drains.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  queue.start([&delivered, posted, released](Context& context) {
    for (int i = 0; i < 3; ++i)
      context.post([i, &delivered] {
        delivered.emplace_back(1, i);
        std::this_thread::sleep_for(2ms);  // a delivery longer than the budget
      });
    posted->set_value();
    // The wait is bounded, so the job still returns if release never comes.
    released.wait_for(30s);
  });
  ASSERT_TRUE(Ready(allPosted));
  queue.setWakeUp([&] { ++wakes; });
  const int before = wakes;
  // The first delivery sleeps 2 ms, past the 1 ms budget, so the drain stops after it and wakes
  // the owner for another turn.
  EXPECT_EQ(queue.drainPosted(1ms), 1u);
  EXPECT_EQ(wakes, before + 1);
  // A zero budget still delivers one item and, with one left, wakes the owner again.
  EXPECT_EQ(queue.drainPosted(0ms), 1u);
  // The last item is delivered, and with nothing left no further wake follows.
  EXPECT_EQ(queue.drainPosted(1h), 1u);
  EXPECT_EQ(delivered, (std::vector<Delivered>{{1, 0}, {1, 1}, {1, 2}}));
  EXPECT_EQ(wakes, before + 2);
  // Lets the job return before the queue, declared after release, is destroyed.
  release.set_value();
}

}  // namespace
