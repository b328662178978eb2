/*
 * Refreshes the library on a worker thread. For each place, Walk runs a TFileSearch, records every
 * file found and reads tags only for paths whose stamp is new or differs from the stored one.
 * Upserts build up in batch_ and are posted whenever they grow large or old enough. After the last
 * place, one final batch carries removals for stored paths that were not seen, limited to places
 * that were walked. A refused post or a cancellation stops the walk. StartLibraryRefresh wraps run
 * in background work, and RefreshStatusText turns a batch into the status line.
 */
#include "library/LibraryRefresh.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>

#include "metadata/MPEGaudio.h"
#include "metadata/TrackInfo.h"
#include "platform/BackgroundWork.h"
#include "platform/PathParts.h"
#include "search/DriveScan.h"
#include "search/FileFind.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string WithTrailingSlash(const std::string& path) {
  return path.ends_with('/') ? path : path + "/";
}

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Whether a place's walk reaches path: anything below it, or for "/" alone its own files.
bool PlaceHolds(const ScanEntry& place, const std::string& path) {
  // A recursive place holds anything below it. A flat place holds only files whose own folder
  // equals it, compared without the trailing slash.
  if (place.recurse) return PathLiesIn(path, place.path);
  return WithoutTrailingSlash(FolderPart(path)) == place.path;
}

// "1,234"
std::string Grouped(std::size_t count) {
  std::string digits = std::to_string(count);
  // The digits are grouped from the right: 1234567 gets a comma at 4, then at 1, which gives
  // "1,234,567".
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

}  // namespace

// One run of a refresh: the walk's state and the batch being filled.
class LibraryRefresh::Walk {
 public:
  Walk(LibraryRefresh& refresh, const Post& post, const Cancelled& cancelled)
      : refresh_(refresh),
        fs_(refresh.fs_),
        post_(post),
        cancelled_(cancelled),
        analyser_(refresh.fs_),
        search_([this] { pump(); }, refresh.fs_) {
    search_.RememberFolders = true;
    std::unordered_set<std::string> fenced(refresh.places_.fencedFolders.begin(),
                                           refresh.places_.fencedFolders.end());
    // Folders are compared without their trailing slash, so a fenced folder matches however the
    // search spells it.
    search_.CanEnterFolder = [fenced = std::move(fenced)](const std::string& folder) {
      return !fenced.contains(WithoutTrailingSlash(folder));
    };
    search_.OnFileFind = [this](const std::string& folder, const platform::DirEntry& entry) {
      // The masks also match folders (and broken links) named like files; they are no tracks.
      if (entry.kind == platform::EntryKind::File) found(folder + entry.name);
    };
  }

  void run() {
    for (const ScanEntry& place : refresh_.places_.entries) {
      if (stopped()) break;
      search_.RecurseSubFolders = place.recurse;
      search_.SetSearchFile(WithTrailingSlash(place.path) + kLibraryMasks);
      search_.Execute();
      // A place whose folder is not there (a disk not mounted) was not walked: its rows stay.
      if (!stopped() && fs_.directoryExists(place.path)) walked_.push_back(place);
    }
    batch_.last = true;
    // The walk is complete only if nothing stopped it and every place's folder existed.
    batch_.complete = !stopped() && walked_.size() == refresh_.places_.entries.size();
    if (!stopped()) batch_.changes.removals = goneRows();
    // A cancelled walk still sends its last batch, with counts but no removals.
    if (!stop_) send();  // an owner that refused a batch wants no more
  }

 private:
  bool stopped() const { return stop_ || cancelled_(); }

  void pump() {
    // This is the search's pump callback; setting Stop makes Execute return.
    if (stopped()) search_.Stop = true;
  }

  void found(const std::string& path) {
    // A file reached through overlapping places is handled only once.
    if (!seen_.insert(path).second) return;
    const std::optional<platform::FileStamp> stamp = fs_.fileStamp(path);
    if (!stamp) {
      // Erasing the path leaves a file that vanished unseen, so goneRows may remove its row.
      seen_.erase(path);  // gone meanwhile
      return;
    }
    ++batch_.filesFound;
    const auto stored = refresh_.stored_.find(path);
    // A path whose stamp matches the stored one is counted but not read again.
    if (stored == refresh_.stored_.end() || !(stored->second == *stamp)) read(path, *stamp);
    // The size and age checks run only after a file is found, so a walk that finds nothing posts
    // only its last batch.
    if (batch_.changes.upserts.size() >= refresh_.batchRows ||
        Clock::now() - lastPost_ >= refresh_.batchInterval)
      send();
  }

