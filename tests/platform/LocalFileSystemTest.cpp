/*
 * Tests the local file system from platform::localFileSystem() on real temporary folders. It
 * covers positional reads, size-and-time stamps, creating, renaming and copying files, listing and
 * opening folders, and paths longer than the system limit. POSIX calls such as utimensat, symlink,
 * stat and lstat set up or check state that the interface does not expose. FaultyFileSystem is
 * used where ReplaceFileAtomically must meet refused creates or names taken between attempts, and
 * its counters show how often each step ran. The FIFO cases run each call through
 * ReturnsWithoutBlocking, so a call that waits on the FIFO fails the test instead of hanging the
 * run.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "support/DeepFolderChain.h"
#include "support/FaultyFileSystem.h"
#include "support/TempDir.h"

namespace {

platform::FileSystem& fs() { return platform::localFileSystem(); }

// Runs call on a thread of its own. A call that has not returned after a long wait is stuck in
// an open of the FIFO: opening both of its ends here lets it go on, and the answer is false, so
// a fault fails the test instead of hanging it.
bool ReturnsWithoutBlocking(const std::string& fifo, const std::function<void()>& call) {
  // std::async with launch::async gives the call its own thread. The returned future's destructor
  // would wait for it, so the timeout branch must release the call before returning.
  std::future<void> done = std::async(std::launch::async, call);
  if (done.wait_for(std::chrono::seconds(20)) == std::future_status::ready) return true;
  // On Linux, opening a FIFO read-write with O_NONBLOCK succeeds at once and counts as both a
  // reader and a writer, so an open waiting for the other end can proceed.
  const int release = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  // The release descriptor stays open until the call has finished, so the call cannot get stuck
  // again on the same FIFO.
  done.wait();
  if (release >= 0) ::close(release);
  return false;
}

bool IsFifo(const std::string& path) {
  // lstat rather than stat, so a link left at the FIFO's name is not taken for the FIFO. The check
  // shows that no call removed or replaced it.
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// A 10-byte file read at offset 6 into 8 bytes gives the 4 remaining bytes. Offset 20, past the
// end, gives 0 rather than an error, and only the negative offset gives -1.
TEST(LocalFileSystem, PositionalReadsAreShortAtTheEndAndRejectNegativeOffsets) {
  TempDir dir;
  const auto path = dir.write("a.bin", "0123456789");
  auto file = fs().openRead(path);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->size(), 10);
  char buf[8] = {};
  EXPECT_EQ(file->readAt(6, buf, sizeof buf), 4);
  EXPECT_EQ(std::string(buf, 4), "6789");
  EXPECT_EQ(file->readAt(20, buf, sizeof buf), 0);
  EXPECT_EQ(file->readAt(-1, buf, sizeof buf), -1);
}

TEST(LocalFileSystem, AFileStampIsItsSizeAndModificationTimeInNanoseconds) {
  TempDir dir;
  const std::string path = dir.write("a.mp3", "abcd");
  // UTIME_OMIT in the first slot leaves the access time alone. Only the modification time is set,
  // to 1'700'000'000 s and 123'456'789 ns.
  const timespec times[2] = {{0, UTIME_OMIT}, {1'700'000'000, 123'456'789}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  // The stamp joins the two into one count next to the 4-byte size: 1'700'000'000 × 10^9 +
  // 123'456'789 = 1'700'000'000'123'456'789.
  EXPECT_EQ(fs().fileStamp(path), (platform::FileStamp{4, 1'700'000'000'123'456'789}));
  // A folder has no stamp, and neither has a missing path.
  EXPECT_FALSE(fs().fileStamp(dir.path()));
  EXPECT_FALSE(fs().fileStamp(dir.file("none.mp3")));
}

TEST(LocalFileSystem, FoldersAndMissingFilesDoNotOpen) {
  TempDir dir;
  // A folder named like a music file shows that openRead refuses by kind, not by name.
  dir.mkdir("x.mp3");
  EXPECT_FALSE(fs().openRead(dir.file("x.mp3")));
  EXPECT_FALSE(fs().openRead(dir.file("missing.mp3")));
  // A missing file answers -1, while the folder answers 0, so a size of 0 alone does not show that
  // a file exists.
  EXPECT_EQ(fs().fileSize(dir.file("missing.mp3")), -1);
  EXPECT_EQ(fs().fileSize(dir.file("x.mp3")), 0);
  EXPECT_TRUE(fs().directoryExists(dir.file("x.mp3")));
  EXPECT_FALSE(fs().fileExists(dir.file("x.mp3")));
}

TEST(LocalFileSystem, NothingWaitsOnAFifo) {
  struct Case {
    const char* what;
    std::function<bool(const std::string& fifo, const TempDir& dir)> run;  // true: refused
  };
  // Each case reaches the FIFO through a different call, for reading or for writing. Each must
  // return false promptly instead of waiting for the FIFO's other end.
  const std::vector<Case> cases = {
      {"openRead", [](const std::string& fifo, const TempDir&) { return !fs().openRead(fifo); }},
      {"readWholeFile",
       [](const std::string& fifo, const TempDir&) {
         std::string content;
         return !platform::readWholeFile(fs(), fifo, content);
       }},
      {"createFile",
       [](const std::string& fifo, const TempDir&) { return !fs().createFile(fifo); }},
      {"createNewFile",
       [](const std::string& fifo, const TempDir&) { return !fs().createNewFile(fifo); }},
      {"listDirectory",
       [](const std::string& fifo, const TempDir&) {
         std::vector<platform::DirEntry> entries;
         return !fs().listDirectory(fifo, entries);
       }},
      {"copyFile from",
       [](const std::string& fifo, const TempDir& dir) {
         // A refused copy must also leave no partly made target behind.
         return !fs().copyFile(fifo, dir.file("copy.mp3")) &&
                !fs().fileExists(dir.file("copy.mp3"));
       }},
      {"copyFile to",
       [](const std::string& fifo, const TempDir& dir) {
         // Here the FIFO is the target, so a copy that opened it for writing would wait for a
         // reader.
         return !fs().copyFile(dir.write("song.mp3", "audio"), fifo);
       }},
  };
  for (const Case& c : cases) {
    // A fresh folder per case keeps a FIFO or copy.mp3 left by one case from affecting the next.
    TempDir dir;
    const std::string fifo = dir.fifo("x.mp3");
    bool refused = false;
    // c.what names the case in the failure message, since every case shares one test.
    EXPECT_TRUE(ReturnsWithoutBlocking(fifo, [&] { refused = c.run(fifo, dir); })) << c.what;
    EXPECT_TRUE(refused) << c.what;
    // The FIFO must still be in place, so refusing it by deleting or replacing it fails as well.
    EXPECT_TRUE(IsFifo(fifo)) << c.what;
  }
}

TEST(LocalFileSystem, WriteRenameAndCopyKeepContentAndTime) {
  TempDir dir;
  auto out = fs().createFile(dir.file("new.tmp"));
  ASSERT_TRUE(out);
  ASSERT_TRUE(out->write("abc", 3));
  ASSERT_TRUE(out->flush());
  ASSERT_TRUE(out->close());
  dir.write("old.txt", "old content");
  // rename onto an existing name replaces it: old.txt now holds the three bytes written to
  // new.tmp, and new.tmp is gone.
  ASSERT_TRUE(fs().rename(dir.file("new.tmp"), dir.file("old.txt")));
  EXPECT_EQ(ReadFileBytes(dir.file("old.txt")), "abc");
  EXPECT_FALSE(fs().fileExists(dir.file("new.tmp")));

  const auto src = dir.write("src.mp3", "audio");
  // Both access and modification time are set to 1'000'000'000 s; copyFile must carry the
  // modification seconds over to copy.mp3.
  struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, src.c_str(), times, 0), 0);
  ASSERT_TRUE(fs().copyFile(src, dir.file("copy.mp3")));
  struct stat st {};
  ASSERT_EQ(::stat(dir.file("copy.mp3").c_str(), &st), 0);
  EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);
  EXPECT_EQ(ReadFileBytes(dir.file("copy.mp3")), "audio");
}

// The kernel's copy fills a created file with the whole source, after what it already holds, and
// the file and its folder can be flushed by path afterwards; a missing one cannot.
TEST(LocalFileSystem, CopyFileContentCopiesEveryByteAndFlushesGoByPath) {
  TempDir dir;
  // 3 MiB plus 7 bytes is not a multiple of the 4096-byte buffer, so the last chunk copied is
  // short.
  std::string bytes(3 * 1024 * 1024 + 7, '\0');
  // The pattern shifts with each 4096-byte block, so neighbouring blocks differ, and a block
  // repeated or dropped changes the result.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 4096);
  const std::string source = dir.write("src.mp3", bytes);
  const auto in = fs().openRead(source);
  auto out = fs().createNewFile(dir.file("copy.mp3"));
  ASSERT_TRUE(in && out);
  // Two bytes written first: the expected "ab" + bytes shows that copyFileContent writes after
  // what the output already holds, not from offset 0.
  ASSERT_TRUE(out->write("ab", 2));
  std::vector<char> buffer(4096);
  EXPECT_TRUE(fs().copyFileContent(*in, *out, buffer));
  ASSERT_TRUE(out->close());
  EXPECT_EQ(ReadFileBytes(dir.file("copy.mp3")), "ab" + bytes);
  EXPECT_TRUE(fs().flushFile(dir.file("copy.mp3")));
  EXPECT_TRUE(fs().flushFolder(dir.path()));
  // Flushing by path fails for a file or folder that does not exist.
  EXPECT_FALSE(fs().flushFile(dir.file("missing.mp3")));
  EXPECT_FALSE(fs().flushFolder(dir.file("missing")));
}

TEST(LocalFileSystem, TimesAreCarriedOverAndAReadBackFromTheDiskGivesTheContent) {
  TempDir dir;
  const auto src = dir.write("src.mp3", "audio");
  // Access time 1'000'000'000 s + 5 ns and modification time 1'200'000'000 s + 7 ns differ, so
  // swapping them is caught, and the modification nanoseconds are compared exactly.
  const struct timespec times[2] = {{1000000000, 5}, {1200000000, 7}};
  ASSERT_EQ(::utimensat(AT_FDCWD, src.c_str(), times, 0), 0);
  const auto copy = dir.write("copy.mp3", "audio");
  ASSERT_TRUE(fs().copyTimes(src, copy));
  struct stat st {};
  ASSERT_EQ(::stat(copy.c_str(), &st), 0);
  EXPECT_EQ(st.st_atim.tv_sec, 1000000000);
  EXPECT_EQ(st.st_mtim.tv_sec, 1200000000);
  EXPECT_EQ(st.st_mtim.tv_nsec, 7);
  // copyTimes fails when either end is missing.
  EXPECT_FALSE(fs().copyTimes(dir.file("none.mp3"), copy));
  EXPECT_FALSE(fs().copyTimes(src, dir.file("none.mp3")));

  auto written = fs().createNewFile(dir.file("new.mp3"));
  ASSERT_TRUE(written && written->write("fresh", 5) && written->flush() && written->close());
  // Reads back a file written, flushed and closed just before; it must give the same 5 bytes.
  const auto back = fs().openReadFromDisk(dir.file("new.mp3"));
  ASSERT_TRUE(back);
  char buf[8] = {};
  EXPECT_EQ(back->readAt(0, buf, sizeof buf), 5);
  EXPECT_EQ(std::string(buf, 5), "fresh");
  EXPECT_FALSE(fs().openReadFromDisk(dir.file("none.mp3")));
  // A folder is refused like a missing file.
  EXPECT_FALSE(fs().openReadFromDisk(dir.path()));
}

TEST(LocalFileSystem, ListingMarksLinksAndKinds) {
  TempDir dir;
  dir.write("f.mp3", "x");
  dir.mkdir("sub");
  // The link points at a folder, and the listing must mark it as a link while still giving the
  // kind of what it points to.
  ASSERT_EQ(::symlink(dir.file("sub").c_str(), dir.file("link").c_str()), 0);
  std::vector<platform::DirEntry> entries;
  ASSERT_TRUE(fs().listDirectory(dir.path(), entries));
  // Sorting by name keeps the checks independent of the order the directory yields entries.
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.name < b.name; });
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "f.mp3");
  EXPECT_EQ(entries[0].kind, platform::EntryKind::File);
  EXPECT_EQ(entries[1].name, "link");
  EXPECT_TRUE(entries[1].isSymlink);
  EXPECT_EQ(entries[1].kind, platform::EntryKind::Directory);
  EXPECT_EQ(entries[2].name, "sub");
  EXPECT_FALSE(entries[2].isSymlink);
  // entries is reused from above; only the false return for a missing folder is checked.
  EXPECT_FALSE(fs().listDirectory(dir.file("nope"), entries));
}

std::vector<std::string> SortedNames(const std::vector<platform::DirEntry>& entries) {
  std::vector<std::string> names;
  for (const platform::DirEntry& entry : entries) names.push_back(entry.name);
  std::sort(names.begin(), names.end());
  return names;
}

TEST(LocalFileSystem, AnOpenFolderListsAndOpensItsSubfoldersButNoLinks) {
  TempDir dir;
  dir.write("top/sub/f.mp3", "x");
  // A link inside top that points at its sibling sub.
  ASSERT_EQ(::symlink(dir.file("top/sub").c_str(), dir.file("top/link").c_str()), 0);
  const auto top = fs().openFolder(dir.file("top"));
  ASSERT_TRUE(top);
  std::vector<platform::DirEntry> entries;
  ASSERT_TRUE(top->list(entries));
  // The link shows up in the open folder's listing by name, next to the real subfolder.
  EXPECT_EQ(SortedNames(entries), (std::vector<std::string>{"link", "sub"}));
  ASSERT_TRUE(top->list(entries)) << "a second listing starts from the top again";
  EXPECT_EQ(entries.size(), 2u);
  // The open folder's identity equals folderIdentity taken by path, so either way names the same
  // folder.
  EXPECT_EQ(top->identity(), fs().folderIdentity(dir.file("top")));
  const auto sub = top->openSubfolder("sub");
  ASSERT_TRUE(sub);
  ASSERT_TRUE(sub->list(entries));
  EXPECT_EQ(SortedNames(entries), std::vector<std::string>{"f.mp3"});
  // openSubfolder refuses a link even though it leads to a real folder, and it also refuses a
  // missing name and a file. Only openFolder on a whole path follows the link.
  EXPECT_FALSE(top->openSubfolder("link"));
  EXPECT_FALSE(top->openSubfolder("none"));
  EXPECT_FALSE(sub->openSubfolder("f.mp3"));
  // A file's path does not open as a folder.
  EXPECT_FALSE(fs().openFolder(dir.file("top/sub/f.mp3")));
  EXPECT_TRUE(fs().openFolder(dir.file("top/link"))) << "a path given whole follows links";
}

// 20 folders of 250 bytes each: the bottom's paths are longer than the system accepts.
TEST(LocalFileSystem, PathsLongerThanTheSystemAcceptsAreReadAndListed) {
  TempDir dir;
  const DeepFolderChain chain(dir.path(), 20, {{20, "deep.mp3"}}, "deep", std::string(250, 'f'));
  const std::string file = chain.filePaths().front();
  // Cutting at the last '/' gives the bottom folder, which holds deep.mp3.
  const std::string folder = file.substr(0, file.rfind('/'));
  // 20 names of 250 bytes already make 5000 bytes before separators, well past the 4096 checked
  // here.
  ASSERT_GT(file.size(), 4096u);
  EXPECT_TRUE(fs().fileExists(file));
  EXPECT_TRUE(fs().directoryExists(folder));
  EXPECT_EQ(fs().fileSize(file), 4);
  const auto read = fs().openRead(file);
  ASSERT_TRUE(read);
  char buf[4] = {};
  EXPECT_EQ(read->readAt(0, buf, sizeof buf), 4);
  EXPECT_EQ(std::string(buf, 4), "deep");
  std::vector<platform::DirEntry> entries;
  ASSERT_TRUE(fs().listDirectory(folder, entries));
  EXPECT_EQ(SortedNames(entries), std::vector<std::string>{"deep.mp3"});
  // The folder's identity and an open handle must both be obtainable at this depth.
  EXPECT_TRUE(fs().folderIdentity(folder));
  EXPECT_TRUE(fs().openFolder(folder));
  EXPECT_FALSE(fs().fileExists(folder + "/none.mp3"));
  EXPECT_FALSE(fs().fileExists(dir.path() + "/" + std::string(5000, 'n')))
      << "a single name longer than any path";
}

TEST(LocalFileSystem, CopyReplacesTheTargetAndNeverEmptiesItsSource) {
  TempDir dir;
  std::string big(3 * 1024 * 1024 + 7, '\0');
  // i * 131 % 251 repeats every 251 bytes, out of step with any power-of-two block, so a misplaced
  // block changes the content.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 131 % 251);
  const auto src = dir.write("big.mp3", big);
  // The target starts with the same bytes and is longer. A copy that did not truncate would leave
  // its tail, and the comparison would fail.
  const auto target = dir.write("target.mp3", big + "longer than the source");
  EXPECT_TRUE(fs().copyFile(src, target));
  EXPECT_EQ(ReadFileBytes(target), big);

  // Copying a file onto itself is refused, and the source keeps every byte instead of being
  // truncated to empty.
  EXPECT_FALSE(fs().copyFile(src, src));
  EXPECT_EQ(ReadFileBytes(src), big);
  EXPECT_FALSE(fs().copyFile(dir.file("none.mp3"), dir.file("none copy.mp3")));
  EXPECT_FALSE(fs().fileExists(dir.file("none copy.mp3")));
  // A folder as the source is refused too.
  EXPECT_FALSE(fs().copyFile(dir.mkdir("folder"), dir.file("folder copy")));
}

TEST(LocalFileSystem, ReplacingThroughALinkKeepsTheLinkAndReplacesItsTarget) {
  TempDir dir;
  const auto target = dir.write("music/song.mp3", "old");
  ASSERT_EQ(::symlink(target.c_str(), dir.file("link.mp3").c_str()), 0);
  const auto write = [](platform::WriteFile& file) { return file.write("new", 3); };
  // The call names the link, and "~" is the temporary suffix.
  ASSERT_TRUE(platform::ReplaceFileAtomically(fs(), dir.file("link.mp3"), "~", write));
  struct stat st {};
  // lstat, not stat: the name must still be a symbolic link after the replace, while the new bytes
  // are read through its target.
  ASSERT_EQ(::lstat(dir.file("link.mp3").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(ReadFileBytes(target), "new");
  // Only song.mp3 remains in the target's folder, so no temporary is left there.
  EXPECT_EQ(SortedFolderNames(dir.file("music")), std::vector<std::string>{"song.mp3"});
}

TEST(LocalFileSystem, AFailedReplaceLeavesTheFileAndNoTemporary) {
  TempDir dir;
  const auto path = dir.write("list.m3u", "old");
  // The callback writes and then returns false, so ReplaceFileAtomically must discard the partial
  // temporary and keep "old".
  const auto fail = [](platform::WriteFile& file) { return file.write("partial", 7) && false; };
  EXPECT_FALSE(platform::ReplaceFileAtomically(fs(), path, ".tmp", fail));
  EXPECT_EQ(ReadFileBytes(path), "old");
  EXPECT_EQ(SortedFolderNames(dir.path()), std::vector<std::string>{"list.m3u"});
}

TEST(LocalFileSystem, CreateNewFileNeverOpensWhatExists) {
  TempDir dir;
  const auto file = dir.write("a.mp3", "old");
  // A dangling link points at a name that does not exist; createNewFile must not create "nowhere"
  // through it.
  ASSERT_EQ(::symlink(dir.file("nowhere").c_str(), dir.file("dangling").c_str()), 0);
  // An existing file, a folder, a FIFO and a dangling link each count as a taken name.
  for (const std::string& path : {file, dir.mkdir("sub"), dir.fifo("fifo"), dir.file("dangling")})
    EXPECT_FALSE(fs().createNewFile(path)) << path;
  EXPECT_EQ(ReadFileBytes(file), "old");
  // The dangling link was not followed to create its target.
  EXPECT_FALSE(fs().fileExists(dir.file("nowhere")));
  auto created = fs().createNewFile(dir.file("new.mp3"));
  ASSERT_TRUE(created);
  ASSERT_TRUE(created->write("new", 3));
  ASSERT_TRUE(created->close());
  EXPECT_EQ(ReadFileBytes(dir.file("new.mp3")), "new");
}

TEST(LocalFileSystem, TheDefaultCreateNewFileRefusesTakenNamesToo) {
  TempDir dir;
  const auto file = dir.write("a.mp3", "old");
  FaultyFileSystem faulty;  // the qualified calls run the default, not the override
  // No dangling link in this list: only a file, a folder and a FIFO are checked against the
  // default.
  for (const std::string& path : {file, dir.mkdir("sub"), dir.fifo("fifo")})
    EXPECT_FALSE(faulty.platform::FileSystem::createNewFile(path)) << path;
  EXPECT_EQ(ReadFileBytes(file), "old");
  auto created = faulty.platform::FileSystem::createNewFile(dir.file("new.mp3"));
  ASSERT_TRUE(created);
  ASSERT_TRUE(created->write("new", 3));
  ASSERT_TRUE(created->close());
  EXPECT_EQ(ReadFileBytes(dir.file("new.mp3")), "new");
}

// The write callback shared by the replacement tests that follow.
const auto kWriteNew = [](platform::WriteFile& file) { return file.write("new", 3); };

TEST(LocalFileSystem, AFolderThatRefusesNewFilesIsTriedOnce) {
  TempDir dir;
  const auto path = dir.write("song.mp3", "old");
  FaultyFileSystem faulty;
  // With every create refused, ReplaceFileAtomically stops after one createNewFile call instead of
  // trying other temporary names, and the folder stays as it was.
  faulty.failCreate = true;
  EXPECT_FALSE(platform::ReplaceFileAtomically(faulty, path, "~", kWriteNew));
  EXPECT_EQ(faulty.createNewFileCalls, 1);
  EXPECT_EQ(SortedFolderNames(dir.path()), std::vector<std::string>{"song.mp3"});
}

TEST(LocalFileSystem, TemporaryNamesTakenMeanwhileAreLeftAloneAndOthersTried) {
  TempDir dir;
  const auto path = dir.write("song.mp3", "old");
  FaultyFileSystem faulty;
  // The first three names tried are taken just before they can be created. The replacement goes on
  // to a fourth, and the renamed temporary's name starts with the path, the suffix and a dot.
  faulty.occupyNewFileNames = 3;
  ASSERT_TRUE(platform::ReplaceFileAtomically(faulty, path, "~", kWriteNew));
  EXPECT_EQ(ReadFileBytes(path), "new");
  ASSERT_EQ(faulty.renamed.size(), 1u);
  EXPECT_TRUE(faulty.renamed[0].starts_with(path + "~.")) << faulty.renamed[0];
  ASSERT_EQ(faulty.occupiedNames.size(), 3u);
  for (const std::string& taken : faulty.occupiedNames)
    EXPECT_EQ(ReadFileBytes(taken), FaultyFileSystem::kOccupiedBytes);

  // When no free name turns up, nothing is written and nothing removed.
  faulty.occupyNewFileNames = 1000;
  // With 1000 names taken, the attempts run out before a free name appears, and the replace fails.
  EXPECT_FALSE(platform::ReplaceFileAtomically(faulty, path, "~", kWriteNew));
  EXPECT_EQ(ReadFileBytes(path), "new");
  EXPECT_GT(faulty.occupiedNames.size(), 3u);
  for (const std::string& taken : faulty.occupiedNames)
    EXPECT_EQ(ReadFileBytes(taken), FaultyFileSystem::kOccupiedBytes);
  // The folder holds song.mp3 plus exactly the taken names, no temporary.
  EXPECT_EQ(SortedFolderNames(dir.path()).size(), faulty.occupiedNames.size() + 1);
}

TEST(LocalFileSystem, FilesOfTheLongestNamesAreReplacedToo) {
  // 253 bytes, two-byte characters from the second byte on: shortening must not split one.
  std::string name = "x";
  // 1 + 124 × 2 + 4 = 253 bytes.
  for (int i = 0; i < 124; ++i) name += "\xC3\xA9";
  name += ".mp3";
  // 1 + 99 × 2 = 199 bytes of the name are kept ahead of either suffix, ending on a whole two-byte
  // character.
  std::string kept = "x";
  for (int i = 0; i < 99; ++i) kept += "\xC3\xA9";
  for (const std::string suffix : {"~", ".songloom-tmp"}) {
    TempDir dir;
    const auto path = dir.write(name, "old");
    FaultyFileSystem faulty;
    EXPECT_TRUE(platform::ReplaceFileAtomically(faulty, path, suffix, kWriteNew)) << suffix;
    EXPECT_EQ(ReadFileBytes(path), "new");
    ASSERT_EQ(faulty.renamed.size(), 1u);
    // The temporary is the kept prefix, the suffix and a dot, in the same folder as the file.
    EXPECT_TRUE(faulty.renamed[0].starts_with(dir.file(kept + suffix + ".")));
    EXPECT_EQ(SortedFolderNames(dir.path()), std::vector<std::string>{name});
  }
}

}  // namespace
