#include "loudness/LoudnessBatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MemoryFileSystem.h"
#include "support/DrainUntil.h"
#include "support/TestData.h"

namespace {

std::vector<std::string> PeerFiles() {
  // Files that decode and one that does not, several times over so the workers overtake
  // each other.
  std::vector<std::string> paths;
  for (int round = 0; round < 4; ++round) {
    for (const char* name : {"lame.mp3", "emptyfile.mp3", "xing.mp3", "silence-44-s-mpeg2.mp3"}) {
      paths.push_back(PeerDataDir() + "/" + name);
    }
  }
  return paths;
}

TEST(LoudnessBatch, ResultsArriveInListOrderFromSeveralWorkers) {
  SKIP_WITHOUT_PEER_DATA();
  platform::WorkQueue queue(4);
  LoudnessBatch batch(queue, platform::localFileSystem());
  const std::vector<std::string> paths = PeerFiles();
  std::vector<std::size_t> order;
  std::vector<Loudness> results;
  bool done = false;
  batch.start(paths, [&](std::size_t index, const Loudness& result) {
    order.push_back(index);
    results.push_back(result);
  }, [&] { done = true; });
  ASSERT_TRUE(DrainUntil(queue, [&] { return done; }));
  ASSERT_EQ(order.size(), paths.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(order[i], i);
    const Loudness alone = MeasureLoudnessOfFile(platform::localFileSystem(), paths[i]);
    EXPECT_EQ(results[i].measured, alone.measured) << paths[i];
    if (alone.measured) {
      EXPECT_EQ(results[i].lufs, alone.lufs) << paths[i];
    }
  }
  EXPECT_FALSE(results[1].measured);  // the empty file is named, not measured
  EXPECT_FALSE(batch.running());
}

TEST(LoudnessBatch, NothingArrivesAfterCancel) {
  SKIP_WITHOUT_PEER_DATA();
  platform::WorkQueue queue(2);
  LoudnessBatch batch(queue, platform::localFileSystem());
  std::size_t arrived = 0;
  bool done = false;
  batch.start(PeerFiles(), [&](std::size_t, const Loudness&) {
    if (++arrived == 2) batch.cancel();
  }, [&] { done = true; });
  ASSERT_TRUE(DrainUntil(queue, [&] { return arrived >= 2; }));
  queue.waitForPosted(std::chrono::milliseconds(50));
  queue.drainPosted();
  EXPECT_EQ(arrived, 2u);
  EXPECT_FALSE(done);
  EXPECT_FALSE(batch.running());
}

TEST(LoudnessBatch, AnEmptyListIsDoneAtOnce) {
  platform::WorkQueue queue(1);
  platform::MemoryFileSystem fs;
  LoudnessBatch batch(queue, fs);
  bool done = false;
  batch.start({}, [](std::size_t, const Loudness&) {}, [&] { done = true; });
  EXPECT_TRUE(done);
}

}  // namespace