  void read(const std::string& path, const platform::FileStamp& stamp) {
    batch_.changes.upserts.push_back(ReadStoredTrack(analyser_, path, stamp));
    ++batch_.filesRead;
  }

  // Rows the walk did not find again, where it looked to the end.
  std::vector<std::string> goneRows() {
    std::vector<std::string> gone;
    for (const auto& [path, stamp] : refresh_.stored_) {
      if (seen_.contains(path) || !mayRemove(path)) continue;
      gone.push_back(path);
    }
    return gone;
  }

  // Every place that holds the path must have been walked; a path under no place passes this loop.
  bool mayRemove(const std::string& path) {
    for (const ScanEntry& place : refresh_.places_.entries) {
      if (!PlaceHolds(place, path)) continue;
      const bool walked = std::ranges::any_of(
          walked_, [&](const ScanEntry& done) { return done.path == place.path; });
      if (!walked) return false;
    }
    // Still there, but the walk could not see it: its folder could not be listed.
    std::vector<platform::DirEntry> entries;
    // A file that still exists is removed only if its folder can be listed, because a folder that
    // could not be listed hid it from the walk.
    return !fs_.fileExists(path) || fs_.listDirectory(FolderPart(path), entries);
  }

  void send() {
    lastPost_ = Clock::now();
    LibraryChanges changes = std::move(batch_.changes);
    batch_.changes = {};
    // batch_ is copied with its counters, so filesFound and filesRead are running totals across
    // batches.
    RefreshBatch sent = batch_;
    sent.changes = std::move(changes);
    // A refused batch sets stop_, which ends the search and suppresses the final send.
    if (!post_(std::move(sent))) stop_ = true;
  }

  LibraryRefresh& refresh_;
  platform::FileSystem& fs_;
  const Post& post_;
  const Cancelled& cancelled_;
  TMPEGaudio analyser_;
  TFileSearch search_;
  std::unordered_set<std::string> seen_;
  std::vector<ScanEntry> walked_;
  RefreshBatch batch_;
  // The first interval counts from the start of the walk.
  Clock::time_point lastPost_ = Clock::now();
  bool stop_ = false;
};

LibraryRefresh::LibraryRefresh(ScanPlaces places, StoredStamps stored, platform::FileSystem& fs)
    : places_(std::move(places)), stored_(std::move(stored)), fs_(fs) {}

void LibraryRefresh::run(const Post& post, const Cancelled& cancelled) {
  Walk(*this, post, cancelled).run();
}

platform::WorkQueue::JobId StartLibraryRefresh(platform::WorkQueue& queue,
                                               std::shared_ptr<LibraryRefresh> refresh,
                                               std::function<void(RefreshBatch)> deliver,
                                               platform::WorkQueue::Finished finished) {
  // The worker lambda holds the shared_ptr, which keeps the refresh alive for the whole job.
  // Whether poster.post succeeds decides whether the walk goes on.
  return platform::StartBackgroundWork<RefreshBatch>(
      queue,
      [refresh = std::move(refresh)](platform::ResultPoster<RefreshBatch>& poster) {
        refresh->run([&poster](RefreshBatch batch) { return poster.post(std::move(batch)); },
                     [&poster] { return poster.cancelled(); });
      },
      std::move(deliver), std::move(finished));
}

std::string RefreshStatusText(const RefreshBatch& batch) {
  // Progress counts are shown with thousands commas, for example "1,234 files found, 56 read...".
  if (!batch.last)
    return "Refreshing the library: " + Grouped(batch.filesFound) + " files found, " +
           Grouped(batch.filesRead) + " read...";
  if (!batch.complete)
    return "The library was refreshed in part: " + Grouped(batch.filesFound) +
           " files found; nothing was removed.";
  return "The library is up to date: " + Grouped(batch.filesFound) + " files.";
}
