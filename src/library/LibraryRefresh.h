#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "library/StoredTrack.h"
#include "platform/FileSystem.h"
#include "platform/WorkQueue.h"
#include "search/ScanList.h"

// The stamps of the stored rows, by path: what a refresh compares the files with.
using StoredStamps = std::unordered_map<std::string, platform::FileStamp>;

// One step of a refresh as the owner receives it.
struct RefreshBatch {
  LibraryChanges changes;
  std::size_t filesFound = 0;  // so far
  std::size_t filesRead = 0;   // so far: the new and changed ones
  bool last = false;           // the walk is over; complete or not
  bool complete = false;       // every place was walked to its end (the rows of gone files go)
};

// Brings the library up to date with the disk without reading what did not change: walks the
// places with the scan's rules (its masks, fences and folders entered once), reads only the
// files that are new or whose size or modification time changed, and posts what changed in
// batches, in the order found. Rows of files that are gone from a place walked to its end are
// removed in the last batch; a cancelled walk removes nothing, nor does a place whose folder
// cannot be listed (a missing disk), nor a file that is still there in a folder that could not
// be listed.
class LibraryRefresh {
 public:
  using Post = std::function<bool(RefreshBatch)>;  // false: stop
  using Cancelled = std::function<bool()>;

  LibraryRefresh(ScanPlaces places, StoredStamps stored, platform::FileSystem& fs);

  // A batch goes when it holds this many rows, or when this long passed since the last one.
  std::size_t batchRows = 500;
  std::chrono::milliseconds batchInterval{100};

  // Runs the walk on the calling thread; cancelled is looked at after every entry.
  void run(const Post& post, const Cancelled& cancelled);

 private:
  class Walk;

  ScanPlaces places_;
  StoredStamps stored_;
  platform::FileSystem& fs_;
};

// Runs a refresh as work on the queue: each batch reaches deliver on the owner's thread, in order.
platform::WorkQueue::JobId StartLibraryRefresh(platform::WorkQueue& queue,
                                               std::shared_ptr<LibraryRefresh> refresh,
                                               std::function<void(RefreshBatch)> deliver,
                                               platform::WorkQueue::Finished finished = {});

// The status line of a refresh under way or ended.
std::string RefreshStatusText(const RefreshBatch& batch);
