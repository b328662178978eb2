/*
 * Tests CopyFiles, which copies numbered sources into a destination folder while a copy-progress
 * dialog is shown, and the CopyOutcome it returns. The outcome gives how many files were processed
 * and which copies were not made, were left behind half-written, arrived, or differ from their
 * source. The fixture writes sources into a temporary folder and runs CopyFiles inside
 * ScriptedDialogs::showCopyProgress, whose result says whether the person cancelled.
 * FaultyFileSystem fields set before a call inject a failure at a chosen copy. Two tests use an
 * in-memory file system wrapped by RecordingFileSystem to check the exact order of creating,
 * writing, closing, flushing and reading back.
 */
#include "compile/CopyFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "compile/CompilationNames.h"
#include "platform/MemoryFileSystem.h"
#include "support/FaultyFileSystem.h"
#include "support/RecordingFileSystem.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

namespace stdfs = std::filesystem;

// dest is made from dir when the fixture is built, so dir must stay declared before it. A test
// that copies a second time points dest at a new TempDir so the first copies are not in the way.
class CopyFilesTest : public ::testing::Test {
 protected:
  // Source files "src/1.mp3" … holding their own name as bytes.
  std::vector<std::string> Sources(int count) {
    // Each source holds "bytes of N", so a copy's content shows which source it came from.
    std::vector<std::string> paths;
    for (int i = 1; i <= count; ++i)
      paths.push_back(
          dir.write("src/" + std::to_string(i) + ".mp3", "bytes of " + std::to_string(i)));
    return paths;
  }

  // The sources as copies numbered in order, named as a folder compilation names them.
  static std::vector<CompilationCopy> Numbered(const std::vector<std::string>& sources) {
    // Rows run from 1 and serve as both number and position. The count is the whole list, so 10
    // sources give names like "01 1.mp3".
    std::vector<CompilationCopy> copies;
    const int count = static_cast<int>(sources.size());
    for (int row = 1; row <= count; ++row) {
      const std::string& source = sources[static_cast<std::size_t>(row - 1)];
      CompilationTrack track;
      track.source = source;
      copies.push_back({track, TargetName(row, count, source), row});
    }
    return copies;
  }

  CopyOutcome Copy(const std::vector<std::string>& sources, bool verify = false) {
    CopyOutcome outcome;
    // CopyFiles runs inside the dialog callback with the view it provides; the outcome is copied
    // out through the reference capture.
    cancelled = dialogs.showCopyProgress([&](CopyProgressView& view) {
      outcome = CopyFiles(Numbered(sources), dest, verify, view, dialogs, fs);
    });
    return outcome;
  }

  TempDir dir;
  std::string dest = dir.mkdir("dest/Untitled");
  FaultyFileSystem fs;
  ScriptedDialogs dialogs;
  bool cancelled = false;
};

TEST_F(CopyFilesTest, CopiesEveryFileInOrderAndShowsEachStep) {
  const std::vector<std::string> sources = Sources(3);
  const CopyOutcome outcome = Copy(sources);

  // processed counts each file handled, failed ones included, as the failure test below shows.
  EXPECT_EQ(outcome.processed, 3);
  EXPECT_TRUE(outcome.notCopied.empty());
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(SortedFolderNames(dest), (std::vector<std::string>{"1 1.mp3", "2 2.mp3", "3 3.mp3"}));
  EXPECT_EQ(ReadFileBytes(dest + "/2 2.mp3"), "bytes of 2");
  ASSERT_EQ(dialogs.copyProgress().size(), 1u);
  const ShownCopyProgress& shown = dialogs.copyProgress()[0];
  // range is the number of files, and position reaches it when all are done.
  EXPECT_EQ(shown.range, 3);
  EXPECT_EQ(shown.position, 3);
  EXPECT_EQ(shown.labels, (std::vector<std::string>{"1 1.mp3", "2 2.mp3", "3 3.mp3"}));
  EXPECT_EQ(shown.copied,
            (std::vector<std::string>{dest + "/1 1.mp3", dest + "/2 2.mp3", dest + "/3 3.mp3"}));
  // After each copy, and after each flush at the end.
  EXPECT_EQ(dialogs.processEventsCalls(), 6);
}

