/*
 * Tests how the library view keeps a scan in a store file between runs and refreshes it in the
 * background. The fixture builds music in memory and runs the core once, so that the first scan
 * fills the store in a temporary folder. Each test then starts new CoreRun objects on the same
 * store, changes the files between runs, and drains the core's work queue until the refresh ends.
 * CountingFileSystem shows whether a run read any file. A second run open at the same time shows
 * that it reads the store and writes nothing to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "browser/LibraryKeeper.h"
#include "platform/MemoryFileSystem.h"
#include "support/CountingFileSystem.h"
#include "support/DrainUntil.h"
#include "support/FakeMountTable.h"
#include "support/Mp3Builder.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlayback.h"
#include "support/TempDir.h"
#include "tracks/TrackColumns.h"
#include "tracks/TrackSort.h"
#include "window/MainWindowCore.h"

namespace {

using Strings = std::vector<std::string>;

std::string Track(const std::string& title, int frames) {
  // Every track has the same artist and its own title, so titles tell changed files apart, and
  // more frames give a bigger file.
  return Id3v23TextTag({.title = title, .artist = "Ann"}) + Mp3Frames(MpegFrame{}, frames);
}

// One run of the window's core on the music of /music (in memory) and a store in a temporary
// folder that outlives the runs.
struct CoreRun {
  CoreRun(platform::FileSystem& fs, const std::string& store) : fs(fs) {
    // The library's folders and store are set after FormCreate and before any view switch starts a
    // scan.
    core.FormCreate();
    core.library().EventInterval = std::chrono::milliseconds(0);
    core.library().setLibraryFolders({"/music"});
    core.library().useLibraryStore(store);
  }

  Strings Column(std::string_view name) {
    TrackGrid& grid = core.tables().grid(GridId::Library);
    Strings texts;
    // An empty grid keeps one blank row, so the loop skips it.
    for (int row = 1; !grid.isEmpty() && row < grid.rowCount(); ++row)
      texts.push_back(grid.cell(row, core.tables().ColumnByName(grid, name)));
    return texts;
  }
  [[nodiscard]] bool WaitForRefresh() {
    // Runs queued work until the refresh ends. The result must be checked, because false means the
    // drain stopped before the refresh had ended.
    return DrainUntil(core.workQueue(), [this] { return !core.library().kept().refreshing(); });
  }

  platform::FileSystem& fs;
  ScriptedDialogs dialogs;
  ScriptedPlayback playback;
  FakeMountTable mounts;
  // fs, dialogs, playback and mounts are declared before core, so they are built first and exist
  // when core is built.
  MainWindowCore core{{dialogs, dialogs, playback, dialogs, &dialogs}, "", fs, mounts};
};

class LibraryKeeperTest : public testing::Test {
 protected:
  LibraryKeeperTest() {
    music.addFile("/music/a.mp3", Track("Ay", 10));
    music.addFile("/music/b.mp3", Track("Bee", 10));
    music.addFile("/music/sub/c.mp3", Track("Sea", 10));
    // The first run scans and keeps what it found.
    CoreRun first(music, store);
    first.core.Execute(MainCommand::View2);
    // One scan progress entry shows that the first run had nothing kept and scanned the disk.
    EXPECT_EQ(first.dialogs.scanProgress().size(), 1u);
  }

  platform::MemoryFileSystem music;
  TempDir dir;
  std::string store = dir.file("data/library.sqlite");
  const Strings kKept = {"a.mp3", "b.mp3", "c.mp3"};
};

TEST_F(LibraryKeeperTest, AScanIsKeptAndShownAtTheNextRunWithoutReadingAFile) {
  CountingFileSystem counting(music);
  CoreRun next(counting, store);
  next.core.Execute(MainCommand::View2);

  // Shown at once, before anything of the refresh arrived, and with nothing read.
  EXPECT_TRUE(next.dialogs.scanProgress().empty());
  EXPECT_EQ(next.Column(kColumnFileName), kKept);
  // looks counts the reads made through the counting file system; zero shows that the grid came
  // from the store.
  EXPECT_EQ(counting.looks, 0);
  // The refresh runs in the background and is still going when the kept rows are shown.
  EXPECT_TRUE(next.core.library().kept().refreshing());
  ASSERT_TRUE(next.WaitForRefresh());
  // Nothing changed on the disk: the refresh read nothing either.
  EXPECT_EQ(counting.looks, 0);
  EXPECT_EQ(next.Column(kColumnFileName), kKept);
  EXPECT_NE(next.core.browser().lblInfo().find("The library is up to date: 3 files."),
            std::string::npos)
      << next.core.browser().lblInfo();
}

TEST_F(LibraryKeeperTest, ARefreshBringsTheGridAndTheStoreUpToDate) {
  music.addFile("/music/b.mp3", Track("Bee Two", 12));  // changed
  music.remove("/music/sub/c.mp3");
  music.addFile("/music/d.mp3", Track("Dee", 10));
  {
    CoreRun next(music, store);
    next.core.Execute(MainCommand::View2);
    EXPECT_EQ(next.Column(kColumnFileName), kKept);
    ASSERT_TRUE(next.WaitForRefresh());
    EXPECT_EQ(next.Column(kColumnFileName), (Strings{"a.mp3", "b.mp3", "d.mp3"}));
    EXPECT_EQ(next.Column(kColumnTitle), (Strings{"Ay", "Bee Two", "Dee"}));
    EXPECT_EQ(next.core.tables().MP3Size(next.core.tables().grid(GridId::Library)).Count, 3);
  }
  CoreRun third(music, store);
  third.core.Execute(MainCommand::View2);
  // The third run shows the new titles before its own refresh, which shows that the second run
  // wrote its refresh to the store.
  EXPECT_EQ(third.Column(kColumnTitle), (Strings{"Ay", "Bee Two", "Dee"}));
  ASSERT_TRUE(third.WaitForRefresh());
}

TEST_F(LibraryKeeperTest, ACancelledRefreshRemovesNothing) {
  music.remove("/music/a.mp3");
  music.remove("/music/b.mp3");
  CoreRun next(music, store);
  next.core.Execute(MainCommand::View2);
  // The refresh is cancelled before any result is applied, so a and b are not removed.
  next.core.library().CancelRescan();
  EXPECT_FALSE(next.core.library().kept().refreshing());
  // Work posted before the cancel still runs here, and it must not remove rows either.
  next.core.workQueue().drainPosted();
  EXPECT_EQ(next.Column(kColumnFileName), kKept);
  EXPECT_EQ(next.core.library().kept().catalog().rows().size(), 3u);
  EXPECT_NE(next.core.browser().lblInfo().find("nothing was removed"), std::string::npos)
      << next.core.browser().lblInfo();
}

// A second window at the same time shows the kept rows, says it only reads the store, and
// writes nothing to it.
TEST_F(LibraryKeeperTest, ASecondRunAtTheSameTimeOnlyReadsTheStore) {
  // writer is opened first and stays open through the reader's whole run.
  CoreRun writer(music, store);
  music.addFile("/music/d.mp3", Track("Dee", 10));
  {
    CoreRun reader(music, store);
    reader.core.Execute(MainCommand::View2);
    ASSERT_TRUE(reader.WaitForRefresh());
    EXPECT_EQ(reader.Column(kColumnFileName), (Strings{"a.mp3", "b.mp3", "c.mp3", "d.mp3"}));
    EXPECT_NE(reader.core.browser().lblInfo().find("this one only reads it"), std::string::npos)
        << reader.core.browser().lblInfo();
  }
  CoreRun later(music, store);
  // The reader's d.mp3 never reached the store.
  EXPECT_EQ(later.core.library().kept().catalog().rows().size(), 3u);
}

// F5 in the Library view rescans; in the Folder Tree view it does nothing.
TEST_F(LibraryKeeperTest, RescanFindsWhatWasAddedSinceTheSwitch) {
  CoreRun next(music, store);
  // In the Folder Tree view Rescan starts no refresh.
  next.core.Execute(MainCommand::Rescan);
  EXPECT_FALSE(next.core.library().kept().refreshing());
  next.core.Execute(MainCommand::View2);
  ASSERT_TRUE(next.WaitForRefresh());
  music.addFile("/music/e.mp3", Track("Ee", 10));
  next.core.Execute(MainCommand::Rescan);
  ASSERT_TRUE(next.WaitForRefresh());
  EXPECT_EQ(next.Column(kColumnFileName), (Strings{"a.mp3", "b.mp3", "c.mp3", "e.mp3"}));
}

// A sort moves the grid's rows: a refresh still changes each file's own row.
TEST_F(LibraryKeeperTest, ARefreshAfterASortChangesTheRowsOfItsFiles) {
  CoreRun next(music, store);
  next.core.Execute(MainCommand::View2);
  ASSERT_TRUE(next.WaitForRefresh());
  TrackTables& tables = next.core.tables();
  TrackGrid& grid = tables.grid(GridId::Library);
  SortByHeaderClick(tables, grid, tables.ColumnByName(grid, kColumnFileName));
  // A second click on the same header reverses the order.
  SortByHeaderClick(tables, grid, tables.ColumnByName(grid, kColumnFileName));  // Z to A
  ASSERT_EQ(next.Column(kColumnFileName), (Strings{"c.mp3", "b.mp3", "a.mp3"}));
  music.addFile("/music/a.mp3", Track("Ay Two", 12));
  music.remove("/music/b.mp3");
  next.core.Execute(MainCommand::Rescan);
  ASSERT_TRUE(next.WaitForRefresh());
  // Rows are matched by file: c keeps its place, a's row takes the new title, and b's row is gone.
  EXPECT_EQ(next.Column(kColumnTitle), (Strings{"Sea", "Ay Two"}));
}

}  // namespace
