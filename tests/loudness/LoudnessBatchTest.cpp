/*
 * Tests the batch loudness measurer. A list of paths goes to start() along with a per-file
 * callback and a done callback, and the workers of a platform::WorkQueue measure the files.
 * Results reach the callbacks on the test's own thread when it drains the queue. The tests check
 * that results come back in list order and match a lone measure of each file, and that cancel
 * returns at once and lets nothing more arrive. They also check that a LoudnessMemory keyed by
 * path and FileStamp spares repeat decodes, and that an empty list finishes inside start.
 * Measurers and memories are swapped in through useMeasurer and useMemory before start.
 */
#include "loudness/LoudnessBatch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/MemoryFileSystem.h"
#include "support/DrainUntil.h"
#include "support/TestData.h"

namespace {

// Sixteen paths: the same four files in four rounds. emptyfile.mp3 sits at every index i with i %
// 4 == 1, so index 1 is the first file that cannot be measured, which the first test checks
// through results[1].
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

// Four workers may finish out of order. Each delivered index must still equal its position, and
// each result must match MeasureLoudnessOfFile run alone on the same path.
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
  // DrainUntil runs posted callbacks on this thread until done is set. False means it gave up, and
  // the checks below would read a partial list.
  ASSERT_TRUE(DrainUntil(queue, [&] { return done; }));
  ASSERT_EQ(order.size(), paths.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(order[i], i);
    // Each file is measured again on its own, outside the batch. lufs is compared only when that
    // lone measure succeeded.
    const Loudness alone = MeasureLoudnessOfFile(platform::localFileSystem(), paths[i]);
    EXPECT_EQ(results[i].measured, alone.measured) << paths[i];
    if (alone.measured) {
      EXPECT_EQ(results[i].lufs, alone.lufs) << paths[i];
    }
  }
  EXPECT_FALSE(results[1].measured);  // the empty file is named, not measured
  // Once the done callback has run, the batch no longer reports itself running.
  EXPECT_FALSE(batch.running());
}

// Cancels from inside the second result callback. The test then waits up to 50 ms for stray posts
// and drains them, and expects no third result and no done call.
TEST(LoudnessBatch, NothingArrivesAfterCancel) {
  SKIP_WITHOUT_PEER_DATA();
  platform::WorkQueue queue(2);
  LoudnessBatch batch(queue, platform::localFileSystem());
  std::size_t arrived = 0;
  bool done = false;
  batch.start(PeerFiles(), [&](std::size_t, const Loudness&) {
    // cancel runs on the owner's thread within a delivery, while other files may still be in
    // flight on the two workers.
    if (++arrived == 2) batch.cancel();
  }, [&] { done = true; });
  ASSERT_TRUE(DrainUntil(queue, [&] { return arrived >= 2; }));
  // Gives workers that are still finishing a chance to post, so that drainPosted would run any
  // result that cancel let through.
  queue.waitForPosted(std::chrono::milliseconds(50));
  queue.drainPosted();
  EXPECT_EQ(arrived, 2u);
  EXPECT_FALSE(done);
  EXPECT_FALSE(batch.running());
}

