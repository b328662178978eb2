/*
 * Decodes each track whose sample count is 0 as a job on a work queue with one worker per core,
 * and posts each result back so the track is written when the calling loop drains the queue. The
 * call returns only after every started job has reported its outcome.
 */
#include "compile/ExactLengths.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <thread>

#include "loudness/CdAudio.h"
#include "platform/WorkQueue.h"

void CountUnknownLengths(std::vector<CompilationTrack>& tracks, platform::FileSystem& fs) {
  platform::WorkQueue queue(std::max(1u, std::thread::hardware_concurrency()));
  std::size_t waiting = 0;
  for (CompilationTrack& track : tracks) {
    if (track.samples > 0) continue;
    ++waiting;
    queue.start(
        [&fs, &track, source = track.source](platform::WorkQueue::Context& context) {
          std::string bytes;
          DecodedLength length;
          if (platform::readWholeFile(fs, source, bytes))
            length = CountDecodedSamples(std::span(
                reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
          context.post([&track, length] {
            track.samples = length.samples;
            track.sampleRate = length.rate;
          });
        },
        [&waiting](const platform::WorkQueue::Outcome&) { --waiting; });
  }
  while (waiting > 0) {
    queue.waitForPosted(std::chrono::milliseconds(100));
    queue.drainPosted();
  }
}
