/*
 * Tests LibraryRefresh, the walk that sets the files under chosen folders against stored size and
 * time stamps and posts what changed in batches. It is driven both directly and through
 * LibraryCatalog::refreshAndWait. WatchedFileSystem sits between the walk and a memory file
 * system. It counts every file opened for reading and refuses to list chosen folders, so tests can
 * tell which files were read and what happens when part of a place cannot be walked. Row lists are
 * compared with Summary, which sorts so that order does not matter, or with Paths where the order
 * is the point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "library/LibraryCatalog.h"
#include "library/LibraryRefresh.h"
#include "platform/MemoryFileSystem.h"
#include "support/ForwardingFileSystem.h"
#include "support/Mp3Builder.h"

namespace {

using Strings = std::vector<std::string>;

std::string Mp3(const std::string& title) {
  return Id3v23TextTag({.title = title, .artist = "Ann"}) + Mp3Frames(MpegFrame{}, 10);
}

// Counts the files opened for reading, and refuses the listing of chosen folders.
class WatchedFileSystem : public ForwardingFileSystem {
 public:
  using ForwardingFileSystem::ForwardingFileSystem;
  // Counts opens per path; ReadPaths uses only the keys, so a file opened twice is listed once.
  std::map<std::string, int> reads;
  std::set<std::string> unlisted;

  std::unique_ptr<platform::ReadFile> openRead(const std::string& path) override {
    ++reads[path];
    return ForwardingFileSystem::openRead(path);
  }
  bool listDirectory(const std::string& path, std::vector<platform::DirEntry>& entries) override {
    // Trailing slashes are stripped, keeping a lone '/', so both '/music/a/' and '/music/a' match
    // an entry in unlisted.
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (unlisted.contains(folder)) return false;
    return ForwardingFileSystem::listDirectory(path, entries);
  }
  bool directoryExists(const std::string& path) override {
    // This matches the path as given, so a place named in unlisted also looks absent, as an
    // unmounted disk would.
    return !unlisted.contains(path) && ForwardingFileSystem::directoryExists(path);
  }
};

// The map's keys come out sorted, so the paths read come out in path order.
Strings ReadPaths(const WatchedFileSystem& fs) {
  Strings paths;
  for (const auto& [path, count] : fs.reads) paths.push_back(path);
  return paths;
}

ScanPlaces Places(const Strings& folders) {
  ScanPlaces places;
  for (const std::string& folder : folders) places.entries.push_back({folder, true});
  return places;
}

Strings Paths(const std::vector<StoredTrack>& rows) {
  Strings paths;
  for (const StoredTrack& row : rows) paths.push_back(row.path);
  return paths;
}

// What a row holds, in path order: so two libraries compare whatever order their rows came in.
Strings Summary(const std::vector<StoredTrack>& rows) {
  Strings lines;
  for (const StoredTrack& r : rows)
    lines.push_back(r.path + "|" + std::to_string(r.size) + "|" + std::to_string(r.modifiedNs) +
                    "|" + r.info.title + "|" + std::to_string(r.info.duration));
  std::ranges::sort(lines);
  return lines;
}

// Holds three MP3s in two folders, a playlist, a text file and one MP3 under /other; the rows that
// appear are the .mp3 and .m3u files, never notes.txt.
struct Library {
  Library() {
    fs.addFile("/music/b/3.mp3", Mp3("Three"));
    fs.addFile("/music/a/2.mp3", Mp3("Two"));
    fs.addFile("/music/a/1.mp3", Mp3("One"));
    fs.addFile("/music/Mix.m3u", "#EXTM3U\n");
    fs.addFile("/music/notes.txt", "x");
    fs.addFile("/other/x.mp3", Mp3("X"));
  }
  platform::MemoryFileSystem fs;
  // watched forwards to fs, so any change made to fs shows through it as well.
  WatchedFileSystem watched{fs};
  LibraryCatalog catalog;
};

TEST(LibraryRefreshTest, AFirstRefreshFindsTheFilesInTheScansOrder) {
  Library lib;
  EXPECT_TRUE(lib.catalog.refreshAndWait(Places({"/music"}), lib.fs));
  // The files of subfolders come before the playlist at /music's own level, and within a folder 1
  // comes before 2, whatever order the files were added in.
  EXPECT_EQ(Paths(lib.catalog.rows()),
            (Strings{"/music/a/1.mp3", "/music/a/2.mp3", "/music/b/3.mp3", "/music/Mix.m3u"}));
  const StoredTrack& one = lib.catalog.rows()[0];
  EXPECT_EQ(one.info.title, "One");
  EXPECT_EQ(one.info.artist, "Ann");
  EXPECT_EQ(one.size, static_cast<std::int64_t>(lib.fs.content("/music/a/1.mp3")->size()));
  EXPECT_EQ(one.modifiedNs, lib.fs.fileStamp("/music/a/1.mp3")->modifiedNs);
  // The playlist's row holds its byte size: '#EXTM3U\n' is 8 bytes.
  EXPECT_EQ(lib.catalog.rows()[3].size, 8);
}

// A file added, one changed, one removed, one moved: the rows are those of a fresh scan, and
// only the new and changed files are read.
TEST(LibraryRefreshTest, ARefreshAfterChangesMatchesAFreshScanAndReadsOnlyWhatChanged) {
  Library lib;
  ASSERT_TRUE(lib.catalog.refreshAndWait(Places({"/music"}), lib.fs));
  lib.fs.addFile("/music/b/4.mp3", Mp3("Four"));
  lib.fs.addFile("/music/a/2.mp3", Mp3("Two, again"));
  lib.fs.remove("/music/b/3.mp3");
  lib.fs.addFolder("/music/c");
  // The moved file is a new path with no stored stamp, so it must be read, as the reads below
  // show.
  ASSERT_TRUE(lib.fs.rename("/music/a/1.mp3", "/music/c/1.mp3"));

  EXPECT_TRUE(lib.catalog.refreshAndWait(Places({"/music"}), lib.watched));
  LibraryCatalog fresh;
  ASSERT_TRUE(fresh.refreshAndWait(Places({"/music"}), lib.fs));
  EXPECT_EQ(Summary(lib.catalog.rows()), Summary(fresh.rows()));
  // These are the changed a/2, the new b/4 and the moved c/1; Mix.m3u kept its stamp and was not
  // opened.
  EXPECT_EQ(ReadPaths(lib.watched),
            (Strings{"/music/a/2.mp3", "/music/b/4.mp3", "/music/c/1.mp3"}));
  // Rows found again keep their place; new ones come last.
  EXPECT_EQ(Paths(lib.catalog.rows()),
            (Strings{"/music/a/2.mp3", "/music/Mix.m3u", "/music/b/4.mp3", "/music/c/1.mp3"}));
}

TEST(LibraryRefreshTest, NothingChangedNothingRead) {
  Library lib;
  ASSERT_TRUE(lib.catalog.refreshAndWait(Places({"/music"}), lib.fs));
  const Strings before = Summary(lib.catalog.rows());
  EXPECT_TRUE(lib.catalog.refreshAndWait(Places({"/music"}), lib.watched));
  // Nothing was opened at all: matching stamps alone spared every file.
  EXPECT_TRUE(lib.watched.reads.empty());
  EXPECT_EQ(Summary(lib.catalog.rows()), before);
}

// Batches: every change once, in order, the last one marked, removals only there.
TEST(LibraryRefreshTest, ChangesArriveInBatchesAndRemovalsInTheLast) {
  Library lib;
  // gone.mp3 is stored but not on disk, so it must be removed; a/1.mp3 is stored with its current
  // stamp, so it is neither read nor upserted.
  StoredStamps stored{{"/music/gone.mp3", {1, 1}},
                      {"/music/a/1.mp3", *lib.fs.fileStamp("/music/a/1.mp3")}};
  LibraryRefresh refresh(Places({"/music"}), stored, lib.fs);
  // One row per batch, so every upsert arrives in a batch of its own.
  refresh.batchRows = 1;
  std::vector<RefreshBatch> batches;
  refresh.run(
      [&](RefreshBatch b) {
        batches.push_back(std::move(b));
        return true;
      },
      [] { return false; });
  ASSERT_FALSE(batches.empty());
  Strings upserts;
  for (std::size_t i = 0; i < batches.size(); ++i) {
    EXPECT_EQ(batches[i].last, i + 1 == batches.size());
    EXPECT_LE(batches[i].changes.upserts.size(), 1u);
    if (!batches[i].last) {
      EXPECT_TRUE(batches[i].changes.removals.empty());
    }
    for (const StoredTrack& t : batches[i].changes.upserts) upserts.push_back(t.path);
  }
  // These come in walk order and leave out a/1.mp3, whose stamp matched.
  EXPECT_EQ(upserts, (Strings{"/music/a/2.mp3", "/music/b/3.mp3", "/music/Mix.m3u"}));
  EXPECT_EQ(batches.back().changes.removals, Strings{"/music/gone.mp3"});
  EXPECT_TRUE(batches.back().complete);
  // Four files found (a/1, a/2, b/3 and Mix.m3u); three read, all but a/1.
  EXPECT_EQ(batches.back().filesFound, 4u);
  EXPECT_EQ(batches.back().filesRead, 3u);
}

// Cancelled at any point of the walk: no row goes, whatever the walk had not reached yet.
TEST(LibraryRefreshTest, ACancelledRefreshRemovesNothing) {
  Library lib;
  ASSERT_TRUE(lib.catalog.refreshAndWait(Places({"/music", "/other"}), lib.fs));
  lib.fs.remove("/other/x.mp3");
  lib.fs.remove("/music/b/3.mp3");
  // looks is how many cancel checks pass before one says cancel: 0 stops at the first check, and
  // higher values stop later, so cancelling is tried at many points of the walk.
  for (int looks = 0; looks < 12; ++looks) {
    SCOPED_TRACE(looks);
    LibraryRefresh refresh(Places({"/music", "/other"}), lib.catalog.stamps(), lib.fs);
    std::vector<RefreshBatch> batches;
    int seen = 0;
    refresh.run(
        [&](RefreshBatch b) {
          batches.push_back(std::move(b));
          return true;
        },
        [&] { return ++seen > looks; });
    ASSERT_FALSE(batches.empty());
    // Even when cancelled, the walk posts a last batch, and marks it incomplete.
    EXPECT_TRUE(batches.back().last);
    EXPECT_FALSE(batches.back().complete);
    // Both deleted files would be removals on a complete walk, yet none appear here.
    for (const RefreshBatch& batch : batches) EXPECT_TRUE(batch.changes.removals.empty());
  }
}

TEST(LibraryRefreshTest, AnOwnerThatStopsTakingBatchesEndsTheWalk) {
  Library lib;
  // {} gives no stored stamps, so every file found is new.
  LibraryRefresh refresh(Places({"/music"}), {}, lib.fs);
  refresh.batchRows = 1;
  int posts = 0;
  // The first post returns true and the second false, so no third post is made.
  refresh.run([&](RefreshBatch) { return ++posts < 2; }, [] { return false; });
  EXPECT_EQ(posts, 2);
}

// A place that is not there (a disk not mounted), or a folder that cannot be listed, keeps its
// rows; the rest of the walk still counts.
TEST(LibraryRefreshTest, WhatCouldNotBeWalkedKeepsItsRows) {
  Library lib;
  ASSERT_TRUE(lib.catalog.refreshAndWait(Places({"/music", "/other"}), lib.fs));
  lib.fs.remove("/music/b/3.mp3");
  // /other looks absent and /music/a cannot be listed, so their rows stay; b/3.mp3, in a folder
  // that was walked, still goes.
  lib.watched.unlisted = {"/other", "/music/a"};
  // This returns false because part of the walk could not be done.
  EXPECT_FALSE(lib.catalog.refreshAndWait(Places({"/music", "/other"}), lib.watched));
  EXPECT_EQ(Paths(lib.catalog.rows()),
            (Strings{"/music/a/1.mp3", "/music/a/2.mp3", "/music/Mix.m3u", "/other/x.mp3"}));
}

// Rows of places no longer in the list go with a complete walk of the others.
TEST(LibraryRefreshTest, RowsOutsideThePlacesGo) {
  Library lib;
  ASSERT_TRUE(lib.catalog.refreshAndWait(Places({"/music", "/other"}), lib.fs));
  // /music has left the list, and the walk of /other is complete, so the rows of /music are
  // removed.
  EXPECT_TRUE(lib.catalog.refreshAndWait(Places({"/other"}), lib.watched));
  EXPECT_EQ(Paths(lib.catalog.rows()), Strings{"/other/x.mp3"});
}

TEST(LibraryRefreshTest, TheStatusLineSaysWhatTheRefreshDoes) {
  RefreshBatch batch;
  // 12345 is printed with a thousands comma.
  batch.filesFound = 12345;
  batch.filesRead = 7;
  // The batch is not the last, so the status says the refresh is running.
  EXPECT_EQ(RefreshStatusText(batch), "Refreshing the library: 12,345 files found, 7 read...");
  batch.last = true;
  // The batch is last but not complete, so the status says nothing was removed.
  EXPECT_EQ(RefreshStatusText(batch),
            "The library was refreshed in part: 12,345 files found; nothing was removed.");
  batch.complete = true;
  EXPECT_EQ(RefreshStatusText(batch), "The library is up to date: 12,345 files.");
}

}  // namespace