TEST_F(CopyFilesTest, CancelFinishesTheCurrentFileAndKeepsTheCopies) {
  struct Case {
    int cancelAfter, copied;
  };
  // Cancelling after 0 files copies none. Cancelling after all 10 still reports a cancel, and
  // every file is kept.
  for (const Case c : {Case{0, 0}, Case{3, 3}, Case{10, 10}}) {
    TempDir target;
    dest = target.path();
    dialogs.willCancelCopyAfter(c.cancelAfter);
    const CopyOutcome outcome = Copy(Sources(10));
    EXPECT_TRUE(cancelled) << c.cancelAfter;
    EXPECT_EQ(outcome.processed, c.copied);
    EXPECT_EQ(SortedFolderNames(dest).size(), static_cast<std::size_t>(c.copied));
    // The dialog gained one label per processed file, and no more.
    EXPECT_EQ(dialogs.copyProgress().back().labels.size(), static_cast<std::size_t>(c.copied));
  }
}

TEST_F(CopyFilesTest, AFailedCopyIsNotedAndTheLoopGoesOn) {
  const std::vector<std::string> sources = Sources(3);
  // copyFailsAtCall counts calls from 0, so 1 fails the second source, "2 2.mp3".
  fs.copyFailsAtCall = 1;
  const CopyOutcome outcome = Copy(sources);
  EXPECT_EQ(outcome.processed, 3);
  EXPECT_EQ(outcome.notCopied, std::vector<std::string>{dest + "/2 2.mp3"});
  EXPECT_EQ(SortedFolderNames(dest), (std::vector<std::string>{"1 1.mp3", "3 3.mp3"}));
  // The failed file still moves the progress on, to 3 of 3.
  EXPECT_EQ(dialogs.copyProgress()[0].position, 3);
}

TEST_F(CopyFilesTest, AHalfCopyIsRemoved) {
  const std::vector<std::string> sources = Sources(1);
  fs.failCopy = true;
  // The failed copy leaves its first 4 bytes. CopyFiles removes them, so nothing is named as left
  // behind.
  fs.failedCopyLeavesBytes = 4;
  const CopyOutcome outcome = Copy(sources);
  EXPECT_EQ(outcome.notCopied, std::vector<std::string>{dest + "/1 1.mp3"});
  EXPECT_TRUE(outcome.leftBehind.empty());
  EXPECT_TRUE(SortedFolderNames(dest).empty());
}

TEST_F(CopyFilesTest, AHalfCopyThatCannotBeRemovedIsNamed) {
  const std::vector<std::string> sources = Sources(3);
  fs.copyFailsAtCall = 1;
  fs.failedCopyLeavesBytes = 4;
  // With removal failing, the half copy stays. It is named both as not copied and as left behind,
  // and holds "byte", the first 4 bytes of "bytes of 2".
  fs.failRemove = true;
  const CopyOutcome outcome = Copy(sources);
  EXPECT_EQ(outcome.notCopied, std::vector<std::string>{dest + "/2 2.mp3"});
  EXPECT_EQ(outcome.leftBehind, std::vector<std::string>{dest + "/2 2.mp3"});
  EXPECT_EQ(ReadFileBytes(dest + "/2 2.mp3"), "byte");

  // A copy that failed before its target existed leaves nothing behind to name.
  TempDir other;
  dest = other.path();
  // -1 makes the copy fail before its target exists. The call counter is reset so the failure
  // again hits the second source.
  fs.failedCopyLeavesBytes = -1;
  fs.createNewFileCalls = 0;
  EXPECT_TRUE(Copy(sources).leftBehind.empty());
  EXPECT_EQ(SortedFolderNames(dest), (std::vector<std::string>{"1 1.mp3", "3 3.mp3"}));
}

TEST_F(CopyFilesTest, SameFileNamesFromTwoFoldersBothArrive) {
  // Both sources are named song.mp3; their number prefixes keep the copies apart.
  const std::string a = dir.write("rock/song.mp3", "rock");
  const std::string b = dir.write("jazz/song.mp3", "jazz");
  Copy({a, b});
  EXPECT_EQ(ReadFileBytes(dest + "/1 song.mp3"), "rock");
  EXPECT_EQ(ReadFileBytes(dest + "/2 song.mp3"), "jazz");
}

