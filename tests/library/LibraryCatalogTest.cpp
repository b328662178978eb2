/*
 * Tests LibraryCatalog across runs. A catalog given a store path loads the rows its last refresh
 * saved. A second catalog on the same path only reads. One built without a path keeps its rows in
 * memory only. Each test lays two tagged MP3 files in a memory file system and refreshes them with
 * refreshAndWait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/LibraryCatalog.h"
#include "platform/MemoryFileSystem.h"
#include "support/Mp3Builder.h"
#include "support/TempDir.h"

namespace {

using Strings = std::vector<std::string>;

Strings Paths(const std::vector<StoredTrack>& rows) {
  Strings paths;
  for (const StoredTrack& row : rows) paths.push_back(row.path);
  return paths;
}

ScanPlaces Music() { return {{{"/music", true}}, {}}; }

struct Disk {
  Disk() {
    fs.addFile("/music/a.mp3", Id3v23TextTag({.title = "A"}) + Mp3Frames(MpegFrame{}, 10));
    fs.addFile("/music/b.mp3", Id3v23TextTag({.title = "B"}) + Mp3Frames(MpegFrame{}, 10));
  }
  platform::MemoryFileSystem fs;
  TempDir dir;
  // The store file sits in a temporary folder, and each catalog built on this path opens the same
  // store.
  std::string store = dir.file("library.sqlite");
};

TEST(LibraryCatalogTest, WhatARefreshFoundIsThereAtTheNextStart) {
  Disk disk;
  {
    LibraryCatalog catalog(disk.store);
    EXPECT_EQ(catalog.status(), "");
    EXPECT_TRUE(catalog.writesStore());
    ASSERT_TRUE(catalog.refreshAndWait(Music(), disk.fs));
  }
  // The file is removed between runs, yet the next catalog still loads a.mp3 from the store until
  // its own refresh sees it gone.
  disk.fs.remove("/music/a.mp3");
  {
    LibraryCatalog catalog(disk.store);
    EXPECT_EQ(Paths(catalog.rows()), (Strings{"/music/a.mp3", "/music/b.mp3"}));
    EXPECT_EQ(catalog.rows()[1].info.title, "B");
    ASSERT_TRUE(catalog.refreshAndWait(Music(), disk.fs));
  }
  // A third catalog, opened after the second refresh, finds only b.mp3, so that refresh wrote the
  // removal to the store.
  EXPECT_EQ(Paths(LibraryCatalog(disk.store).rows()), Strings{"/music/b.mp3"});
}

// The second instance follows the disk in memory and says why nothing is kept.
TEST(LibraryCatalogTest, ASecondInstanceRefreshesWithoutWriting) {
  Disk disk;
  LibraryCatalog first(disk.store);
  LibraryCatalog second(disk.store);
  EXPECT_FALSE(second.writesStore());
  EXPECT_EQ(second.status(),
            "Another Songloom keeps the library store up to date; this one only reads it.");
  ASSERT_TRUE(second.refreshAndWait(Music(), disk.fs));
  EXPECT_EQ(Paths(second.rows()), (Strings{"/music/a.mp3", "/music/b.mp3"}));
  // The writing instance never refreshed, so the store stays empty: the second instance's rows
  // lived only in its memory.
  EXPECT_TRUE(LibraryCatalog(disk.store).rows().empty());
}

TEST(LibraryCatalogTest, WithoutAStoreTheRowsLastTheRun) {
  Disk disk;
  // There is no path, so there is no store to write and no status to report.
  LibraryCatalog catalog;
  EXPECT_FALSE(catalog.writesStore());
  EXPECT_EQ(catalog.status(), "");
  ASSERT_TRUE(catalog.refreshAndWait(Music(), disk.fs));
  EXPECT_EQ(Paths(catalog.rows()), (Strings{"/music/a.mp3", "/music/b.mp3"}));
}

}  // namespace
