/*
 * Tests QtWorkDrain, which delivers callbacks posted by WorkQueue jobs to the QCoreApplication's
 * thread through its event loop. The first test checks that posts made on a worker thread run on
 * the application thread. The second checks that a post made before the drain exists is still
 * delivered. It also checks that once the drain is destroyed, nothing is delivered through events,
 * and queue.drainPosted() must run what remains.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "app/WaitUntil.h"
#include "widgets/QtWorkDrain.h"

namespace {

using namespace std::chrono_literals;
using platform::WorkQueue;

TEST(QtWorkDrainTest, PostedResultsArriveOnTheWindowThreadThroughItsEventLoop) {
  std::vector<std::thread::id> postedFrom;
  std::vector<QThread*> deliveredOn;
  bool ended = false;
  WorkQueue queue(2);
  QtWorkDrain drain(queue);
  queue.start(
      [&](WorkQueue::Context& context) {
        for (int i = 0; i < 3; ++i) {
          context.post([&, worker = std::this_thread::get_id()] {
            postedFrom.push_back(worker);
            deliveredOn.push_back(QThread::currentThread());
          });
        }
      },
      [&](const WorkQueue::Outcome&) { ended = true; });

  ASSERT_TRUE(WaitUntil([&] { return ended; }));
  EXPECT_EQ(deliveredOn, std::vector<QThread*>(3, QCoreApplication::instance()->thread()));
  ASSERT_EQ(postedFrom.size(), 3u);
  // The callbacks were posted from a worker thread, not from the test's own thread.
  EXPECT_NE(postedFrom[0], std::this_thread::get_id());
}

TEST(QtWorkDrainTest, WhatWasPostedBeforeItArrivesAndNothingOnceItIsGone) {
  int delivered = 0;
  WorkQueue queue;
  auto postOne = [&] {
    queue.start([&](WorkQueue::Context& context) { context.post([&] { ++delivered; }); });
    return queue.waitForPosted(30s);
  };
  ASSERT_TRUE(postOne());
  auto drain = std::make_unique<QtWorkDrain>(queue);
  ASSERT_TRUE(WaitUntil([&] { return delivered == 1; }));

  ASSERT_TRUE(postOne());
  drain.reset();  // maybe with a drain already queued: it goes with the object
  QCoreApplication::processEvents();
  EXPECT_EQ(delivered, 1);
  // drainPosted runs the one remaining post on the caller's thread and returns how many it ran.
  EXPECT_EQ(queue.drainPosted(), 1u);
  EXPECT_EQ(delivered, 2);
}

}  // namespace
