/*
 * Checks DriveScan, which walks a list of places, each a folder and whether to go into its
 * subfolders, and hands every matching file to the OnFile hook, counting only the files the hook
 * accepts. Within a place, mp3 files from the whole subtree come before the playlists, and
 * ExportMode takes mp3 files only. Progress goes to the scripted dialogs, which can cancel at a
 * chosen point. The fixture's FaultyFileSystem can make folders unreadable; the scan lists those
 * in NotEntered. Folder identity keeps links, bind mounts and repeated places from being walked
 * twice, and fenced folders are not entered.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/ShortenText.h"
#include "search/DriveScan.h"
#include "support/FaultyFileSystem.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using Strings = std::vector<std::string>;

// Two places: A holds x.mp3, b.m3u, c.pls, notes.txt and the subfolder B with y.mp3; C holds
// z.mp3.
class DriveScanTest : public ::testing::Test {
 protected:
  DriveScanTest() {
    dir.write("A/x.mp3", "x");
    dir.write("A/b.m3u", "#EXTM3U\r\n");
    dir.write("A/c.pls", "[playlist]\r\n");
    dir.write("A/notes.txt", "n");
    dir.write("A/B/y.mp3", "y");
    dir.write("C/z.mp3", "z");
    // With no interval between event pumps, the dialogs get control after each entry, so a cancel
    // scripted at a given count lands there.
    scan.EventInterval = std::chrono::milliseconds(0);  // events after every entry
    scan.OnFile = [this](const std::string& path) {
      found.push_back(relative(path));
      return true;
    };
  }

  std::string relative(const std::string& path) const {
    // Strips the temporary folder and its slash, so tests compare paths such as "A/x.mp3".
    return path.starts_with(dir.path() + "/") ? path.substr(dir.path().size() + 1) : path;
  }

  // Turns the relative places and fences into paths inside the temporary folder.
  ScanPlaces places(std::vector<ScanEntry> entries, Strings fenced = {}) const {
    for (ScanEntry& entry : entries) entry.path = dir.file(entry.path);
    for (std::string& folder : fenced) folder = dir.file(folder);
    return {std::move(entries), std::move(fenced)};
  }

  TempDir dir;
  ScriptedDialogs dialogs;
  FaultyFileSystem fs;
  DriveScan scan{dialogs, fs};
  Strings found;
};

TEST_F(DriveScanTest, PlacesInTurnMp3FilesBeforePlaylists) {
  scan.FormCreate(places({{"A", true}, {"C", true}}));
  // ShowModal returns false for a scan that ran to the end and true for one that was cancelled.
  EXPECT_FALSE(scan.ShowModal());
  EXPECT_EQ(found, (Strings{"A/x.mp3", "A/B/y.mp3", "A/b.m3u", "A/c.pls", "C/z.mp3"}));
  EXPECT_EQ(scan.FoundCount(), 5);
  ASSERT_EQ(dialogs.scanProgress().size(), 1u);
  const ShownScanProgress& shown = dialogs.scanProgress().front();
  EXPECT_EQ(shown.caption, "Scanning...");
  // The drive list is a "Drive" heading followed by each place in order.
  EXPECT_EQ(shown.drives, (Strings{"Drive", dir.file("A"), dir.file("C")}));
  EXPECT_EQ(shown.lblFnd, "5");
  EXPECT_EQ(shown.lblFile, "z.mp3");
  // The labels end on the last file offered and its folder, shortened for display.
  EXPECT_EQ(shown.lblFolder, ShortenText(dir.file("C/")));
  EXPECT_GT(dialogs.processEventsCalls(), 0);
}

TEST_F(DriveScanTest, ExportModeFindsMp3FilesOnly) {
  scan.ExportMode = true;
  scan.FormCreate(places({{"A", true}, {"C", true}}));
  scan.ShowModal();
  EXPECT_EQ(found, (Strings{"A/x.mp3", "A/B/y.mp3", "C/z.mp3"}));
  EXPECT_EQ(dialogs.scanProgress().front().caption, "Export in process...");
}

TEST_F(DriveScanTest, AnEntryWithoutSubfoldersKeepsToItsOwnFiles) {
  scan.FormCreate(places({{"A", false}}));
  scan.ShowModal();
  // Without subfolders A/B is skipped, but A's own playlists still follow its mp3 file.
  EXPECT_EQ(found, (Strings{"A/x.mp3", "A/b.m3u", "A/c.pls"}));
}

TEST_F(DriveScanTest, OnlyFilesThatTheHookTakesAreCounted) {
  dir.mkdir("A/folder.mp3");  // matches the mask, but is no track
  scan.OnFile = [this](const std::string& path) {
    found.push_back(relative(path));
    return !path.ends_with(".m3u");  // went away before its row was filled
  };
  scan.FormCreate(places({{"A", true}}));
  scan.ShowModal();
  EXPECT_EQ(found, (Strings{"A/x.mp3", "A/B/y.mp3", "A/b.m3u", "A/c.pls"}));
  // Four files are offered; the .m3u the hook refused is not counted, and folder.mp3 is never
  // offered because it is a folder.
  EXPECT_EQ(scan.FoundCount(), 3);
  EXPECT_EQ(scan.lblFnd(), "3");
}

TEST_F(DriveScanTest, FoldersThatCannotBeEnteredAreKeptForTheWholeScan) {
  dir.write("C/D/w.mp3", "w");
  // Unreadable folders are given with a trailing slash, while NotEntered names them without one.
  fs.unreadableFolders = {dir.file("A/B/"), dir.file("C/D/")};
  scan.FormCreate(places({{"A", true}, {"C", true}}));
  scan.ShowModal();
  EXPECT_EQ(found, (Strings{"A/x.mp3", "A/b.m3u", "A/c.pls", "C/z.mp3"}));
  EXPECT_EQ(scan.NotEntered().named(), (Strings{dir.file("A/B"), dir.file("C/D")}));
  // A second FormCreate and ShowModal on the same scan clears NotEntered before walking.
  scan.FormCreate(places({{"C", true}}));
  fs.unreadableFolders.clear();
  scan.ShowModal();
  EXPECT_TRUE(scan.NotEntered().empty()) << "a new scan starts afresh";
}

TEST_F(DriveScanTest, CancelStopsTheScanAndKeepsWhatWasFound) {
  // The cancel comes at the second scripted point; by then A's two mp3 files were offered.
  dialogs.willCancelScanAt(2);
  scan.FormCreate(places({{"A", true}, {"C", true}}));
  EXPECT_TRUE(scan.ShowModal());
  EXPECT_EQ(found, (Strings{"A/x.mp3", "A/B/y.mp3"}));
  EXPECT_TRUE(scan.Cancelled());
  EXPECT_EQ(scan.ScanList().size(), 1u);  // C was never started

  DriveScan early(dialogs, fs);
  dialogs.willCancelScanAt(0);  // before the scan starts
  early.FormCreate(places({{"A", true}}));
  EXPECT_TRUE(early.ShowModal());
  EXPECT_EQ(early.FoundCount(), 0);
}

// A bind mount of A inside A/B is a loop that no link shows: its folder is A by identity.
class BoundFileSystem : public FaultyFileSystem {
 public:
  BoundFileSystem(std::string bound, std::string target)
      : bound_(std::move(bound)), target_(std::move(target)) {}
  std::optional<platform::FolderIdentity> folderIdentity(const std::string& path) override {
    return FaultyFileSystem::folderIdentity(path.starts_with(bound_) ? target_ : path);
  }

 private:
  std::string bound_;
  std::string target_;
};

TEST_F(DriveScanTest, ABindMountLoopIsEnteredOnce) {
  dir.write("A/B/bind/x.mp3", "x");  // what the bind shows of A
  BoundFileSystem bound(dir.file("A/B/bind/"), dir.file("A/"));
  DriveScan loop(dialogs, bound);
  loop.OnFile = scan.OnFile;
  loop.ExportMode = true;
  loop.FormCreate(places({{"A", true}}));
  loop.ShowModal();
  // A/B/bind/x.mp3 is never offered because its folder has A's identity and A was already entered.
  EXPECT_EQ(found, (Strings{"A/x.mp3", "A/B/y.mp3"}));
}

TEST_F(DriveScanTest, WalksFollowNoLinkEnterNoFolderTwiceAndStopAtFences) {
  dir.write("C/usb/stick.mp3", "s");  // a mount of a stick: fenced
  ASSERT_EQ(::symlink(dir.file("C").c_str(), dir.file("A/B/toC").c_str()), 0);
  // toC links from inside A to C, and loop links A back to itself; neither link is followed.
  ASSERT_EQ(::symlink(dir.file("A").c_str(), dir.file("A/loop").c_str()), 0);
  // A twice (also inside another place) and C: every folder once.
  scan.ExportMode = true;
  // A is given twice and A/B lies inside A, yet each folder is walked once; C/usb is fenced, so
  // stick.mp3 is never offered.
  scan.FormCreate(places({{"A", true}, {"A/B", true}, {"C", true}, {"A", true}}, {"C/usb"}));
  scan.ShowModal();
  EXPECT_EQ(found, (Strings{"A/x.mp3", "A/B/y.mp3", "C/z.mp3"}));
}

}  // namespace