TEST_F(CopyFilesTest, CopiesKeepTheModificationTime) {
  const std::string source = dir.write("old.mp3", "old");
  // Three years back, far enough that a copy given the current time would not match.
  const auto then = stdfs::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 3);
  stdfs::last_write_time(source, then);
  Copy({source});
  // Compared with the time read back from the source, not with then, so only what the file system
  // stored matters.
  EXPECT_EQ(stdfs::last_write_time(dest + "/1 old.mp3"), stdfs::last_write_time(source));
}


// Each copy is created, written in large chunks and closed before the next is created, in the
// order given (not the names' order), so a stick lists them in that order; nothing waits for the
// disk per file: the copies, then their folders, are flushed once at the end, and only then read
// back when verifying.
TEST(CopyFilesOrderTest, FilesAreCreatedInOrderAndFlushedOnceBeforeTheyAreReadBack) {
  platform::MemoryFileSystem memory;
  // The test expects three writes for this file and one for each small one.
  const std::string big(2 * 1024 * 1024 + 5, 'b');  // three chunks
  memory.addFile("/src/z.mp3", "z");
  memory.addFile("/src/big.mp3", big);
  memory.addFile("/src/a.mp3", "a");
  // Folder 02 is added before 01, yet the expected flush order is 01, 02, then their parent.
  memory.addFolder("/dest/Mix/02");
  const auto copy = [](const std::string& source, const std::string& relative, int position) {
    CompilationTrack track;
    track.source = source;
    return CompilationCopy{track, relative, position};
  };
  const std::vector<CompilationCopy> copies = {copy("/src/z.mp3", "01/1 z.mp3", 1),
                                               copy("/src/big.mp3", "02/2 big.mp3", 2),
                                               copy("/src/a.mp3", "02/3 a.mp3", 3)};
  memory.addFolder("/dest/Mix/01");
  const std::string dest = "/dest/Mix";
  for (const bool verify : {false, true}) {
    SCOPED_TRACE(verify);
    // The loop runs twice on one memory file system. Removing the last run's copies keeps them
    // from standing in the way, since CopyFiles does not write over an existing file.
    for (const CompilationCopy& c : copies) memory.remove(dest + "/" + c.relativePath);
    // A new recorder per run starts with an empty event list.
    RecordingFileSystem fs(memory);
    ScriptedDialogs dialogs;
    CopyOutcome outcome;
    dialogs.showCopyProgress([&](CopyProgressView& view) {
      outcome = CopyFiles(copies, dest, verify, view, dialogs, fs);
    });
    EXPECT_TRUE(outcome.notCopied.empty());
    EXPECT_TRUE(outcome.differing.empty());
    EXPECT_EQ(outcome.arrived.size(), copies.size());
    std::vector<std::string> expected;
    for (const CompilationCopy& c : copies) {
      const std::string target = dest + "/" + c.relativePath;
      expected.push_back("create " + target);
      // Only the large source takes three writes. Each copy is created, written and closed before
      // the next is created.
      const int writes = c.track.source == "/src/big.mp3" ? 3 : 1;
      for (int i = 0; i < writes; ++i) expected.push_back("write " + target);
      expected.push_back("close " + target);
    }
    // All file flushes follow the last close, in copy order, then the folders flush, parent last.
    for (const CompilationCopy& c : copies) expected.push_back("flush file " + dest + "/" + c.relativePath);
    for (const char* folder : {"/dest/Mix/01", "/dest/Mix/02", "/dest/Mix"})
      expected.push_back(std::string("flush folder ") + folder);
    // Reading back happens only when verifying, after every flush.
    if (verify)
      for (const CompilationCopy& c : copies) expected.push_back("read back " + dest + "/" + c.relativePath);
    EXPECT_EQ(fs.events(), expected);
    EXPECT_EQ(*memory.content("/dest/Mix/02/2 big.mp3"), big);
    // The labels are the relative paths, subfolder included.
    EXPECT_EQ(dialogs.copyProgress()[0].labels,
              (std::vector<std::string>{"01/1 z.mp3", "02/2 big.mp3", "02/3 a.mp3"}));
  }
}

