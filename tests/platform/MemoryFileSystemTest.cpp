/*
 * Tests MemoryFileSystem. Its paths, reads and listings answer the way the local tests expect the
 * disk to, and file stamps rise with each write. Switchable faults make a single step fail, so
 * ReplaceFileAtomically can be seen to leave the old content and no temporary. faultsHit counts
 * the faults that struck, and each test checks it to confirm exactly which step failed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/MemoryFileSystem.h"

namespace {

using platform::MemoryFileSystem;

// Reads from offset 0 up to size(). A negative read result is clamped to 0, so the string comes
// back empty instead of being resized to a huge length.
std::string ReadAll(platform::ReadFile& file) {
  std::string bytes(static_cast<std::size_t>(file.size()), '\0');
  bytes.resize(static_cast<std::size_t>(
      std::max<std::int64_t>(file.readAt(0, bytes.data(), bytes.size()), 0)));
  return bytes;
}

TEST(MemoryFileSystem, FilesAndFoldersAnswerLikeTheDisk) {
  MemoryFileSystem fs;
  fs.addFile("/music/a.mp3", "0123456789");
  EXPECT_TRUE(fs.fileExists("/music/a.mp3"));
  EXPECT_FALSE(fs.fileExists("/music"));
  EXPECT_TRUE(fs.directoryExists("/music"));
  // A trailing slash, and the root itself, are accepted as folder paths.
  EXPECT_TRUE(fs.directoryExists("/music/"));
  EXPECT_TRUE(fs.directoryExists("/"));
  EXPECT_EQ(fs.fileSize("/music/a.mp3"), 10);
  // As on disk, a folder's size is 0 and a missing file's is -1.
  EXPECT_EQ(fs.fileSize("/music"), 0);
  EXPECT_EQ(fs.fileSize("/music/b.mp3"), -1);
  EXPECT_FALSE(fs.openRead("/music"));

  auto file = fs.openRead("/music/a.mp3");
  ASSERT_TRUE(file);
  char buf[8] = {};
  EXPECT_EQ(file->readAt(6, buf, sizeof buf), 4);
  EXPECT_EQ(std::string(buf, 4), "6789");
  EXPECT_EQ(file->readAt(20, buf, sizeof buf), 0);
  EXPECT_EQ(file->readAt(-1, buf, sizeof buf), -1);

  EXPECT_FALSE(fs.createFile("/missing/x.mp3")) << "no folder to hold it";
  EXPECT_FALSE(fs.createFile("/music")) << "a folder holds the name";
  EXPECT_TRUE(fs.createDirectory("/music/sub/"));
  // The name created with a trailing slash is taken without one, so both spellings name one
  // folder.
  EXPECT_FALSE(fs.createDirectory("/music/sub"));
  std::vector<platform::DirEntry> entries;
  ASSERT_TRUE(fs.listDirectory("/music", entries));
  ASSERT_EQ(entries.size(), 2u);
  // Checked in this order without sorting: a.mp3 comes before sub.
  EXPECT_EQ(entries[0].name, "a.mp3");
  EXPECT_EQ(entries[0].kind, platform::EntryKind::File);
  EXPECT_EQ(entries[1].name, "sub");
  EXPECT_EQ(entries[1].kind, platform::EntryKind::Directory);
  EXPECT_FALSE(fs.listDirectory("/nope", entries));
}

// Each write stamps a file later than any before; copies and moves keep the stamp.
TEST(MemoryFileSystem, FileStampsFollowWritesCopiesAndMoves) {
  MemoryFileSystem fs;
  fs.addFile("/a.mp3", "abc");
  fs.addFile("/b.mp3", "");
  const auto a = fs.fileStamp("/a.mp3");
  const auto b = fs.fileStamp("/b.mp3");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->size, 3);
  // b, added after a, gets a later stamp although nothing was written in between.
  EXPECT_LT(a->modifiedNs, b->modifiedNs);
  EXPECT_TRUE(fs.copyTimes("/a.mp3", "/b.mp3"));
  EXPECT_EQ(fs.fileStamp("/b.mp3")->modifiedNs, a->modifiedNs);
  // createFile truncates /a.mp3 and stamps it later than b.
  fs.createFile("/a.mp3");
  EXPECT_GT(fs.fileStamp("/a.mp3")->modifiedNs, b->modifiedNs);
  fs.setModificationTime("/a.mp3", 42);
  ASSERT_TRUE(fs.rename("/a.mp3", "/c.mp3"));
  // rename keeps the time set to 42, along with the size 0 left by the truncation.
  EXPECT_EQ(fs.fileStamp("/c.mp3"), (platform::FileStamp{0, 42}));
  EXPECT_FALSE(fs.fileStamp("/a.mp3"));
  EXPECT_FALSE(fs.fileStamp("/"));
}

TEST(MemoryFileSystem, TimesCopyOnlyBetweenFilesAndReadBackFromMemory) {
  MemoryFileSystem fs;
  fs.addFile("/a.mp3", "abc");
  fs.addFile("/b.mp3", "");
  EXPECT_TRUE(fs.copyTimes("/a.mp3", "/b.mp3"));
  EXPECT_FALSE(fs.copyTimes("/a.mp3", "/none.mp3"));
  // In memory this reads the held content, the same as openRead.
  auto back = fs.openReadFromDisk("/a.mp3");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->size(), 3);
  EXPECT_FALSE(fs.openReadFromDisk("/none.mp3"));
}

TEST(MemoryFileSystem, OpenReadersKeepTheContentARenameReplacesButSeeATruncation) {
  MemoryFileSystem fs;
  fs.addFile("/a.mp3", "old");
  auto reader = fs.openRead("/a.mp3");
  auto out = fs.createFile("/a.tmp");
  ASSERT_TRUE(out && out->write("new", 3) && out->flush() && out->close());
  EXPECT_FALSE(out->write("x", 1)) << "closed";
  ASSERT_TRUE(fs.rename("/a.tmp", "/a.mp3"));
  EXPECT_EQ(*fs.content("/a.mp3"), "new");
  EXPECT_EQ(fs.filePaths(), std::vector<std::string>{"/a.mp3"});
  // The reader opened before the rename still reads "old": the rename puts new content under the
  // name without touching what existing readers hold.
  EXPECT_EQ(ReadAll(*reader), "old");

  auto second = fs.openRead("/a.mp3");
  ASSERT_TRUE(fs.createFile("/a.mp3"));
  // createFile on the same name empties the content in place, so a reader already open sees it.
  EXPECT_EQ(ReadAll(*second), "") << "truncated under the reader, as on the disk";
}

// Each switch makes its step fail, is counted, and leaves an atomic replacement without effect.
TEST(MemoryFileSystem, SwitchedFailuresStrikeTheirStepOnly) {
  struct Case {
    const char* name;
    MemoryFileSystem::Faults faults;
  };
  const Case cases[] = {
      {"create", {.create = true}}, {"write", {.writeLimit = 2}}, {"flush", {.flush = true}},
      {"close", {.close = true}},   {"rename", {.rename = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem fs;
    fs.addFile("/list.m3u", "old");
    fs.faults = c.faults;
    const bool replaced = platform::ReplaceFileAtomically(
        fs, "/list.m3u", ".tmp", [](platform::WriteFile& file) { return file.write("new", 3); });
    EXPECT_FALSE(replaced);
    // Exactly one fault fires in each case, so the replace stops at the step that failed.
    EXPECT_EQ(fs.faultsHit, 1);
    EXPECT_EQ(*fs.content("/list.m3u"), "old");
    // Only the original file is left, with no temporary.
    EXPECT_EQ(fs.filePaths(), std::vector<std::string>{"/list.m3u"});
  }
  MemoryFileSystem fs;
  fs.faults.writeLimit = 3;
  auto out = fs.createFile("/x");
  ASSERT_TRUE(out);
  EXPECT_TRUE(out->write("abc", 3)) << "within the limit";
  EXPECT_EQ(fs.faultsHit, 0);
}

TEST(MemoryFileSystem, RefusedFoldersCannotBeOpenedByPathOrFromAbove) {
  MemoryFileSystem fs;
  fs.addFile("/music/a/x.mp3", "x");
  fs.addFolder("/music/b");
  fs.faults.refusedFolders = {"/music/b"};
  const auto music = fs.openFolder("/music/");
  ASSERT_TRUE(music);
  std::vector<platform::DirEntry> entries;
  ASSERT_TRUE(music->list(entries));
  // b is still listed; the refusal applies only to opening it.
  EXPECT_EQ(entries.size(), 2u);
  const auto a = music->openSubfolder("a");
  ASSERT_TRUE(a);
  ASSERT_TRUE(a->list(entries));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "x.mp3");
  EXPECT_FALSE(a->identity()) << "folders in memory have no identity";
  EXPECT_FALSE(music->openSubfolder("b"));
  EXPECT_FALSE(fs.openFolder("/music/b"));
  // The refusal by subfolder name and the refusal by path are each counted once.
  EXPECT_EQ(fs.faultsHit, 2);
  EXPECT_FALSE(music->openSubfolder("none"));
  EXPECT_EQ(fs.faultsHit, 2) << "a missing folder is no fault";
}

}  // namespace