// Measures that run until they are told to stop, asking every millisecond as a decode asks
// every frame; counts how many began and ended, and when the last one ended.
struct EndlessMeasurer {
  std::atomic<int> began{0};
  std::atomic<int> ended{0};
  std::atomic<std::int64_t> lastEndNs{0};
  // The returned MeasureFn captures this, so the measurer must outlive every call the batch makes
  // to it. It spins until cancelled() returns true.
  LoudnessBatch::MeasureFn fn() {
    return [this](platform::FileSystem&, const std::string&,
                  const std::function<bool()>& cancelled) {
      ++began;
      while (!cancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      // Both ending measures write this stamp, so after both end it holds the time written last.
      lastEndNs = std::chrono::steady_clock::now().time_since_epoch().count();
      ++ended;
      // A default Loudness; no test reads it, because a cancelled result must not arrive.
      return Loudness{};
    };
  }
};

// Waits (no drain: the workers post nothing a test needs) until done() holds, 30 s at most.
template <typename Done>
bool WaitFor(Done done) {
  // Polls once a millisecond. Reaching the deadline returns false, so a hung batch fails its
  // ASSERT instead of hanging the run.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Eight in-memory files and two workers. The endless measurer holds both workers, so six files are
// still waiting when cancel is called.
TEST(LoudnessBatch, CancelReturnsAtOnceStopsTheRunningMeasuresAndStartsNoOtherFile) {
  using Clock = std::chrono::steady_clock;
  platform::WorkQueue queue(2);
  platform::MemoryFileSystem fs;
  std::vector<std::string> paths;
  for (int i = 0; i < 8; ++i) {
    paths.push_back("/m/" + std::to_string(i) + ".mp3");
    fs.addFile(paths.back(), "x");
  }
  EndlessMeasurer measurer;
  LoudnessBatch batch(queue, fs);
  batch.useMeasurer(measurer.fn());
  bool done = false;
  batch.start(paths, [](std::size_t, const Loudness&) {}, [&] { done = true; });
  // began == 2 means both workers have entered the measurer while the other six paths wait.
  ASSERT_TRUE(WaitFor([&] { return measurer.began == 2; }));  // both workers busy

  const Clock::time_point cancelAt = Clock::now();
  batch.cancel();
  // Only bookkeeping: the owner's thread never waits for a worker.
  EXPECT_LT(Clock::now() - cancelAt, std::chrono::milliseconds(100));
  EXPECT_FALSE(batch.running());

  // The two running measures return only once their cancelled() predicate says yes, so reaching
  // ended == 2 shows that cancel reaches a running measure.
  ASSERT_TRUE(WaitFor([&] { return measurer.ended == 2; }));
  // lastEndNs and cancelAt share steady_clock's epoch, so the difference is the time from cancel
  // to the last measure ending. It is recorded as a test property, not asserted.
  const auto stoppedAfter = Clock::duration(measurer.lastEndNs.load()) -
                            cancelAt.time_since_epoch();
  RecordProperty("stopped_after_ms", static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(stoppedAfter).count()));
  // The files that waited never start, and nothing measured arrives.
  queue.waitForPosted(std::chrono::milliseconds(50));
  queue.drainPosted();
  // Still 2 after the drain: no waiting file was started after cancel.
  EXPECT_EQ(measurer.began, 2);
  // handedOver() stays 0 and done stays false: nothing reached the callbacks.
  EXPECT_EQ(batch.handedOver(), 0u);
  EXPECT_FALSE(done);
}

// Remembers results as a store would, by path and stamp.
class MapMemory : public LoudnessMemory {
 public:
  // A hit needs the stored stamp to equal the current one. A path kept under a different stamp is
  // a miss, so a changed file is measured again.
  std::optional<Loudness> recall(const std::string& path,
                                 const platform::FileStamp& stamp) override {
    const auto found = kept.find(path);
    if (found == kept.end() || !(found->second.first == stamp)) return std::nullopt;
    return found->second.second;
  }
  void keep(const std::string& path, const platform::FileStamp& stamp,
            const Loudness& result) override {
    // Replaces any earlier entry for the path, so only the newest stamp and result are kept.
    kept.insert_or_assign(path, std::pair(stamp, result));
  }
  std::map<std::string, std::pair<platform::FileStamp, Loudness>> kept;
};

// Measures by the file's size, counting the decodes; "bad" files cannot be decoded.
struct CountingMeasurer {
  std::map<std::string, int> decodes;
  LoudnessBatch::MeasureFn fn() {
    return [this](platform::FileSystem& fs, const std::string& path,
                  const std::function<bool()>&) {
      ++decodes[path];  // the posts run on the owner's thread after this; the map is not shared
      Loudness result;
      if (path.find("bad") != std::string::npos) {
        result.error = kCannotBeDecoded;
      } else if (path.find("unread") != std::string::npos) {
        result.error = "cannot be read";
      } else {
        result.measured = true;
        // lufs is minus the byte count, so a 10-byte file measures -10 and a change of size shows
        // in the result.
        result.lufs = -static_cast<double>(fs.fileSize(path));
        result.peak = 0.5;
      }
      return result;
    };
  }
};

// Runs one whole batch and drains until done. Results are appended in delivery order, which the
// first test shows is list order.
std::vector<Loudness> MeasureAll(LoudnessBatch& batch, platform::WorkQueue& queue,
                                 const std::vector<std::string>& paths) {
  std::vector<Loudness> results;
  bool done = false;
  batch.start(paths, [&](std::size_t, const Loudness& result) { results.push_back(result); },
              [&] { done = true; });
  EXPECT_TRUE(DrainUntil(queue, [&] { return done; }));
  return results;
}

// Two passes over the four files decode unread.mp3 both times but the others once. A measured
// result and the kCannotBeDecoded verdict are recalled; the "cannot be read" error is not. Then a
// changed size for a.mp3 and a modification time one nanosecond later for b.mp3 each alter the
// stamp and force a second decode.
TEST(LoudnessBatch, AnUnchangedFileIsDecodedOnceAndAChangedOneAgain) {
  platform::WorkQueue queue(1);  // one worker: the counting measurer is not shared
  platform::MemoryFileSystem fs;
  fs.addFile("/m/a.mp3", std::string(10, 'a'));
  fs.addFile("/m/b.mp3", std::string(12, 'b'));
  fs.addFile("/m/bad.mp3", std::string(3, 'x'));
  fs.addFile("/m/unread.mp3", std::string(4, 'x'));
  MapMemory memory;
  CountingMeasurer measurer;
  LoudnessBatch batch(queue, fs);
  batch.useMemory(&memory);
  batch.useMeasurer(measurer.fn());
  const std::vector<std::string> paths = {"/m/a.mp3", "/m/b.mp3", "/m/bad.mp3", "/m/unread.mp3"};

  const std::vector<Loudness> first = MeasureAll(batch, queue, paths);
  const std::vector<Loudness> second = MeasureAll(batch, queue, paths);
  ASSERT_EQ(second.size(), paths.size());
  EXPECT_EQ(second[0].lufs, -10.0);
  EXPECT_EQ(second[1].lufs, -12.0);
  EXPECT_EQ(second[2].error, kCannotBeDecoded);
  EXPECT_EQ(measurer.decodes,
            (std::map<std::string, int>{
                {"/m/a.mp3", 1}, {"/m/b.mp3", 1}, {"/m/bad.mp3", 1}, {"/m/unread.mp3", 2}}));

  // The file grows from 10 to 11 bytes, so the kept stamp no longer matches and lufs becomes -11.
  fs.addFile("/m/a.mp3", std::string(11, 'a'));                         // new size
  fs.setModificationTime("/m/b.mp3", fs.fileStamp("/m/b.mp3")->modifiedNs + 1);  // new time
  const std::vector<Loudness> third = MeasureAll(batch, queue, paths);
  ASSERT_EQ(third.size(), paths.size());
  EXPECT_EQ(third[0].lufs, -11.0);
  EXPECT_EQ(measurer.decodes["/m/a.mp3"], 2);
  EXPECT_EQ(measurer.decodes["/m/b.mp3"], 2);
  // bad.mp3 is untouched, so its kept error is still recalled and it is not decoded again.
  EXPECT_EQ(measurer.decodes["/m/bad.mp3"], 1);
}

// With no paths, the done callback runs inside start itself, before any drain.
TEST(LoudnessBatch, AnEmptyListIsDoneAtOnce) {
  platform::WorkQueue queue(1);
  platform::MemoryFileSystem fs;
  LoudnessBatch batch(queue, fs);
  bool done = false;
  batch.start({}, [](std::size_t, const Loudness&) {}, [&] { done = true; });
  EXPECT_TRUE(done);
}

}  // namespace