// A copy whose flush fails may be partial on the disk: removed and named; a folder that cannot
// be flushed names its copies, which stay.
TEST(CopyFilesFlushTest, ACopyOrFolderThatCannotBeFlushedIsNamed) {
  for (const bool folderOnly : {false, true}) {
    SCOPED_TRACE(folderOnly);
    platform::MemoryFileSystem memory;
    memory.addFile("/src/a.mp3", "a");
    memory.addFolder("/dest/Mix");
    CompilationTrack track;
    track.source = "/src/a.mp3";
    const std::vector<CompilationCopy> copies = {{track, "1 a.mp3", 1}};
    ScriptedDialogs dialogs;
    CopyOutcome outcome;
    // flushFolder always fails. flushFile fails too unless folderOnly is set, in which case it
    // goes on to the recorder.
    struct FolderFlushFails : RecordingFileSystem {
      using RecordingFileSystem::RecordingFileSystem;
      bool folderOnly = false;
      bool flushFile(const std::string& path) override {
        return folderOnly && RecordingFileSystem::flushFile(path);
      }
      bool flushFolder(const std::string&) override { return false; }
    } fs(memory);
    fs.folderOnly = folderOnly;
    dialogs.showCopyProgress([&](CopyProgressView& view) {
      outcome = CopyFiles(copies, "/dest/Mix", true, view, dialogs, fs);
    });
    // Either way the copy is named as not copied and not as arrived, and verify reads nothing back
    // as differing.
    EXPECT_EQ(outcome.notCopied, std::vector<std::string>{"/dest/Mix/1 a.mp3"});
    EXPECT_TRUE(outcome.arrived.empty());
    EXPECT_TRUE(outcome.differing.empty());
    // The copy is removed only when its own flush failed; a failed folder flush leaves it in
    // place.
    EXPECT_EQ(memory.content("/dest/Mix/1 a.mp3") != nullptr, folderOnly);
  }
}

TEST_F(CopyFilesTest, VerifyNamesACopyThatDoesNotReadBackAsItsSource) {
  const std::vector<std::string> sources = Sources(3);
  // Corrupts the second copy but keeps its size, so only a byte comparison can notice.
  fs.corruptCopyAtCall = 1;
  const CopyOutcome outcome = Copy(sources, true);
  EXPECT_EQ(outcome.differing, std::vector<std::string>{dest + "/2 2.mp3"});
  EXPECT_TRUE(outcome.notCopied.empty());
  // The differing copy still counts as arrived and is not named as not copied.
  EXPECT_EQ(outcome.arrived.size(), 3u);
  // The copy stays, named, for the person to judge: the fault may lie with the read-back.
  EXPECT_EQ(ReadFileBytes(dest + "/2 2.mp3").size(), ReadFileBytes(sources[1]).size());
  EXPECT_NE(ReadFileBytes(dest + "/2 2.mp3"), ReadFileBytes(sources[1]));
  EXPECT_EQ(ReadFileBytes(dest + "/3 3.mp3"), "bytes of 3");

  // Without verify nothing reads the copies back, so nothing is noticed.
  TempDir other;
  dest = other.path();
  // The counter is reset so the corruption again hits the second source in the new folder.
  fs.createNewFileCalls = 0;
  EXPECT_TRUE(Copy(sources, false).differing.empty());
  EXPECT_NE(ReadFileBytes(dest + "/2 2.mp3"), ReadFileBytes(sources[1]));
}

TEST_F(CopyFilesTest, VerifyCountsACopyThatCannotBeReadBackAsDiffering) {
  const std::vector<std::string> sources = Sources(1);
  // A copy that cannot be read back counts as differing, and its bytes are left as written.
  fs.failReadBack = true;
  const CopyOutcome outcome = Copy(sources, true);
  EXPECT_EQ(outcome.differing, std::vector<std::string>{dest + "/1 1.mp3"});
  EXPECT_EQ(ReadFileBytes(dest + "/1 1.mp3"), "bytes of 1");
}

TEST_F(CopyFilesTest, AFileInTheWayIsNeitherWrittenOverNorRemoved) {
  const std::vector<std::string> sources = Sources(2);
  // A file with the second copy's name already stands in the folder.
  dir.write("dest/Untitled/2 2.mp3", "someone else's");
  const CopyOutcome outcome = Copy(sources);
  // It is named as not copied but not as left behind, its content stays untouched, and the first
  // copy still arrives.
  EXPECT_EQ(outcome.notCopied, std::vector<std::string>{dest + "/2 2.mp3"});
  EXPECT_TRUE(outcome.leftBehind.empty());
  EXPECT_EQ(ReadFileBytes(dest + "/2 2.mp3"), "someone else's");
  EXPECT_EQ(ReadFileBytes(dest + "/1 1.mp3"), "bytes of 1");
}

}  // namespace
