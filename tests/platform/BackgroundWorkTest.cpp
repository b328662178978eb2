/*
 * Checks StartBackgroundWork on a WorkQueue. The job body gets a ResultPoster, and each value it
 * posts reaches the deliver callback only when the test thread drains the queue. The end callback
 * runs after the results. The second test uses promises to step the job and the test thread across
 * threads, so that cancel lands while the job is still running.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "platform/BackgroundWork.h"
#include "support/DrainUntil.h"

namespace {

using namespace std::chrono_literals;
using platform::ResultPoster;
using platform::StartBackgroundWork;
using platform::WorkQueue;

TEST(BackgroundWorkTest, EachResultReachesDeliverInTheOrderPosted) {
  std::vector<std::string> delivered;
  bool ended = false;
  WorkQueue queue(2);
  StartBackgroundWork<std::string>(
      queue,
      [](ResultPoster<std::string>& results) {
        for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) results.post(name);
      },
      [&](std::string name) { delivered.push_back(std::move(name)); },
      [&](const WorkQueue::Outcome&) { ended = true; });

  // Waiting for the end callback rather than counting results also checks order: had the end come
  // before any result, delivered would be short here.
  ASSERT_TRUE(DrainUntil(queue, [&] { return ended; }));
  EXPECT_EQ(delivered, (std::vector<std::string>{"a.mp3", "b.mp3", "c.mp3"}));
}

TEST(BackgroundWorkTest, ACancelledJobSeesItAndItsLaterResultsAreDropped) {
  std::vector<int> delivered;
  std::promise<void> running;
  std::promise<bool> postedAfterCancel;
  std::future<void> jobRunning = running.get_future();
  std::future<bool> lastPost = postedAfterCancel.get_future();
  WorkQueue queue;
  const WorkQueue::JobId id = StartBackgroundWork<int>(
      queue,
      [&](ResultPoster<int>& results) {
        results.post(1);
        running.set_value();
        while (!results.cancelled()) std::this_thread::yield();
        postedAfterCancel.set_value(results.post(2));
      },
      [&](int result) { delivered.push_back(result); });
  ASSERT_EQ(jobRunning.wait_for(30s), std::future_status::ready);
  // Result 1 is delivered before cancel, so only the post made after cancel is at stake.
  queue.drainPosted();

  queue.cancel(id);
  ASSERT_EQ(lastPost.wait_for(30s), std::future_status::ready);
  // The post made after cancel reports false, and the drain below delivers nothing more.
  EXPECT_FALSE(lastPost.get());
  queue.drainPosted();
  EXPECT_EQ(delivered, std::vector<int>{1});
}

}  // namespace
