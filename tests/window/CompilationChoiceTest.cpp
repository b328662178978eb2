/*
 * Drives the compilation choice of a full window core through real playlist edits. It checks the
 * one-line disc capacity summary, the option resets and the options that reach Create MP3
 * Compilation. The fixture writes MP3 files whose Xing frame sets their length in whole minutes,
 * then opens them as an M3U playlist or appends them from the browser. Tests read lineComputations
 * to tell a stored line from a fresh one, and queue dialog answers before the command that asks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "compile/CompilationTargets.h"
#include "support/Mp3Builder.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlayback.h"
#include "support/TempDir.h"
#include "window/MainWindowCore.h"

namespace {

namespace stdfs = std::filesystem;

// A window core whose folder "music" holds tracks of whole minutes, listed in the browser.
class CompilationChoiceTest : public ::testing::Test {
 protected:
  CompilationChoiceTest() {
    // The library points at an empty folder, so the library view has nothing to scan.
    core.FormCreate();
    core.library().setLibraryFolders({dir.mkdir("library")});
    dir.mkdir("music");
  }

  // A short file whose Xing frame says it plays `minutes` (1152 samples a frame at 44.1 kHz).
  std::string Track(const std::string& name, int minutes) {
    // Worked: 40 minutes give 40*60*44100/1152 = 91875 frames exactly, while 30 minutes give
    // 68906.25, cut to 68906.
    const std::int64_t frames = static_cast<std::int64_t>(minutes) * 60 * 44100 / 1152;
    return dir.write("music/" + name + ".mp3",
                     XingFrame(MpegFrame{}, {.frames = frames, .bytes = 100'000}) +
                         Mp3Frames(MpegFrame{}, 2));
  }

  // Opens a playlist of these tracks, named "Road Trip".
  void OpenPlaylist(const std::vector<std::pair<std::string, int>>& tracks) {
    // ASSERT_TRUE only leaves this helper, so a test goes on after a failed open.
    std::string m3u = "#EXTM3U\r\n";
    for (const auto& [name, minutes] : tracks) m3u += Track(name, minutes) + "\r\n";
    ASSERT_TRUE(core.document().OpenPlaylist(dir.write("Road Trip.m3u", m3u)));
  }

  // Appends the browser's row of this file, as Ctrl+Enter does.
  void AppendFromBrowser(const std::string& fileName) {
    FolderBrowser& browser = core.browser();
    // The listing runs on the browser timer, so it is ticked by hand until it stops, with a cap of
    // 100 ticks so a listing that keeps going ends the loop.
    browser.lstFoldersChange(dir.file("music"));
    for (int ticks = 0; browser.timerEnabled() && ticks < 100; ++ticks) browser.tmrTimer();
    TrackGrid& grid = core.tables().grid(GridId::Browser);
    const int row = grid.findRow(core.tables().ColumnByName(grid, "File Name"), fileName);
    ASSERT_GT(row, 0) << fileName;
    grid.selection().clear();
    grid.selection().select(row);
    grid.selection().setCurrentRow(row);
    // With the browser side active, AppendItem takes the browser's selected row rather than the
    // playlist's.
    core.ActivatePanel(false);
    core.Execute(MainCommand::AppendItem);
  }

  // rows must not be empty, since rows.front() becomes the current row. The playlist side is then
  // made active so the next command acts on these rows.
  void SelectPlaylistRows(const std::vector<int>& rows) {
    TrackGrid& grid = core.tables().grid(GridId::Playlist);
    grid.selection().clear();
    for (int row : rows) grid.selection().select(row);
    grid.selection().setCurrentRow(rows.front());
    core.ActivatePanel(true);
  }

  static std::vector<std::string> SortedFolderNames(const std::string& folder) {
    std::vector<std::string> names;
    // directory_iterator gives no set order, hence the sort.
    for (const auto& entry : stdfs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // dir and the scripted services are built before core, which takes them. choice is bound after
  // core exists, so every test reads and changes the core's own choice.
  TempDir dir;
  ScriptedDialogs dialogs;
  ScriptedPlayback playback;
  MainWindowCore core{{dialogs, dialogs, playback, dialogs}, dir.file("songloom.m3u")};
  CompilationChoice& choice = core.compilationChoice();
};

TEST_F(CompilationChoiceTest, TheCapacityLineFollowsEveryEditAndTheTarget) {
  struct Step {
    const char* what;
    std::function<void()> edit;
    std::string line;
  };
  // Steps build on the state the previous one left. Worked: 40 + 30 minutes leave 10:00 on an
  // 80-minute disc, and 9:56 with pauses against 9:58 without differs by the one 2 s pause between
  // the two tracks. Folder and Car stereo show no line.
  const std::vector<Step> steps = {
      {"first start", [] {}, ""},
      {"Audio CD, empty playlist", [&] { choice.setTarget(CompilationTarget::AudioCd); },
       "fits on 1 Audio CD (80 min) with 2 s pauses, 1:19:58 left"},
      {"open", [&] { OpenPlaylist({{"a", 40}, {"b", 30}}); },
       "fits on 1 Audio CD (80 min) with 2 s pauses, 9:56 left"},
      {"no pauses", [&] { choice.setGap(AudioGap::None); },
       "fits on 1 Audio CD (80 min) with no pauses, 9:58 left"},
      {"pauses again", [&] { choice.setGap(AudioGap::TwoSeconds); },
       "fits on 1 Audio CD (80 min) with 2 s pauses, 9:56 left"},
      {"add until a second disc is needed",
       [&] {
         // c is written first so the browser can list it: 40 + 30 + 20 = 90 minutes, over 80.
         Track("c", 20);
         AppendFromBrowser("c.mp3");
       },
       "needs 2 Audio CDs (80 min) with 2 s pauses"},
      {"remove one", [&] { SelectPlaylistRows({3}); core.Execute(MainCommand::RemoveSel); },
       "fits on 1 Audio CD (80 min) with 2 s pauses, 9:56 left"},
      {"crop",
       [&] {
         SelectPlaylistRows({1});
         // Crop keeps only row 1, the 40-minute track, hence 39:58.
         dialogs.willAnswer(DialogAnswer::Yes);
         core.Execute(MainCommand::Crop);
       },
       "fits on 1 Audio CD (80 min) with 2 s pauses, 39:58 left"},
      {"Folder", [&] { choice.setTarget(CompilationTarget::Folder); }, ""},
      {"Car stereo", [&] { choice.setTarget(CompilationTarget::CarStereo); }, ""},
      {"Audio CD again", [&] { choice.setTarget(CompilationTarget::AudioCd); },
       "fits on 1 Audio CD (80 min) with 2 s pauses, 39:58 left"},
      {"new", [&] { dialogs.willAnswer(DialogAnswer::No); core.Execute(MainCommand::New); },
       "fits on 1 Audio CD (80 min) with 2 s pauses, 1:19:58 left"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.edit();
    EXPECT_EQ(choice.capacityLine(), step.line);
  }
}

// Where the split falls depends on the order: 39, 50, 39 minutes need three discs, 39, 39, 50
// only two.
TEST_F(CompilationChoiceTest, TheCapacityLineFollowsTheOrder) {
  // The split keeps playlist order: 39 + 50 = 89 minutes exceed 80, so 50 starts disc 2, and 50 +
  // 39 exceed it again, so the last 39 needs disc 3. In the order 39, 39, 50 the first two share a
  // disc.
  choice.setTarget(CompilationTarget::AudioCd);
  OpenPlaylist({{"a", 39}, {"b", 50}, {"c", 39}});
  ASSERT_EQ(choice.capacityLine(), "needs 3 Audio CDs (80 min) with 2 s pauses");
  struct Step {
    const char* what;
    std::vector<int> selected;
    MainCommand command;
    std::string line;
  };
  // The steps build on one another, so moving row 3 up puts the 50 back in the middle and brings
  // the three-disc split back.
  const Step steps[] = {
      {"move down", {2}, MainCommand::MoveDown, "needs 2 Audio CDs (80 min) with 2 s pauses"},
      {"move up", {3}, MainCommand::MoveUp, "needs 3 Audio CDs (80 min) with 2 s pauses"},
      {"group", {1, 3}, MainCommand::Group, "needs 2 Audio CDs (80 min) with 2 s pauses"},
      {"reverse", {1}, MainCommand::ReverseOrder, "needs 2 Audio CDs (80 min) with 2 s pauses"},
      {"move to the top", {3}, MainCommand::MoveTop, "needs 3 Audio CDs (80 min) with 2 s pauses"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    SelectPlaylistRows(step.selected);
    core.Execute(step.command);
    EXPECT_EQ(choice.capacityLine(), step.line);
  }
  // A drop of playlist rows moves them too.
  SelectPlaylistRows({1});
  // Dropping row 1 at row 3 moves the first 39 down behind the 50, so the two 39s become
  // neighbours and two discs suffice.
  core.adder().grdPlaylistOleDrop(core.grids().activeGrid(), 3);
  EXPECT_EQ(choice.capacityLine(), "needs 2 Audio CDs (80 min) with 2 s pauses");
}

// The disc size and the lists inside change the line at once; a size another target does not
// take is kept for the target that does.
TEST_F(CompilationChoiceTest, TheDiscSizeAndTheListsInsideAreCounted) {
  choice.setTarget(CompilationTarget::AudioCd);
  OpenPlaylist({{"a", 40}, {"b", 30}});
  EXPECT_EQ(choice.capacityLine(), "fits on 1 Audio CD (80 min) with 2 s pauses, 9:56 left");
  // 74 minutes less the same 70 minutes and 4 s of pauses leave 3:56.
  choice.setDiscSize(DiscSize::Cd74);
  EXPECT_EQ(choice.capacityLine(), "fits on 1 Audio CD (74 min) with 2 s pauses, 3:56 left");
  choice.setTarget(CompilationTarget::Dvd);
  EXPECT_TRUE(choice.capacityLine().starts_with("fits on 1 DVD (4.7 GB), ")) << choice.capacityLine();
  choice.setTarget(CompilationTarget::DataCd);
  // The 74-minute size survived the DVD step.
  EXPECT_TRUE(choice.capacityLine().starts_with("fits on 1 Data CD (74 min), "));
  const std::int64_t computed = choice.lineComputations();
  // Each switch is followed by a read that counts one fresh computation, giving exactly 2.
  choice.setM3u(false);
  choice.capacityLine();
  choice.setTracklist(false);
  choice.capacityLine();
  EXPECT_EQ(choice.lineComputations(), computed + 2);
}

// Refreshes that change nothing in the playlist (player ticks, selections, the totals line)
// leave the line alone; a renamed row is worked out again.
TEST_F(CompilationChoiceTest, ARefreshWithoutAChangeComputesNothing) {
  choice.setTarget(CompilationTarget::AudioCd);
  OpenPlaylist({{"a", 40}, {"b", 30}});
  choice.capacityLine();
  const std::int64_t computed = choice.lineComputations();
  // This second read, the refreshes below, choosing the target already shown and switching verify
  // off all leave the count where it was.
  choice.capacityLine();
  core.player().tmrPlayerTimer();
  SelectPlaylistRows({2});
  core.Execute(MainCommand::SelectAll);
  core.editor().UpdatePlaylistTotals(true);
  choice.setTarget(CompilationTarget::AudioCd);
  choice.setVerify(false);
  choice.capacityLine();
  EXPECT_EQ(choice.lineComputations(), computed);

  TrackGrid& grid = core.tables().grid(GridId::Playlist);
  grid.setCell(1, core.tables().ColumnByName(grid, "Track Name"), "Renamed");
  choice.capacityLine();
  EXPECT_EQ(choice.lineComputations(), computed + 1);
}

// Another target brings verify and the two lists back to its defaults; retag and the numbering
// stay as chosen.
TEST_F(CompilationChoiceTest, AnotherTargetResetsTheOptionalChoices) {
  for (const TargetProfile& profile : TargetProfiles()) {
    SCOPED_TRACE(std::string(profile.caption));
    // Folder is used only when the profile is Data CD, so the later setTarget is always a real
    // change.
    const CompilationTarget other = profile.target == CompilationTarget::DataCd
                                        ? CompilationTarget::Folder
                                        : CompilationTarget::DataCd;
    choice.setTarget(other);
    // Flipping each effective value stores it as an explicit value that the reset must clear.
    choice.setVerify(!EffectiveVerify(choice.options()));
    choice.setM3u(!EffectiveM3u(choice.options()));
    choice.setTracklist(!EffectiveTracklist(choice.options()));
    choice.setTrackNames(!EffectiveTrackNames(choice.options()));
    choice.setRetag(true);
    choice.setContinueNumbering(true);
    choice.setTarget(profile.target);
    const CompilationOptions& options = choice.options();
    EXPECT_EQ(options.target, profile.target);
    EXPECT_FALSE(options.verify.has_value());
    EXPECT_FALSE(options.m3u.has_value());
    EXPECT_FALSE(options.tracklist.has_value());
    EXPECT_FALSE(options.trackNames.has_value());
    EXPECT_TRUE(options.retag);
    EXPECT_TRUE(options.continueNumbering);
    // The stored numbering choice stays true, while whether it applies follows the profile's disc
    // flag.
    EXPECT_EQ(choice.continueNumberingApplies(), profile.disc);
  }
  // Choosing the target shown changes nothing.
  choice.setVerify(false);
  choice.setTarget(choice.target());
  EXPECT_EQ(choice.options().verify, false);
}

// Create MP3 Compilation takes the window's choices: the split asked for, the discs numbered on,
// the M3U8 playlist without the track list.
TEST_F(CompilationChoiceTest, TheWindowsOptionsReachTheCompilation) {
  // The first two 39-minute tracks and their pause fit in 80 minutes, and the third goes to disc
  // 2, numbered on as 3.
  OpenPlaylist({{"a", 39}, {"b", 39}, {"c", 39}});
  choice.setTarget(CompilationTarget::AudioCd);
  choice.setTracklist(false);
  choice.setContinueNumbering(true);
  const std::string dest = dir.mkdir("dest");
  // Yes answers the split question, and the folder choice gives the destination.
  dialogs.willAnswer(DialogAnswer::Yes).willChooseFolder(dest);
  core.Execute(MainCommand::CreateMP3Comp);
  EXPECT_EQ(dialogs.texts(DialogKind::YesNo),
            std::vector<std::string>{"This playlist needs 2 Audio CDs.\r\nCreate 2 folders, "
                                     "one per disc?"});
  EXPECT_EQ(SortedFolderNames(dest + "/Road Trip (Disc 1)"),
            (std::vector<std::string>{"1 a.mp3", "2 b.mp3", "Road Trip (Disc 1).m3u8"}));
  EXPECT_EQ(SortedFolderNames(dest + "/Road Trip (Disc 2)"),
            (std::vector<std::string>{"3 c.mp3", "Road Trip (Disc 2).m3u8"}));
  EXPECT_FALSE(choice.options().split);  // the next compilation asks again
}

}  // namespace
