/*
 * Checks TFileSearch, which splits SearchFile into a start folder and ';'-separated masks and
 * walks the tree once per mask. It calls OnChangeFolder on entering each folder, OnFileFind for
 * each entry the mask matches, and OnFinish once when all walks are done; FilesFound keeps full
 * paths only when OnFileFind is set. The constructor takes the pump run between entries, either a
 * function or the dialogs, and can take a file system; a pump or handler may set Stop. Folders
 * that cannot be entered go to NotEntered, no folder is entered twice, links are reported but
 * never followed, and CanEnterFolder and RememberFolders keep the walk out of chosen folders.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/MemoryFileSystem.h"
#include "search/FileFind.h"
#include "support/DeepFolderChain.h"
#include "support/FaultyFileSystem.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

// The tree of the usual cases: A holds x.mp3 and the subfolder B, B holds y.mp3 and z.pls.
void MakeUsualTree(const TempDir& dir) {
  dir.write("A/x.mp3", "x");
  dir.write("A/B/y.mp3", "y");
  dir.write("A/B/z.pls", "z");
}

// Records the events of one search as short texts, with paths relative to the fixture's
// folder: "change A/", "find A/B/ y.mp3", "finish".
class EventLog {
 public:
  // root_ ends in "/", so "<dir>/A/" becomes "A/" and "<dir>/A/x.mp3" becomes "A/x.mp3".
  EventLog(TFileSearch& search, const TempDir& dir) : root_(dir.path() + "/") {
    search.OnChangeFolder = [this](const std::string& folder, const platform::DirEntry&) {
      events.push_back("change " + relative(folder));
    };
    search.OnFileFind = [this](const std::string& folder, const platform::DirEntry& info) {
      // The folder arrives with its trailing slash and the entry's name separately, giving events
      // such as "find A/B/ y.mp3".
      events.push_back("find " + relative(folder) + " " + info.name);
    };
    search.OnFinish = [this](TFileSearch&) { events.push_back("finish"); };
  }

  std::string relative(const std::string& path) const {
    return path.starts_with(root_) ? path.substr(root_.size()) : path;
  }
  std::vector<std::string> relative(const std::vector<std::string>& paths) const {
    std::vector<std::string> result;
    for (const std::string& path : paths) result.push_back(relative(path));
    return result;
  }

  std::vector<std::string> events;

 private:
  std::string root_;
};

struct WalkCase {
  const char* name;
  std::vector<std::string> files;  // relative paths, folders made as needed
  std::string searchFile;          // relative to the fixture's folder
  bool recurse;
  std::vector<std::string> events;
  std::vector<std::string> found;
};

TEST(FileFindTest, ReportsFoldersAndMatchesInWalkOrder) {
  const std::vector<std::string> usual = {"A/x.mp3", "A/B/y.mp3", "A/B/z.pls"};
  const std::vector<WalkCase> cases = {
      {"recursive",
       usual,
       "A/*.mp3",
       true,
       {"change A/", "find A/ x.mp3", "change A/B/", "find A/B/ y.mp3", "finish"},
       {"A/x.mp3", "A/B/y.mp3"}},
      {"not recursive",
       usual,
       "A/*.mp3",
       false,
       {"change A/", "find A/ x.mp3", "finish"},
       {"A/x.mp3"}},
      {"two masks walk twice",
       usual,
       "A/*.mp3;*.pls",
       true,
       {"change A/", "find A/ x.mp3", "change A/B/", "find A/B/ y.mp3", "change A/", "change A/B/",
        "find A/B/ z.pls", "finish"},
       {"A/x.mp3", "A/B/y.mp3", "A/B/z.pls"}},
      {"a folder named like a file is reported and entered",
       {"A/d.mp3/w.mp3"},
       "A/*.mp3",
       true,
       {"change A/", "find A/ d.mp3", "change A/d.mp3/", "find A/d.mp3/ w.mp3", "finish"},
       {"A/d.mp3", "A/d.mp3/w.mp3"}},
      {"hidden entries are found and entered",
       {"A/.h.mp3", "A/.cache/y.mp3"},
       "A/*.mp3",
       true,
       {"change A/", "find A/ .h.mp3", "change A/.cache/", "find A/.cache/ y.mp3", "finish"},
       {"A/.h.mp3", "A/.cache/y.mp3"}},
      {"a missing start folder is announced once per mask",
       usual,
       "Gone/*.mp3;*.pls",
       true,
       {"change Gone/", "change Gone/", "finish"},
       {}},
      {"entries come in name order, masks ignore letter case",
       {"A/b.mp3", "A/C.MP3", "A/a.Mp3", "A/d.mp3x", "A/e.mp"},
       "A/*.mp3",
       true,
       {"change A/", "find A/ a.Mp3", "find A/ b.mp3", "find A/ C.MP3", "finish"},
       {"A/a.Mp3", "A/b.mp3", "A/C.MP3"}},
      {"subfolders are walked depth first in name order",
       {"A/c/1.mp3", "A/B/D/2.mp3", "A/B/3.mp3"},
       "A/*.mp3",
       true,
       {"change A/", "change A/B/", "find A/B/ 3.mp3", "change A/B/D/", "find A/B/D/ 2.mp3",
        "change A/c/", "find A/c/ 1.mp3", "finish"},
       {"A/B/3.mp3", "A/B/D/2.mp3", "A/c/1.mp3"}},
      {"an empty mask after the separator matches nothing",
       usual,
       "A/*.mp3;",
       false,
       {"change A/", "find A/ x.mp3", "change A/", "finish"},
       {"A/x.mp3"}},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    for (const std::string& file : c.files) dir.write(file, "data");
    // An empty function is passed as the pump, so nothing runs between entries.
    TFileSearch search(std::function<void()>{});
    EventLog log(search, dir);
    search.RecurseSubFolders = c.recurse;
    search.SetSearchFile(dir.path() + "/" + c.searchFile);
    search.Execute();
    EXPECT_EQ(log.events, c.events);
    // FilesFound lists the matches in the order they were reported, across all masks.
    EXPECT_EQ(log.relative(search.FilesFound()), c.found);
  }
}

TEST(FileFindTest, ChangeFolderGivesTheFolderEntries) {
  TempDir dir;
  MakeUsualTree(dir);
  TFileSearch search(std::function<void()>{});
  std::vector<std::string> records;
  search.OnChangeFolder = [&](const std::string&, const platform::DirEntry& info) {
    records.push_back(info.name + (info.kind == platform::EntryKind::Directory ? " dir" : ""));
  };
  search.SetSearchFile(dir.path() + "/A/*.mp3");
  search.Execute();
  search.SetSearchFile(dir.path() + "/Gone/*.mp3");
  search.Execute();
  // A and B come as directory entries; the missing Gone folder is announced with an entry of empty
  // name that is not a directory.
  EXPECT_EQ(records, (std::vector<std::string>{"A dir", "B dir", ""}));
}

TEST(FileFindTest, WithoutFileFindHandlerNothingIsKept) {
  TempDir dir;
  MakeUsualTree(dir);
  TFileSearch search(std::function<void()>{});
  int folders = 0;
  search.OnChangeFolder = [&](const std::string&, const platform::DirEntry&) { ++folders; };
  search.SetSearchFile(dir.path() + "/A/*.mp3");
  search.Execute();
  // Both A/ and A/B/ are announced, but with no OnFileFind set, x.mp3 and y.mp3 are not kept.
  EXPECT_EQ(folders, 2);
  EXPECT_TRUE(search.FilesFound().empty());
}

TEST(FileFindTest, StopWhenBIsAnnouncedKeepsTheStartFoldersFiles) {
  TempDir dir;
  MakeUsualTree(dir);
  TFileSearch search(std::function<void()>{});
  EventLog log(search, dir);
  search.OnChangeFolder = [&](const std::string& folder, const platform::DirEntry&) {
    log.events.push_back("change " + log.relative(folder));
    // Setting Stop while B is announced keeps B's files from being read; the walk for the second
    // mask then only announces A/.
    if (log.relative(folder) == "A/B/") search.Stop = true;
  };
  search.SetSearchFile(dir.path() + "/A/*.mp3;*.pls");
  search.Execute();
  // The second mask's walk only announces the start folder.
  EXPECT_EQ(log.events, (std::vector<std::string>{"change A/", "find A/ x.mp3", "change A/B/",
                                                  "change A/", "finish"}));
  EXPECT_EQ(log.relative(search.FilesFound()), std::vector<std::string>{"A/x.mp3"});
  EXPECT_TRUE(search.Stop);  // kept until the next Execute
}

TEST(FileFindTest, EventsRunAfterEachEntryAndMayStopTheSearch) {
  TempDir dir;
  for (const char* name : {"A/1.mp3", "A/2.mp3", "A/3.mp3", "A/4.mp3", "A/B/5.mp3"}) {
    dir.write(name, "data");
  }
  int pumps = 0;
  TFileSearch* running = nullptr;
  // A Cancel button pressed while the second file's events run.
  TFileSearch search([&] {
    // The pump runs after each entry, right after its find event: the second call, after 2.mp3,
    // stops the walk before 3.mp3 and before B.
    if (++pumps == 2) running->Stop = true;
  });
  running = &search;
  EventLog log(search, dir);
  search.SetSearchFile(dir.path() + "/A/*.mp3");
  search.Execute();
  EXPECT_EQ(log.events,
            (std::vector<std::string>{"change A/", "find A/ 1.mp3", "find A/ 2.mp3", "finish"}));
  EXPECT_EQ(pumps, 2);
}

TEST(FileFindTest, EventsRunThroughTheDialogs) {
  TempDir dir;
  MakeUsualTree(dir);
  ScriptedDialogs dialogs;
  TFileSearch search(dialogs);
  search.SetSearchFile(dir.path() + "/A/*.mp3");
  search.Execute();
  // After the entries B and x.mp3 of A, before entering B, after y.mp3 and z.pls.
  EXPECT_EQ(dialogs.processEventsCalls(), 5);
}

TEST(FileFindTest, StopGetsThroughAFolderOfFilesThatDoNotMatch) {
  TempDir dir;
  // Two hundred entries that do not match; the pump still runs after each one, so the stop at the
  // fiftieth arrives before z.mp3 or zz is reached.
  for (int i = 0; i < 200; ++i) dir.write("A/cover " + std::to_string(i) + ".jpg", "j");
  dir.write("A/z.mp3", "z");  // after every .jpg in name order
  dir.write("A/zz/y.mp3", "y");
  int pumps = 0;
  TFileSearch* running = nullptr;
  // Cancel pressed while the walk is still among the pictures.
  TFileSearch search([&] {
    if (++pumps == 50) running->Stop = true;
  });
  running = &search;
  EventLog log(search, dir);
  search.SetSearchFile(dir.path() + "/A/*.mp3");
  search.Execute();
  EXPECT_EQ(log.events, (std::vector<std::string>{"change A/", "finish"}));
  EXPECT_EQ(pumps, 50);
}

TEST(FileFindTest, ExecuteFromOnFinishRunsASecondCompleteSearch) {
  TempDir dir;
  MakeUsualTree(dir);
  dir.write("C/w.mp3", "w");
  TFileSearch search(std::function<void()>{});
  EventLog log(search, dir);
  std::vector<std::string> afterNested;
  int finishes = 0;
  search.OnFinish = [&](TFileSearch& finished) {
    log.events.push_back("finish");
    if (++finishes > 1) return;  // the second search ends the chain
    finished.SetSearchFile(dir.path() + "/C/*.mp3");
    finished.Execute();
    // Execute called from OnFinish runs a complete new search at once; FilesFound afterwards holds
    // only that search's results.
    afterNested = log.relative(finished.FilesFound());
  };
  search.SetSearchFile(dir.path() + "/A/*.mp3");
  search.Execute();
  EXPECT_EQ(log.events, (std::vector<std::string>{"change A/", "find A/ x.mp3", "change A/B/",
                                                  "find A/B/ y.mp3", "finish", "change C/",
                                                  "find C/ w.mp3", "finish"}));
  EXPECT_EQ(afterNested, std::vector<std::string>{"C/w.mp3"});
  EXPECT_EQ(log.relative(search.FilesFound()), std::vector<std::string>{"C/w.mp3"});
  // The search no longer runs after both searches have finished.
  EXPECT_FALSE(search.Running());
}

TEST(FileFindTest, ExecuteFromInsideAWalkIsIgnored) {
  TempDir dir;
  MakeUsualTree(dir);
  TFileSearch search(std::function<void()>{});
  EventLog log(search, dir);
  search.OnFileFind = [&](const std::string& folder, const platform::DirEntry& info) {
    log.events.push_back("find " + log.relative(folder) + " " + info.name);
    EXPECT_TRUE(search.Running());
    // Execute while the walk is running returns without effect; the walk goes on and finishes
    // once.
    search.Execute();
  };
  search.SetSearchFile(dir.path() + "/A/*.mp3");
  search.Execute();
  EXPECT_EQ(log.events, (std::vector<std::string>{"change A/", "find A/ x.mp3", "change A/B/",
                                                  "find A/B/ y.mp3", "finish"}));
  EXPECT_EQ(search.FilesFound().size(), 2u);
}

TEST(FileFindTest, LinksToFoldersAreReportedButNeverFollowed) {
  TempDir dir;
  MakeUsualTree(dir);
  // loop.mp3 links to A and matches the mask, so it is reported as a find, but the walk does not
  // enter it; up points two levels higher and is not followed either.
  ASSERT_EQ(::symlink(dir.file("A").c_str(), dir.file("A/B/loop.mp3").c_str()), 0);
  ASSERT_EQ(::symlink("../..", dir.file("A/B/up").c_str()), 0);
  TFileSearch search(std::function<void()>{});
  EventLog log(search, dir);
  search.SetSearchFile(dir.path() + "/A/*.mp3");
  search.Execute();
  EXPECT_EQ(log.events,
            (std::vector<std::string>{"change A/", "find A/ x.mp3", "change A/B/",
                                      "find A/B/ loop.mp3", "find A/B/ y.mp3", "finish"}));
}

// Two paths to one folder that are not links (a bind mount): the second is not entered.
class SharedFolderFileSystem : public FaultyFileSystem {
 public:
  explicit SharedFolderFileSystem(std::string alias, std::string target)
      : alias_(std::move(alias)), target_(std::move(target)) {}
  std::optional<platform::FolderIdentity> folderIdentity(const std::string& path) override {
    // Only the exact alias path, with its trailing slash, takes the identity of the target.
    return FaultyFileSystem::folderIdentity(path == alias_ ? target_ : path);
  }

 private:
  std::string alias_;
  std::string target_;
};

TEST(FileFindTest, NoFolderIsEnteredTwice) {
  TempDir dir;
  MakeUsualTree(dir);
  dir.write("A/Mirror/y.mp3", "y");
  SharedFolderFileSystem fs(dir.file("A/Mirror/"), dir.file("A/B/"));
  TFileSearch search(std::function<void()>{}, fs);
  EventLog log(search, dir);
  search.SetSearchFile(dir.path() + "/A/*.mp3");
  search.Execute();
  // Mirror comes after B in name order and has B's identity, so it is passed without even a change
  // event.
  EXPECT_EQ(log.events, (std::vector<std::string>{"change A/", "find A/ x.mp3", "change A/B/",
                                                  "find A/B/ y.mp3", "finish"}));
}

TEST(FileFindTest, UnreadableFoldersYieldNothing) {
  TempDir dir;
  MakeUsualTree(dir);
  FaultyFileSystem fs;
  fs.unreadableFolders = {dir.file("A/B/")};
  TFileSearch search(std::function<void()>{}, fs);
  EventLog log(search, dir);
  search.SetSearchFile(dir.path() + "/A/*.mp3");
  search.Execute();
  EXPECT_EQ(log.events,
            (std::vector<std::string>{"change A/", "find A/ x.mp3", "change A/B/", "finish"}));
  // B is announced and yields nothing; NotEntered names it without the trailing slash.
  EXPECT_EQ(search.NotEntered().named(), std::vector<std::string>{dir.file("A/B")});
}

// A folder that cannot be entered is announced, noted and passed; the walk goes on beside it.
// A start folder that does not exist is nothing missed.
TEST(FileFindTest, FoldersThatCannotBeEnteredAreNotedAndTheWalkGoesOn) {
  platform::MemoryFileSystem fs;
  fs.addFile("/m/a/1.mp3", "x");
  fs.addFile("/m/b/2.mp3", "x");
  fs.addFile("/m/c/d/3.mp3", "x");
  fs.addFile("/m/e/4.mp3", "x");
  fs.faults.refusedFolders = {"/m/b", "/m/c/d"};
  TFileSearch search(std::function<void()>{}, fs);
  std::vector<std::string> changes;
  search.OnChangeFolder = [&](const std::string& folder, const platform::DirEntry&) {
    changes.push_back(folder);
  };
  search.OnFileFind = [](const std::string&, const platform::DirEntry&) {};
  search.SetSearchFile("/m/*.mp3;*.pls");
  search.Execute();
  EXPECT_EQ(search.FilesFound(), (std::vector<std::string>{"/m/a/1.mp3", "/m/e/4.mp3"}));
  // Each mask's walk announces all six folders, the refused ones included.
  EXPECT_EQ(changes, (std::vector<std::string>{"/m/", "/m/a/", "/m/b/", "/m/c/", "/m/c/d/",
                                               "/m/e/", "/m/", "/m/a/", "/m/b/", "/m/c/",
                                               "/m/c/d/", "/m/e/"}));
  EXPECT_EQ(search.NotEntered().count(), 2u) << "each folder once, whatever the masks";
  EXPECT_EQ(search.NotEntered().named(), (std::vector<std::string>{"/m/b", "/m/c/d"}));

  search.SetSearchFile("/none/*.mp3");
  search.Execute();
  // A search whose start folder does not exist clears NotEntered and adds nothing to it.
  EXPECT_TRUE(search.NotEntered().empty());
}

// Counts the folders a walk holds open at once.
class HandleCountingFileSystem : public platform::MemoryFileSystem {
 public:
  std::unique_ptr<platform::FolderHandle> openFolder(const std::string& path) override {
    auto handle = platform::MemoryFileSystem::openFolder(path);
    if (!handle) return nullptr;
    // Wraps each handle so that making and destroying handles keeps count of open folders.
    return std::make_unique<Counted>(*this, std::move(handle));
  }

  int open = 0;
  int mostOpen = 0;

 private:
  class Counted : public platform::FolderHandle {
   public:
    Counted(HandleCountingFileSystem& fs, std::unique_ptr<platform::FolderHandle> inner)
        : fs_(fs), inner_(std::move(inner)) {
      // Counts the new handle and records the highest count seen.
      fs_.mostOpen = std::max(fs_.mostOpen, ++fs_.open);
    }
    ~Counted() override { --fs_.open; }
    bool list(std::vector<platform::DirEntry>& entries) override { return inner_->list(entries); }
    std::unique_ptr<platform::FolderHandle> openSubfolder(const std::string& name) override {
      return inner_->openSubfolder(name);
    }
    std::optional<platform::FolderIdentity> identity() override { return inner_->identity(); }

   private:
    HandleCountingFileSystem& fs_;
    std::unique_ptr<platform::FolderHandle> inner_;
  };
};

// A chain 500 deep ("a" in "a" ...) where every folder also holds a side folder "z" with a file:
// the walk comes back up to every folder of the chain for its side folder, holding only a
// bounded number of folders open.
TEST(FileFindTest, DeepWalksHoldFewFoldersOpenAndComeBackToEveryFolder) {
  HandleCountingFileSystem fs;
  std::string folder = "/r";
  std::vector<std::string> expected;
  for (int level = 0; level < 500; ++level) {
    // The chain reads /r/a/a/..., and level n's file lies in the side folder z of the folder at
    // depth n; inserting at the front puts the deepest level first, which matches a walk that
    // enters "a" before "z" at every level, as in {"/r/a/z/1.mp3", "/r/z/0.mp3"} for two levels.
    expected.insert(expected.begin(), folder + "/z/" + std::to_string(level) + ".mp3");
    fs.addFile(expected.front(), "x");
    folder += "/a";
  }
  // The bottom of the chain is an empty folder, so the deepest level has no "a" below it.
  fs.addFolder(folder);
  TFileSearch search(std::function<void()>{}, fs);
  search.OnFileFind = [](const std::string&, const platform::DirEntry&) {};
  search.SetSearchFile("/r/*.mp3");
  search.Execute();
  EXPECT_EQ(search.FilesFound(), expected);
  EXPECT_TRUE(search.NotEntered().empty());
  // Even though the chain is 500 folders deep, fewer than 100 folders are open at any time, and
  // none remain open afterwards.
  EXPECT_LT(fs.mostOpen, 100);
  EXPECT_EQ(fs.open, 0);
}

TEST(FileFindTest, DeepTreesAreWalkedToTheBottom) {
  TempDir dir;
  constexpr int kDepth = 100;
  std::string folder = "A/";
  for (int i = 0; i < kDepth; ++i) folder += "d/";
  dir.write(folder + "deep.mp3", "x");
  TFileSearch search(std::function<void()>{});
  int folders = 0;
  search.OnChangeFolder = [&](const std::string&, const platform::DirEntry&) { ++folders; };
  search.OnFileFind = [](const std::string&, const platform::DirEntry&) {};
  search.SetSearchFile(dir.path() + "/A/*.mp3");
  search.Execute();
  // kDepth folders named d lie below A, and A itself is announced too, giving kDepth + 1.
  EXPECT_EQ(folders, kDepth + 1);
  EXPECT_EQ(search.FilesFound(), std::vector<std::string>{dir.path() + "/" + folder + "deep.mp3"});
}

// 3,000 folders of two bytes each: the deeper files' paths are longer than any path the
// system accepts in one call.
TEST(FileFindTest, AChainDeeperThanThePathLimitIsWalkedToTheBottom) {
  TempDir dir;
  const DeepFolderChain chain(dir.path(), 3000,
                              {{1, "a.mp3"}, {750, "b.mp3"}, {1500, "c.mp3"}, {2250, "d.mp3"},
                               {3000, "e.mp3"}},
                              "x");
  // The check makes sure the path of the deepest file is longer than 4096 bytes.
  ASSERT_GT(chain.filePaths().back().size(), 4096u);
  TFileSearch search(std::function<void()>{});
  search.OnFileFind = [](const std::string&, const platform::DirEntry&) {};
  search.SetSearchFile(chain.top() + "/*.mp3");
  search.Execute();
  EXPECT_EQ(search.FilesFound().size(), 5u);
  EXPECT_TRUE(search.FilesFound() == chain.filePaths()) << "full paths, top first";
}

TEST(FileFindTest, SearchFileIsCutAt255Characters) {
  TFileSearch search(std::function<void()>{});
  search.SetSearchFile(std::string(300, 'a'));
  // Three hundred characters are cut to the first 255.
  EXPECT_EQ(search.SearchFile(), std::string(255, 'a'));
  // Characters, not bytes: "é" is two bytes and is never cut in half.
  std::string accented;
  for (int i = 0; i < 200; ++i) accented += "\xC3\xA9";
  search.SetSearchFile(accented);
  // 200 two-byte characters make 400 bytes but only 200 characters, so nothing is cut.
  EXPECT_EQ(search.SearchFile(), accented);
  search.SetSearchFile(accented + accented);
  // 400 characters are cut to 255 characters, and at two bytes each that gives 510 bytes.
  EXPECT_EQ(search.SearchFile().size(), 510u);
}

TEST(FileFindTest, CanEnterFolderKeepsTheWalkOutOfAFolder) {
  TempDir dir;
  MakeUsualTree(dir);
  TFileSearch search(std::function<void()>{});
  EventLog log(search, dir);
  std::vector<std::string> asked;
  search.CanEnterFolder = [&](const std::string& folder) {
    asked.push_back(log.relative(folder));
    return false;
  };
  search.SetSearchFile(dir.path() + "/A/*.mp3");
  search.Execute();
  EXPECT_EQ(asked, std::vector<std::string>{"A/B/"});  // the start folder is not asked about
  // Refusing B keeps its y.mp3 out; the start folder A is walked without being asked about.
  EXPECT_EQ(log.events, (std::vector<std::string>{"change A/", "find A/ x.mp3", "finish"}));
}

TEST(FileFindTest, RememberedFoldersAreNotEnteredByTheNextSearches) {
  TempDir dir;
  MakeUsualTree(dir);
  TFileSearch search(std::function<void()>{});
  EventLog log(search, dir);
  search.RememberFolders = true;
  search.SetSearchFile(dir.path() + "/A/B/*.mp3;*.pls");
  search.Execute();
  search.SetSearchFile(dir.path() + "/A/*.mp3;*.pls");
  search.Execute();  // B was searched for both masks already
  // B was searched for both masks, so RememberFolders keeps the later search from A out of B for
  // each mask; A's second walk announces only A/.
  EXPECT_EQ(log.events,
            (std::vector<std::string>{"change A/B/", "find A/B/ y.mp3", "change A/B/",
                                      "find A/B/ z.pls", "finish", "change A/", "find A/ x.mp3",
                                      "change A/", "finish"}));
  log.events.clear();
  // ForgetFolders clears what was remembered, so B is searched again.
  search.ForgetFolders();
  search.SetSearchFile(dir.path() + "/A/B/*.mp3");
  search.Execute();
  EXPECT_EQ(log.events, (std::vector<std::string>{"change A/B/", "find A/B/ y.mp3", "finish"}));
}

}  // namespace
