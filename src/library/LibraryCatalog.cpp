/*
 * Keeps the library's rows in memory along with rowOfPath_, which maps each path to its index in
 * rows_. Every step that shifts rows ends by calling indexRows. The apply method writes a batch to
 * the store when this instance may write it, then removes and upserts rows in memory. The
 * refreshAndWait method runs a refresh on a private WorkQueue and drains its batches on the
 * calling thread.
 */
#include "library/LibraryCatalog.h"

#include <chrono>
#include <memory>
#include <utility>

#include "platform/WorkQueue.h"

namespace {

constexpr char kReadOnlyStatus[] =
    "Another Songloom keeps the library store up to date; this one only reads it.";
constexpr char kStoreWriteFailedStatus[] =
    "The library store could not be written; the changes hold until the program ends.";

}  // namespace

LibraryCatalog::LibraryCatalog(const std::string& storePath) {
  LibraryStore::Opened opened = LibraryStore::open(storePath);
  store_ = std::move(opened.store);
  rows_ = std::move(opened.rows);
  status_ = std::move(opened.status);
  // A status reported by open is kept; the read-only line appears only when open had nothing to
  // say.
  if (status_.empty() && !store_->writable()) status_ = kReadOnlyStatus;
  loudness_ = StoredLoudness(store_.get());
  indexRows();
}

std::optional<std::size_t> LibraryCatalog::indexOf(const std::string& path) const {
  const auto at = rowOfPath_.find(path);
  if (at == rowOfPath_.end()) return std::nullopt;
  return at->second;
}

StoredStamps LibraryCatalog::stamps() const {
  StoredStamps stamps;
  stamps.reserve(rows_.size());
  for (const StoredTrack& row : rows_)
    stamps.emplace(row.path, platform::FileStamp{row.size, row.modifiedNs});
  return stamps;
}

void LibraryCatalog::apply(const LibraryChanges& changes) {
  if (changes.empty()) return;
  // A failed store write sets only the status. The rows still change, so memory and store differ
  // from here on.
  if (writesStore() && !store_->apply(changes)) status_ = kStoreWriteFailedStatus;
  // Removals go first. A path that is both removed and upserted in one batch comes back as a new
  // row at the end.
  removeRows(changes.removals);
  for (const StoredTrack& track : changes.upserts) {
    // A new path is indexed at rows_.size(), the slot that push_back fills next.
    const auto [at, added] = rowOfPath_.try_emplace(track.path, rows_.size());
    if (added)
      rows_.push_back(track);
    else
      rows_[at->second] = track;
  }
}

void LibraryCatalog::removeRows(const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  // Paths without a row are ignored, and a duplicate only marks the same slot twice.
  std::vector<bool> gone(rows_.size(), false);
  for (const std::string& path : paths)
    if (const auto at = rowOfPath_.find(path); at != rowOfPath_.end()) gone[at->second] = true;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (!gone[i]) {
      // The compaction keeps the survivors in order: with A, B, C and B removed, C moves from
      // index 2 to 1, so the index is rebuilt.
      if (kept != i) rows_[kept] = std::move(rows_[i]);
      ++kept;
    }
  rows_.resize(kept);
  indexRows();
}

void LibraryCatalog::indexRows() {
  rowOfPath_.clear();
  rowOfPath_.reserve(rows_.size());
  for (std::size_t i = 0; i < rows_.size(); ++i) rowOfPath_.emplace(rows_[i].path, i);
}

bool LibraryCatalog::refreshAndWait(const ScanPlaces& places, platform::FileSystem& fs) {
  platform::WorkQueue queue;
  bool ended = false;
  bool complete = false;
  // Both callbacks run only inside drainPosted, so apply runs on this thread.
  StartLibraryRefresh(
      queue, std::make_shared<LibraryRefresh>(places, stamps(), fs),
      [&](RefreshBatch batch) {
        apply(batch.changes);
        // complete comes from the last batch alone. A job that ends without one leaves the result
        // false.
        if (batch.last) complete = batch.complete;
      },
      [&](const platform::WorkQueue::Outcome&) { ended = true; });
  // Each round waits up to 100 ms for posted work and then runs it, until the finished callback
  // sets ended.
  while (!ended) {
    queue.waitForPosted(std::chrono::milliseconds(100));
    queue.drainPosted();
  }
  return complete;
}
