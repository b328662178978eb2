/*
 * Tests CompilationBuilder, which turns the playlist held by PlaylistFixture into a compilation
 * through CreateMP3Compilation and reports an outcome. The builder gets the fixture's tables,
 * editor, document and scripted dialogs. Each test fills or edits the playlist, scripts the
 * answers, and then checks the outcome, the messages shown, the playlist's rows and names, and
 * what landed under dest. Empty playlists, missing files and files without audio are stopped
 * before any folder is created.
 */
#include "compile/CompilationBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "compile/CompilationMessages.h"
#include "tracks/PlaylistFixture.h"

namespace {

namespace stdfs = std::filesystem;

// The window's playlist turned into a compilation.
class CompilationBuilderTest : public PlaylistFixture {
 protected:
  // The destination that tests pick through a scripted folder choice.
  std::string dest = dir.mkdir("dest");
  CompilationBuilder builder{tables, editor, document, dialogs};
};

TEST_F(CompilationBuilderTest, AnEmptyPlaylistIsReportedByItsMark) {
  // The empty playlist still has its blank row: the mark, not the row count, decides.
  ASSERT_EQ(playlist.rowCount(), 2);
  EXPECT_EQ(builder.CreateMP3Compilation().outcome, CompilationOutcome::EmptyPlaylist);
  EXPECT_EQ(dialogs.texts(DialogKind::Inform),
            std::vector<std::string>{"MP3 Playlist is empty!\r\nAdd MP3s to playlist first,\r\n"
                                     "and then click on Create MP3 Compilation..."});
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(CompilationBuilderTest, MissingFilesAreCountedAndMarkedButKept) {
  // Three tracks are filled, then the first and third files are removed from disk while their rows
  // stay.
  const std::vector<std::string> paths = FillTracks({1, 1, 1});
  stdfs::remove(paths[0]);
  stdfs::remove(paths[2]);
  EXPECT_EQ(builder.CreateMP3Compilation().outcome, CompilationOutcome::MissingFiles);
  EXPECT_EQ(dialogs.texts(DialogKind::Inform),
            std::vector<std::string>{"There are 2 missing MP3 files in your playlist.\r\nPlease, "
                                     "remove the missing files from playlist,\r\nand then click "
                                     "on Create MP3 Compilation..."});
  // Rows 1 and 3 hold the removed files, so tracks start at row 1. Both rows are coloured red and
  // neither is taken out.
  EXPECT_EQ(playlist.rowCount(), 4);
  EXPECT_EQ(playlist.appearance().rowTextColour(1), kRed);
  EXPECT_EQ(playlist.appearance().rowTextColour(3), kRed);
  // Nothing is copied while files are missing.
  EXPECT_TRUE(SortedFolderNames(dest).empty());
}

TEST_F(CompilationBuilderTest, CopiesThePlaylistIntoAFolderNamedAfterIt) {
  const std::vector<std::string> paths = FillTracks({1, 2});
  dir.mkdir("lists");
  // Saving as lists/Road Trip.m3u gives the playlist that name, which the folder then takes.
  ASSERT_TRUE(document.SavePlaylist(dir.file("lists/Road Trip.m3u")));
  dialogs.willChooseFolder(dest);

  const CompilationResult result = builder.CreateMP3Compilation();

  EXPECT_EQ(result.outcome, CompilationOutcome::Created);
  EXPECT_EQ(result.folder, dest + "/Road Trip");
  EXPECT_EQ(SortedFolderNames(result.folder), (std::vector<std::string>{"1 1.mp3", "2 2.mp3"}));
  EXPECT_EQ(ReadFileBytes(result.folder + "/2 2.mp3"), ReadFileBytes(paths[1]));
  EXPECT_EQ(dialogs.texts(DialogKind::Inform),
            std::vector<std::string>{CompilationSuccessMessage(dest + "/Road Trip")});
}

TEST_F(CompilationBuilderTest, FreeSpaceIsComparedWithTheRecountedTotal) {
  FillTracks({1, 2});
  // The test expects the fixture's tracks 1 and 2 to total 3 × kBytesPerSecond.
  const std::int64_t total = 3 * kBytesPerSecond;
  struct Case {
    std::int64_t free;
    CompilationOutcome outcome;
  };
  // One byte less than the total is refused, and exactly the total is enough.
  for (const Case& c : {Case{total - 1, CompilationOutcome::NotEnoughSpace},
                        Case{total, CompilationOutcome::Created}}) {
    // A stale running total must not decide: the missing-files check recounts it.
    tables.MP3Size(playlist).Size = 0;
    fs.freeSpaceOverride = c.free;
    dialogs.willChooseFolder(dest);
    EXPECT_EQ(builder.CreateMP3Compilation().outcome, c.outcome) << c.free;
  }
  EXPECT_EQ(dialogs.texts(DialogKind::Inform).front(),
            NotEnoughSpaceMessage(dest + "/Untitled", total));
  // The refused first case leaves an empty "Untitled" behind, so the created compilation lands in
  // "Untitled1".
  EXPECT_EQ(SortedFolderNames(dest + "/Untitled1").size(), 2u);
}

// The check before a compilation brings sizes up to date and keeps the names the person typed,
// whatever is answered after it.
TEST_F(CompilationBuilderTest, TheCheckKeepsTypedTrackNames) {
  FillTracks({1});
  // An empty file holds no audio, which brings up the question answered below.
  Fill({dir.write("empty.mp3", "")});
  editor.grdPlaylistCellValidate(1, kPlaylistTrackNameColumn, "Typed name");
  editor.grdPlaylistCellValidate(2, kPlaylistTrackNameColumn, "Silence");
  dialogs.willAnswer(DialogAnswer::No);  // copy the file without audio all the same?
  // Declining keeps the names typed in the editor for both rows.
  EXPECT_EQ(builder.CreateMP3Compilation().outcome, CompilationOutcome::UnplayableFiles);
  EXPECT_EQ(TrackNames(), (std::vector<std::string>{"Typed name", "Silence"}));
  // Agreeing and then cancelling the folder dialog ends with NoDestination. The names still stand
  // and no information message is shown.
  dialogs.willAnswer(DialogAnswer::Yes).willChooseFolder("");
  EXPECT_EQ(builder.CreateMP3Compilation().outcome, CompilationOutcome::NoDestination);
  EXPECT_EQ(TrackNames(), (std::vector<std::string>{"Typed name", "Silence"}));
  EXPECT_TRUE(SortedFolderNames(dest).empty());
  EXPECT_TRUE(dialogs.texts(DialogKind::Inform).empty());
}

// A typed playlist name names the folder whole; only what a folder name cannot hold is replaced:
// "/" for every target, and a target's own characters by its rules.
TEST_F(CompilationBuilderTest, ATypedPlaylistNameNamesTheFolderWhole) {
  FillTracks({1});
  struct Case {
    std::string typed;
    CompilationTarget target;
    std::string folder;
  };
  // With the Folder target only "/" becomes "_". For the USB stick ":" and "|" are replaced as
  // well, while the spaces and the dot stay.
  const Case cases[] = {
      {"Summer Road Trip Vol. 2", CompilationTarget::Folder, "Summer Road Trip Vol. 2"},
      {"Road Trip: Summer/2024 | Vol. 1", CompilationTarget::Folder,
       "Road Trip: Summer_2024 | Vol. 1"},
      {"Road Trip: Summer/2024 | Vol. 1", CompilationTarget::UsbStick,
       "Road Trip_ Summer_2024 _ Vol. 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The name is typed through the edit action before each run, so each case names its own
    // folder.
    dialogs.willEnterText(c.typed);
    document.actEditExecute();
    dialogs.willChooseFolder(dest);
    CompilationOptions options;
    options.target = c.target;
    const CompilationResult result = builder.CreateMP3Compilation(options);
    EXPECT_EQ(result.outcome, CompilationOutcome::Created);
    EXPECT_EQ(result.folder, dest + "/" + c.folder);
    EXPECT_EQ(SortedFolderNames(result.folder).size(), 1u);
  }
}

// A short file whose Xing frame says it plays `minutes` (1152 samples a frame at 44.1 kHz).
std::string LongTrack(TempDir& dir, const std::string& name, int minutes) {
  // Frames are the playing time in samples divided by 1152. For example 39 minutes give 39 × 60 ×
  // 44100 / 1152 = 89578 frames after truncation, though the file holds only two real frames.
  const std::int64_t frames = static_cast<std::int64_t>(minutes) * 60 * 44100 / 1152;
  return dir.write(name + ".mp3", XingFrame(MpegFrame{}, {.frames = frames, .bytes = 100'000}) +
                                      Mp3Frames(MpegFrame{}, 2));
}

TEST_F(CompilationBuilderTest, TheTargetPlansWithTheRowsNamesAndPlayingTimes) {
  // Three 39-minute tracks need more than one Audio CD, so the split question comes first. The
  // second row's typed name leaves its copy named "2 b.mp3".
  Fill({{"", LongTrack(dir, "a", 39)},
        {"Second one", LongTrack(dir, "b", 39)},
        {"", LongTrack(dir, "c", 39)}});
  CompilationOptions options;
  options.target = CompilationTarget::AudioCd;
  dialogs.willAnswer(DialogAnswer::No);
  // No ends the run before any folder is chosen.
  EXPECT_EQ(builder.CreateMP3Compilation(options).outcome, CompilationOutcome::SplitDeclined);
  EXPECT_EQ(dialogs.texts(DialogKind::YesNo),
            std::vector<std::string>{"This playlist needs 2 Audio CDs.\r\nCreate 2 folders, "
                                     "one per disc?"});

  dialogs.willAnswer(DialogAnswer::Yes).willChooseFolder(dest);
  const CompilationResult result = builder.CreateMP3Compilation(options);
  EXPECT_EQ(result.outcome, CompilationOutcome::Created);
  // A disc gets its playlist and track list beside the copies.
  EXPECT_EQ(SortedFolderNames(dest + "/Untitled (Disc 1)"),
            (std::vector<std::string>{"1 a.mp3", "2 b.mp3", "Untitled (Disc 1).m3u8",
                                      "tracklist.html"}));
  // The second disc numbers its copies from 1 again.
  EXPECT_EQ(SortedFolderNames(dest + "/Untitled (Disc 2)"),
            (std::vector<std::string>{"1 c.mp3", "Untitled (Disc 2).m3u8", "tracklist.html"}));
  // Each disc's printed list says which disc it is for.
  EXPECT_NE(ReadFileBytes(dest + "/Untitled (Disc 2)/tracklist.html").find("Untitled (Disc 2)"),
            std::string::npos);
}

TEST_F(CompilationBuilderTest, ATrackTooLongIsNamedBeforeAnythingIsAsked) {
  // 81 minutes do not fit on one Audio CD, so the error names that track and is the only dialog
  // shown.
  Fill({LongTrack(dir, "a", 1), LongTrack(dir, "live", 81)});
  CompilationOptions options;
  options.target = CompilationTarget::AudioCd;
  EXPECT_EQ(builder.CreateMP3Compilation(options).outcome, CompilationOutcome::DoesNotFit);
  ASSERT_EQ(dialogs.texts(DialogKind::Error).size(), 1u);
  EXPECT_TRUE(dialogs.texts(DialogKind::Error)[0].starts_with("The track \"live\""))
      << dialogs.texts(DialogKind::Error)[0];
  EXPECT_EQ(dialogs.shown().size(), 1u);
  EXPECT_TRUE(SortedFolderNames(dest).empty());
}

}  // namespace
