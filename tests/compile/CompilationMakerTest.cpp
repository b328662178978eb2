/*
 * Tests CompilationMaker::Make, which checks a CompilationPlaylist, asks for a destination through
 * the dialogs, creates a uniquely named folder and copies the tracks into it as numbered files,
 * then reports an outcome and a message. Each test scripts ScriptedDialogs answers and
 * FaultyFileSystem failures before calling Make. It then checks the outcome, the dialogs shown,
 * the folders and files made, and the progress views. CompilationTargetTest adds playing times so
 * that targets plan discs: a playlist too long for one disc is asked about and split into one
 * folder per disc, with free space checked for all of them before any copy. The maker keeps the
 * last destination between runs.
 */
#include "compile/CompilationMaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "compile/CompilationMessages.h"
#include "compile/DiscPlanTexts.h"
#include "metadata/ID3v2.h"
#include "support/FaultyFileSystem.h"
#include "support/Mp3Builder.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

// A short track: two frames.
const std::string kTrack = Mp3Frames(MpegFrame{}, 2);
// The size of every source file, the unit the free-space checks are built from.
const std::int64_t kTrackSize = static_cast<std::int64_t>(kTrack.size());

// Each test owns a temporary folder, scripted dialogs and a faulty file system. The maker uses the
// last two, so the answers and failures set on them apply to its next run.
class CompilationMakerTest : public ::testing::Test {
 protected:
  // count source files "src/1.mp3" … of kTrack each, named after their files, of unknown
  // playing time.
  CompilationPlaylist Playlist(int count, const PlaylistName& name = {}) {
    CompilationPlaylist playlist;
    playlist.name = name;
    for (int i = 1; i <= count; ++i) {
      const std::string source = dir.write("src/" + std::to_string(i) + ".mp3", kTrack);
      // The last field, 0, is the unknown playing time.
      playlist.tracks.push_back({source, std::to_string(i), kTrackSize, 0});
    }
    return playlist;
  }

  CompilationResult Make(const CompilationPlaylist& playlist, const std::string& destination,
                         const CompilationOptions& options = {}) {
    // The folder choice is scripted before the run so the destination dialog returns it; an empty
    // string stands for a cancelled dialog.
    dialogs.willChooseFolder(destination);
    return maker.Make(playlist, options);
  }

  static CompilationOptions Extras() {
    CompilationOptions options;
    options.m3u = true;
    options.tracklist = true;
    options.retag = true;
    return options;
  }

  std::vector<std::string> Messages() const {
    // Information messages come first and errors after them, so tests that compare the list depend
    // on that order.
    std::vector<std::string> texts = dialogs.texts(DialogKind::Inform);
    for (const std::string& text : dialogs.texts(DialogKind::Error)) texts.push_back(text);
    return texts;
  }

  TempDir dir;
  std::string dest = dir.mkdir("dest");
  FaultyFileSystem fs;
  ScriptedDialogs dialogs;
  CompilationMaker maker{dialogs, fs};
};

TEST_F(CompilationMakerTest, CreatesANewFolderOfNumberedCopies) {
  const CompilationResult result = Make(Playlist(3), dest);

  EXPECT_EQ(result.outcome, CompilationOutcome::Created);
  EXPECT_EQ(result.folder, dest + "/Untitled");
  EXPECT_EQ(SortedFolderNames(dest), std::vector<std::string>{"Untitled"});
  EXPECT_EQ(SortedFolderNames(result.folder), (std::vector<std::string>{"1 1.mp3", "2 2.mp3", "3 3.mp3"}));
  // Only a folder dialog and then the success message are shown.
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[0].kind, DialogKind::Folder);
  EXPECT_EQ(dialogs.shown()[0].text, "Select a destination folder");
  // The first run offers no starting folder.
  EXPECT_EQ(dialogs.shown()[0].initial, "");
  EXPECT_EQ(Messages(), std::vector<std::string>{CompilationSuccessMessage(dest + "/Untitled")});
}

TEST_F(CompilationMakerTest, PrefixesHaveTheDigitsOfTheTrackCount) {
  struct Case {
    int count;
    std::string first, last;
  };
  // The prefix width follows the digits of the count: 9 tracks take one digit, 10 take two ("01"),
  // and 150 take three ("001").
  for (const Case& c : {Case{9, "1 1.mp3", "9 9.mp3"}, Case{10, "01 1.mp3", "10 10.mp3"},
                        Case{150, "001 1.mp3", "150 150.mp3"}}) {
    TempDir target;
    const CompilationResult result = Make(Playlist(c.count), target.path());
    const std::vector<std::string> names = SortedFolderNames(result.folder);
    ASSERT_EQ(names.size(), static_cast<std::size_t>(c.count));
    EXPECT_EQ(names.front(), c.first);
    EXPECT_EQ(names.back(), c.last);
  }
}

TEST_F(CompilationMakerTest, FolderNameIsNotTakenYet) {
  struct Case {
    std::vector<std::string> folders, files;
    CompilationOutcome outcome;
    std::string created;
  };
  // The lowest free number is used, so with Untitled and Untitled2 taken, Untitled1 is chosen.
  const Case cases[] = {
      {{}, {}, CompilationOutcome::Created, "Untitled"},
      {{"Untitled", "Untitled1"}, {}, CompilationOutcome::Created, "Untitled2"},
      {{"Untitled", "Untitled2"}, {}, CompilationOutcome::Created, "Untitled1"},
      // Only folders count: a file of the name makes the creation fail, and stays as it was.
      {{}, {"Untitled"}, CompilationOutcome::CannotCreateFolder, ""},
      {{"Untitled"}, {"Untitled1"}, CompilationOutcome::CannotCreateFolder, ""},
  };
  for (const Case& c : cases) {
    TempDir target;
    for (const std::string& folder : c.folders) target.mkdir(folder);
    for (const std::string& file : c.files) target.write(file, "keep");
    ScriptedDialogs local;
    // A fresh maker and fresh dialogs for each case keep one case's last destination and answers
    // out of the next.
    CompilationMaker fresh(local, fs);
    local.willChooseFolder(target.path());
    const CompilationResult result = fresh.Make(Playlist(2));
    EXPECT_EQ(result.outcome, c.outcome) << c.created;
    if (c.outcome == CompilationOutcome::Created) {
      EXPECT_EQ(result.folder, target.path() + "/" + c.created);
      EXPECT_EQ(SortedFolderNames(result.folder).size(), 2u);
    } else {
      // The blocking file is the last one listed in the case.
      const std::string taken = target.path() + "/" + c.files.back();
      EXPECT_EQ(local.texts(DialogKind::Inform),
                std::vector<std::string>{"Cannot create folder.\r\n" + taken +
                                         "\r\nA file has that name."});
      // Nothing is added to or removed from the target folder.
      EXPECT_EQ(SortedFolderNames(target.path()).size(), c.folders.size() + c.files.size());
      for (const std::string& file : c.files) EXPECT_EQ(ReadFileBytes(target.file(file)), "keep");
    }
  }
}

TEST_F(CompilationMakerTest, AFailingCreationIsReported) {
  // Creation fails here, and the message gives the parent folder as not writable.
  fs.failCreateDirectory = true;
  const CompilationResult result = Make(Playlist(1), dest);
  EXPECT_EQ(result.outcome, CompilationOutcome::CannotCreateFolder);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot create folder.\r\n" + dest +
                                                 "/Untitled\r\nThe folder it goes in is not "
                                                 "writable."});
  EXPECT_TRUE(SortedFolderNames(dest).empty());
}

// A destination typed on the command line may lack its parent: the message says which folder
// could not be made, and why.
TEST_F(CompilationMakerTest, AFolderThatCannotBeMadeIsNamedWithTheReason) {
  // The parent of this destination does not exist, so creating Untitled under it fails.
  const std::string nowhere = dir.file("nowhere/dest");
  const CompilationResult result = Make(Playlist(1), nowhere);
  EXPECT_EQ(result.outcome, CompilationOutcome::CannotCreateFolder);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot create folder.\r\n" + nowhere +
                                                 "/Untitled\r\nThe folder it goes in does not "
                                                 "exist."});
}

TEST_F(CompilationMakerTest, FolderNameComesFromThePlaylistName) {
  // A file's name loses its folder and extension, a typed name is kept with its "/" turned into
  // "_", and no name gives "Untitled".
  const std::pair<PlaylistName, std::string> cases[] = {
      {PlaylistName::OfFile("/x/Road Trip.m3u"), "Road Trip"},
      {PlaylistName::Typed("My Mix"), "My Mix"},
      {PlaylistName::Typed("Vol. 2/3"), "Vol. 2_3"},
      {PlaylistName(), "Untitled"}};
  for (const auto& [name, folder] : cases)
    EXPECT_EQ(Make(Playlist(1, name), dest).folder, dest + "/" + folder) << name.text();
}

TEST_F(CompilationMakerTest, ADestinationEndingInASlashGetsNoSecondOne) {
  const CompilationResult result = Make(Playlist(1), dest + "/");
  EXPECT_EQ(result.folder, dest + "/Untitled");
  EXPECT_EQ(Messages(), std::vector<std::string>{CompilationSuccessMessage(dest + "/Untitled")});
}

TEST_F(CompilationMakerTest, FreeSpaceEqualToTheTotalIsEnough) {
  struct Case {
    std::int64_t free;
    CompilationOutcome outcome;
    std::size_t files;
  };
  // Exactly the three tracks' size is enough; one byte less is not.
  for (const Case& c : {Case{3 * kTrackSize, CompilationOutcome::Created, 3},
                        Case{3 * kTrackSize - 1, CompilationOutcome::NotEnoughSpace, 0}}) {
    TempDir target;
    ScriptedDialogs local;
    CompilationMaker fresh(local, fs);
    fs.freeSpaceOverride = c.free;
    local.willChooseFolder(target.path());
    const CompilationResult result = fresh.Make(Playlist(3));
    EXPECT_EQ(result.outcome, c.outcome) << c.free;
    // The new folder stays, empty, when the space is lacking.
    EXPECT_EQ(SortedFolderNames(target.path()), std::vector<std::string>{"Untitled"});
    // The folder holds three copies when the space suffices, and none otherwise.
    EXPECT_EQ(SortedFolderNames(target.path() + "/Untitled").size(), c.files);
    if (c.outcome == CompilationOutcome::NotEnoughSpace) {
      EXPECT_EQ(local.texts(DialogKind::Inform),
                std::vector<std::string>{
                    NotEnoughSpaceMessage(target.path() + "/Untitled", 3 * kTrackSize)});
      // The run is refused before copying, so no progress view was opened.
      EXPECT_TRUE(local.copyProgress().empty());
    }
  }
}

TEST_F(CompilationMakerTest, CancelDuringTheThirdOfTenFilesKeepsThree) {
  // Copying is cancelled after three files; with ten tracks the prefixes have two digits.
  dialogs.willCancelCopyAfter(3);
  const CompilationResult result = Make(Playlist(10), dest);
  EXPECT_EQ(result.outcome, CompilationOutcome::Cancelled);
  EXPECT_EQ(SortedFolderNames(result.folder), (std::vector<std::string>{"01 1.mp3", "02 2.mp3", "03 3.mp3"}));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Cancelled by User."});
}

TEST_F(CompilationMakerTest, AFileThatCouldNotBeCopiedIsNamedInsteadOfSuccess) {
  const CompilationPlaylist playlist = Playlist(3);
  // Copy calls count from zero, so call 1 is the second track's copy; the other copies still go
  // ahead.
  fs.copyFailsAtCall = 1;
  const CompilationResult result = Make(playlist, dest);
  EXPECT_EQ(result.outcome, CompilationOutcome::FilesNotCopied);
  EXPECT_EQ(result.notCopied, std::vector<std::string>{dest + "/Untitled/2 2.mp3"});
  // The failed copy turns the success message into an error that names the copy, not its source.
  EXPECT_TRUE(dialogs.texts(DialogKind::Inform).empty());
  EXPECT_EQ(dialogs.texts(DialogKind::Error),
            std::vector<std::string>{
                FilesNotCopiedMessage(dest + "/Untitled", {dest + "/Untitled/2 2.mp3"})});
  EXPECT_EQ(SortedFolderNames(result.folder), (std::vector<std::string>{"1 1.mp3", "3 3.mp3"}));
}

TEST_F(CompilationMakerTest, AHalfCopyThatCouldNotBeRemovedIsNamedAsLeftBehind) {
  const CompilationPlaylist playlist = Playlist(3);
  fs.copyFailsAtCall = 1;
  // The failed copy leaves 50 bytes and removing them fails too, so the partial "2 2.mp3" stays
  // and is named in both lists.
  fs.failedCopyLeavesBytes = 50;
  fs.failRemove = true;
  const CompilationResult result = Make(playlist, dest);
  const std::string folder = dest + "/Untitled";
  EXPECT_EQ(result.outcome, CompilationOutcome::FilesNotCopied);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{
                "MP3 Compilation was created in the following folder:\r\n" + folder +
                "\r\nbut these copies could not be made:\r\n" + folder + "/2 2.mp3" +
                "\r\nThese incomplete files could not be removed:\r\n" + folder + "/2 2.mp3"});
  EXPECT_EQ(SortedFolderNames(folder), (std::vector<std::string>{"1 1.mp3", "2 2.mp3", "3 3.mp3"}));
}

// A full disk fails every copy after it; a track the playlist holds three times is three copies,
// each named.
TEST_F(CompilationMakerTest, CopiesThatFailAreNamedNotTheirSource) {
  CompilationPlaylist playlist = Playlist(1);
  // The same track is appended twice, so all three copies share one source.
  for (int i = 0; i < 2; ++i) playlist.tracks.push_back(playlist.tracks.front());
  maker.setCopyRepeated(true);
  // Every copy fails. The half copies are removed, so the message names each failed copy by its
  // own numbered path and lists no leftovers.
  fs.failCopy = true;
  fs.failedCopyLeavesBytes = 50;
  Make(playlist, dest);
  const std::string folder = dest + "/Untitled";
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "MP3 Compilation was created in the following folder:\r\n" + folder +
                            "\r\nbut these copies could not be made:\r\n" + folder +
                            "/1 1.mp3\r\n" + folder + "/2 1.mp3\r\n" + folder + "/3 1.mp3"});
}

TEST_F(CompilationMakerTest, EmptyOrMissingStopsBeforeTheFolderDialog) {
  CompilationPlaylist empty;
  CompilationPlaylist missing = Playlist(2);
  // Two files are counted as missing, with no paths known.
  missing.missing = 2;
  EXPECT_EQ(maker.Make(empty).outcome, CompilationOutcome::EmptyPlaylist);
  EXPECT_EQ(maker.Make(missing).outcome, CompilationOutcome::MissingFiles);
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "MP3 Playlist is empty!\r\nAdd MP3s to playlist first,\r\nand then "
                            "click on Create MP3 Compilation...",
                            "There are 2 missing MP3 files in your playlist.\r\nPlease, remove "
                            "the missing files from playlist,\r\nand then click on Create MP3 "
                            "Compilation..."}));
  // The two messages are the only dialogs shown; no folder was asked for.
  EXPECT_EQ(dialogs.shown().size(), 2u);
  EXPECT_TRUE(SortedFolderNames(dest).empty());
}

TEST_F(CompilationMakerTest, MissingFilesAreListedWhereTheirPathsAreKnown) {
  CompilationPlaylist missing = Playlist(1);
  missing.missing = 2;
  missing.missingFiles = {"/m/gone.mp3", "/m/also gone.mp3"};
  EXPECT_EQ(maker.Make(missing).outcome, CompilationOutcome::MissingFiles);
  // The known paths follow the count message, on the next line.
  EXPECT_EQ(Messages(), std::vector<std::string>{MissingFilesCompilationMessage(2) + "\r\n" +
                                                 MissingFilesListMessage(missing.missingFiles)});
}

TEST_F(CompilationMakerTest, CancelledFolderDialogDoesNothing) {
  // An empty folder choice stands for cancelling; it is the only dialog shown.
  const CompilationResult result = Make(Playlist(2), "");
  EXPECT_EQ(result.outcome, CompilationOutcome::NoDestination);
  EXPECT_EQ(dialogs.shown().size(), 1u);
  EXPECT_TRUE(SortedFolderNames(dest).empty());
}

TEST_F(CompilationMakerTest, ASecondRunGetsASuffixAndStartsAtTheLastFolder) {
  const CompilationPlaylist playlist = Playlist(2);
  EXPECT_EQ(Make(playlist, dest).folder, dest + "/Untitled");
  Make(playlist, "");  // cancelled: the last folder stays
  EXPECT_EQ(Make(playlist, dest).folder, dest + "/Untitled1");
  EXPECT_EQ(SortedFolderNames(dest), (std::vector<std::string>{"Untitled", "Untitled1"}));
  EXPECT_EQ(SortedFolderNames(dest + "/Untitled1"), (std::vector<std::string>{"1 1.mp3", "2 2.mp3"}));
  std::vector<std::string> starts;
  for (const ShownDialog& shown : dialogs.shown())
    if (shown.kind == DialogKind::Folder) starts.push_back(shown.initial);
  // The first folder dialog starts empty, and each later one starts at the last destination
  // chosen, the cancelled run included.
  EXPECT_EQ(starts, (std::vector<std::string>{"", dest, dest}));
  EXPECT_EQ(maker.lastDestination(), dest);
}

TEST_F(CompilationMakerTest, FilesWithoutAudioAreNamedAndCopiedOnlyOnYes) {
  CompilationPlaylist playlist = Playlist(2);
  const std::string empty = dir.write("src/empty.mp3", "");
  const std::string text = dir.write("src/notes.mp3", "not audio");
  // The empty file and the 9-byte text file go between the two tracks, at positions 2 and 3.
  playlist.tracks.insert(playlist.tracks.begin() + 1,
                         {{empty, "empty", 0, 0}, {text, "notes", 9, 0}});
  const std::string question = UnplayableFilesQuestion({empty, text});
  EXPECT_EQ(question, "These files hold no MPEG audio and will not play:\r\n" + empty + "\r\n" +
                          text + "\r\nCopy them to the compilation all the same?");

  dialogs.willAnswer(DialogAnswer::No);
  // No folder choice is scripted. Declining stops before the destination dialog, and dest stays
  // empty.
  EXPECT_EQ(maker.Make(playlist).outcome, CompilationOutcome::UnplayableFiles);
  EXPECT_EQ(dialogs.texts(DialogKind::YesNo), std::vector<std::string>{question});
  EXPECT_TRUE(std::filesystem::is_empty(dest));

  dialogs.willAnswer(DialogAnswer::Yes);
  const CompilationResult result = Make(playlist, dest);
  EXPECT_EQ(result.outcome, CompilationOutcome::Created);
  // With Yes, the files are copied in playlist order and numbered along with the others.
  EXPECT_EQ(SortedFolderNames(result.folder),
            (std::vector<std::string>{"1 1.mp3", "2 empty.mp3", "3 notes.mp3", "4 2.mp3"}));
}

TEST_F(CompilationMakerTest, AFileThatStandsTwiceIsCopiedTwiceOnlyOnYes) {
  CompilationPlaylist playlist = Playlist(2);
  // Track 1 appears again as itself and track 2 under a path through "..". Both count as repeated,
  // which gives 2 in the question.
  playlist.tracks.push_back(playlist.tracks[0]);
  CompilationTrack again = playlist.tracks[1];
  again.source = dir.path() + "/src/../src/2.mp3";  // the same file, spelt otherwise
  playlist.tracks.push_back(again);

  dialogs.willAnswer(DialogAnswer::No);
  EXPECT_EQ(maker.Make(playlist).outcome, CompilationOutcome::RepeatedFiles);
  EXPECT_EQ(dialogs.texts(DialogKind::YesNo),
            std::vector<std::string>{"2 tracks are in the playlist twice. Copy them twice?"});
  EXPECT_TRUE(std::filesystem::is_empty(dest));

  dialogs.willAnswer(DialogAnswer::Yes);
  const CompilationResult result = Make(playlist, dest);
  EXPECT_EQ(result.outcome, CompilationOutcome::Created);
  EXPECT_EQ(SortedFolderNames(result.folder).size(), 4u);
  // The question uses the singular for one track.
  EXPECT_EQ(RepeatedFilesQuestion(1), "1 track is in the playlist twice. Copy it twice?");
}

// --- targets ---------------------------------------------------------------------------------

constexpr std::int64_t kMinute = 60'000;

// A playlist of the files "src/<name>" with these playing times, named "Road Trip".
class CompilationTargetTest : public CompilationMakerTest {
 protected:
  // Every source holds kTrack, the tracks are named "Track i", and the playlist is named after a
  // file called Road Trip.
  CompilationPlaylist Timed(const std::vector<std::string>& names,
                            const std::vector<std::int64_t>& ms) {
    CompilationPlaylist playlist;
    playlist.name = PlaylistName::OfFile("/lists/Road Trip.m3u");
    for (std::size_t i = 0; i < names.size(); ++i) {
      const std::string source = dir.write("src/" + names[i], kTrack);
      playlist.tracks.push_back({source, "Track " + std::to_string(i + 1), kTrackSize, ms[i]});
    }
    return playlist;
  }
  // Three tracks of 39:58: two Audio CDs with the pregap and a pause.
  CompilationPlaylist ThreeLong() {
    // 40 minutes less two seconds is 39:58 per track. Two of them plus a 2-second pause make
    // 79:58, which is the 1:19:58 a disc holds after its pregap, so the third track goes on a
    // second disc.
    return Timed({"a.mp3", "b.mp3", "c.mp3"}, {40 * kMinute - 2000, 40 * kMinute - 2000, 40 * kMinute - 2000});
  }

  CompilationResult MakeFor(const CompilationPlaylist& playlist, CompilationOptions options) {
    // No folder choice is scripted here; tests that reach the folder dialog script it first.
    return maker.Make(playlist, options);
  }
  // The copies only: the lists a disc gets by default are tested on their own.
  static CompilationOptions For(CompilationTarget target, bool split = false) {
    CompilationOptions options;
    options.target = target;
    options.split = split;
    options.m3u = options.tracklist = false;
    return options;
  }
};

TEST_F(CompilationTargetTest, SeveralDiscsAreAskedForAndNoDoesNothing) {
  // Declining the split ends the run.
  dialogs.willAnswer(DialogAnswer::No);
  const CompilationResult result = MakeFor(ThreeLong(), For(CompilationTarget::AudioCd));
  EXPECT_EQ(result.outcome, CompilationOutcome::SplitDeclined);
  EXPECT_EQ(dialogs.texts(DialogKind::YesNo),
            std::vector<std::string>{"This playlist needs 2 Audio CDs.\r\nCreate 2 folders, one "
                                     "per disc?"});
  EXPECT_EQ(dialogs.shown().size(), 1u);  // no folder dialog
  EXPECT_TRUE(SortedFolderNames(dest).empty());
}

TEST_F(CompilationTargetTest, EachDiscGetsItsFolderNumberedFromOneOrOnward) {
  struct Case {
    bool ask, continueNumbering;
    std::vector<std::string> second;
  };
  // The first case answers the split question, and the others set split and are not asked.
  // Continued numbering gives the copy on disc 2 the number 3.
  for (const Case& c : {Case{true, false, {"1 c.mp3"}}, Case{false, false, {"1 c.mp3"}},
                        Case{false, true, {"3 c.mp3"}}}) {
    TempDir target;
    ScriptedDialogs local;
    CompilationMaker fresh(local, fs);
    if (c.ask) local.willAnswer(DialogAnswer::Yes);
    local.willChooseFolder(target.path());
    CompilationOptions options = For(CompilationTarget::AudioCd, !c.ask);
    options.continueNumbering = c.continueNumbering;
    const CompilationResult result = fresh.Make(ThreeLong(), options);

    const std::string first = target.path() + "/Road Trip (Disc 1)";
    const std::string second = target.path() + "/Road Trip (Disc 2)";
    EXPECT_EQ(result.outcome, CompilationOutcome::Created);
    EXPECT_EQ(result.folder, first);
    EXPECT_EQ(result.folders, (std::vector<std::string>{first, second}));
    EXPECT_EQ(SortedFolderNames(first), (std::vector<std::string>{"1 a.mp3", "2 b.mp3"}));
    EXPECT_EQ(SortedFolderNames(second), c.second);
    EXPECT_EQ(ReadFileBytes(second + "/" + c.second[0]), kTrack);
    EXPECT_EQ(local.texts(DialogKind::YesNo).size(), c.ask ? 1u : 0u);
    // One success message names both folders.
    EXPECT_EQ(local.texts(DialogKind::Inform),
              std::vector<std::string>{CompilationSuccessMessage({first, second})});
    // One progress view per disc.
    ASSERT_EQ(local.copyProgress().size(), 2u);
    // The first disc's view covers its two copies, and the second view's labels and copied paths
    // are its own.
    EXPECT_EQ(local.copyProgress()[0].range, 2);
    EXPECT_EQ(local.copyProgress()[1].labels, c.second);
    EXPECT_EQ(local.copyProgress()[1].copied, std::vector<std::string>{second + "/" + c.second[0]});
  }
}

TEST_F(CompilationTargetTest, DiscFoldersAreEachUnique) {
  // Disc 1 and its "1" suffix are taken, so disc 1 gets "2"; disc 2's name is free and takes no
  // suffix.
  dir.mkdir("dest/Road Trip (Disc 1)");
  dir.mkdir("dest/Road Trip (Disc 1)1");
  dialogs.willChooseFolder(dest);
  const CompilationResult result = MakeFor(ThreeLong(), For(CompilationTarget::AudioCd, true));
  EXPECT_EQ(result.folders, (std::vector<std::string>{dest + "/Road Trip (Disc 1)2",
                                                      dest + "/Road Trip (Disc 2)"}));
  // The existing folder is left empty and untouched.
  EXPECT_TRUE(SortedFolderNames(dest + "/Road Trip (Disc 1)").empty());
}

// The number that makes a folder unique stays within the target's name length: the name is cut
// before it.
TEST_F(CompilationTargetTest, AUniqueFolderNameStaysWithinTheTargetsLength) {
  CompilationPlaylist playlist = Timed({"a.mp3"}, {kMinute});
  const std::string name(64, 'n');
  playlist.name = PlaylistName::OfFile("/lists/" + name + ".m3u");
  dir.mkdir("dest/" + name);
  dialogs.willChooseFolder(dest);
  const CompilationResult result = MakeFor(playlist, For(CompilationTarget::CarStereo));
  EXPECT_EQ(result.outcome, CompilationOutcome::Created);
  // The 64-character name exists, so the unique name drops one 'n' to make room for "1" and stays
  // at 64 characters.
  EXPECT_EQ(result.folder, dest + "/" + std::string(63, 'n') + "1");
}

TEST_F(CompilationTargetTest, ATrackTooLargeIsNamedBeforeAnythingIsAskedOrMade) {
  // 80 minutes and one second is 1:20:01, past the 1:19:58 a disc holds after its 2-second pregap.
  CompilationPlaylist playlist = Timed({"a.mp3", "long.mp3", "c.mp3"},
                                       {kMinute, 80 * kMinute + 1000, kMinute});
  // would be asked about
  playlist.tracks.push_back({dir.write("src/empty.mp3", ""), "Empty", 0, 0});
  // Even with splitting allowed, one track too long for a disc stops the run before the question
  // about the empty file and before the folder dialog, so only the error is shown.
  const CompilationResult result = MakeFor(playlist, For(CompilationTarget::AudioCd, true));
  EXPECT_EQ(result.outcome, CompilationOutcome::DoesNotFit);
  EXPECT_EQ(dialogs.texts(DialogKind::Error),
            std::vector<std::string>{"The track \"Track 2\"\r\n(" + playlist.tracks[1].source +
                                     ")\r\ndoes not fit on one Audio CD: it plays 1:20:01, a "
                                     "disc holds 1:19:58 after the 2-second pregap.\r\nNothing was copied."});
  EXPECT_EQ(dialogs.shown().size(), 1u);
  EXPECT_TRUE(SortedFolderNames(dest).empty());
}

TEST_F(CompilationTargetTest, AFileTooLargeForTheStickStopsItToo) {
  CompilationPlaylist playlist = Timed({"a.mp3", "big.mp3"}, {kMinute, kMinute});
  // 4 294 967 296 bytes is 2^32, one more than a FAT32 file can hold.
  playlist.tracks[1].size = 4'294'967'296;
  EXPECT_EQ(MakeFor(playlist, For(CompilationTarget::UsbStick)).outcome,
            CompilationOutcome::DoesNotFit);
  ASSERT_EQ(dialogs.texts(DialogKind::Error).size(), 1u);
  EXPECT_TRUE(dialogs.texts(DialogKind::Error)[0].starts_with("The track \"Track 2\""));
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(CompilationTargetTest, FreeSpaceIsCheckedForAllDiscsTogether) {
  const CompilationPlaylist playlist = ThreeLong();
  // The three tracks need three times kTrackSize across both disc folders. One byte less is
  // refused before any progress view opens, and the message names the first disc's folder with the
  // whole total.
  fs.freeSpaceOverride = 3 * kTrackSize - 1;
  dialogs.willChooseFolder(dest);
  const CompilationResult result = MakeFor(playlist, For(CompilationTarget::AudioCd, true));
  EXPECT_EQ(result.outcome, CompilationOutcome::NotEnoughSpace);
  EXPECT_EQ(Messages(), std::vector<std::string>{NotEnoughSpaceMessage(
                            dest + "/Road Trip (Disc 1)", 3 * kTrackSize)});
  EXPECT_TRUE(dialogs.copyProgress().empty());
  EXPECT_TRUE(SortedFolderNames(dest + "/Road Trip (Disc 2)").empty());
}

TEST_F(CompilationTargetTest, CancelOnOneDiscCopiesNoFurtherDisc) {
  // Copying is cancelled after the first track, which is on disc 1.
  dialogs.willChooseFolder(dest).willCancelCopyAfter(1);
  const CompilationResult result = MakeFor(ThreeLong(), For(CompilationTarget::AudioCd, true));
  EXPECT_EQ(result.outcome, CompilationOutcome::Cancelled);
  EXPECT_EQ(dialogs.copyProgress().size(), 1u);
  EXPECT_EQ(SortedFolderNames(dest + "/Road Trip (Disc 1)"), std::vector<std::string>{"1 a.mp3"});
  EXPECT_TRUE(SortedFolderNames(dest + "/Road Trip (Disc 2)").empty());
  EXPECT_EQ(Messages(), std::vector<std::string>{"Cancelled by User."});
}

TEST_F(CompilationTargetTest, AFailedCopyOnTheSecondDiscIsNamedWithBothFolders) {
  const CompilationPlaylist playlist = ThreeLong();
  // Calls 0 and 1 are disc 1's copies, so call 2 is track c, the first copy on disc 2.
  fs.copyFailsAtCall = 2;
  dialogs.willChooseFolder(dest);
  const CompilationResult result = MakeFor(playlist, For(CompilationTarget::AudioCd, true));
  EXPECT_EQ(result.outcome, CompilationOutcome::FilesNotCopied);
  const std::string copy = dest + "/Road Trip (Disc 2)/1 c.mp3";
  EXPECT_EQ(result.notCopied, std::vector<std::string>{copy});
  // The error names both disc folders and only the failed copy.
  EXPECT_EQ(dialogs.texts(DialogKind::Error),
            std::vector<std::string>{FilesNotCopiedMessage(
                {dest + "/Road Trip (Disc 1)", dest + "/Road Trip (Disc 2)"}, {copy})});
}

TEST_F(CompilationTargetTest, TheCarGetsSubfoldersOf255Files) {
  std::vector<std::string> names;
  // Of the 256 tracks, 255 fill subfolder "01" and the last goes in "02".
  for (int i = 1; i <= 256; ++i) names.push_back(std::to_string(i) + ".mp3");
  const CompilationPlaylist playlist = Timed(names, std::vector<std::int64_t>(256, kMinute));
  dialogs.willChooseFolder(dest);
  const CompilationResult result = MakeFor(playlist, For(CompilationTarget::CarStereo));
  const std::string folder = dest + "/Road Trip";
  EXPECT_EQ(result.outcome, CompilationOutcome::Created);
  EXPECT_EQ(SortedFolderNames(folder), (std::vector<std::string>{"01", "02"}));
  EXPECT_EQ(SortedFolderNames(folder + "/01").size(), 255u);
  // The car names its copies after the track names by default.
  EXPECT_EQ(SortedFolderNames(folder + "/02"), std::vector<std::string>{"256 Track 256.mp3"});
  ASSERT_EQ(dialogs.copyProgress().size(), 1u);
  // Copy labels carry the subfolder and a three-digit prefix for 256 tracks, and one progress view
  // covers both subfolders.
  EXPECT_EQ(dialogs.copyProgress()[0].labels.front(), "01/001 Track 1.mp3");
  EXPECT_EQ(dialogs.copyProgress()[0].copied.back(), folder + "/02/256 Track 256.mp3");
}

TEST_F(CompilationTargetTest, NamesTheRulesChangeAreListedInTheLastMessage) {
  // For the USB stick, "?" and ":" become "_" in the file names and in the folder name taken from
  // the playlist.
  CompilationPlaylist playlist = Timed({"What?.mp3", "fine.mp3", "a:b.mp3"},
                                       {kMinute, kMinute, kMinute});
  playlist.name = PlaylistName::OfFile("/lists/Best: Of.m3u");
  dialogs.willChooseFolder(dest);
  const CompilationResult result = MakeFor(playlist, For(CompilationTarget::UsbStick));
  const std::string folder = dest + "/Best_ Of";
  EXPECT_EQ(result.outcome, CompilationOutcome::Created);
  EXPECT_EQ(SortedFolderNames(folder),
            (std::vector<std::string>{"1 What_.mp3", "2 fine.mp3", "3 a_b.mp3"}));
  // Each changed name is listed as old → new, with the folder first.
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            CompilationSuccessMessage(folder, CompilationTarget::UsbStick) +
                            "\r\nThese names were changed for the USB stick (FAT32):\r\n"
                            "Best: Of → Best_ Of\r\n1 What?.mp3 → 1 What_.mp3\r\n"
                            "3 a:b.mp3 → 3 a_b.mp3"});
}

TEST_F(CompilationTargetTest, WithSeveralDiscsAChangedNameIsToldWithItsFolder) {
  // The 70-character name is longer than a data CD allows.
  const std::string longName(70, 'c');
  CompilationPlaylist playlist = Timed({"a|.mp3", "b.mp3", longName + ".mp3"},
                                       {kMinute, kMinute, kMinute});
  // A data CD counts bytes: two tracks of half a disc and one byte do not go together.
  for (CompilationTrack& track : playlist.tracks) track.size = 737'280'000 / 2 + 1;
  dialogs.willChooseFolder(dest);
  // Each track is 368 640 001 bytes, so any two exceed 737 280 000; each disc holds one track and
  // three folders are made.
  const CompilationResult result = MakeFor(playlist, For(CompilationTarget::DataCd, true));
  ASSERT_EQ(result.folders.size(), 3u);
  // "1 " plus 58 characters plus ".mp3" is 64 units.
  const std::string cut = "1 " + std::string(58, 'c') + ".mp3";
  // A disc keeps the "|"; the long name is cut to 64 units.
  EXPECT_EQ(SortedFolderNames(result.folders[0]), std::vector<std::string>{"1 a|.mp3"});
  EXPECT_EQ(SortedFolderNames(result.folders[2]), std::vector<std::string>{cut});
  // The changed name is listed with its disc's folder in front.
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            CompilationSuccessMessage(result.folders) +
                            "\r\nThese names were changed for the Data CD:\r\n"
                            "Road Trip (Disc 3)/1 " + longName + ".mp3 → " + cut});
}

// The stick and the car are not burnt: their message says the folder is ready for the stick.
TEST_F(CompilationTargetTest, TheSticksSuccessMessageIsItsOwn) {
  // Folder and data CD share the burning advice, while the stick and the car each get their own.
  const std::pair<CompilationTarget, std::string> cases[] = {
      {CompilationTarget::Folder, "\r\nNow you can burn it on CD/DVD"},
      {CompilationTarget::DataCd, "\r\nNow you can burn it on CD/DVD"},
      {CompilationTarget::UsbStick, "\r\nIt is ready to copy to your USB stick"},
      {CompilationTarget::CarStereo, "\r\nIt is ready to copy to the USB stick of your car"},
  };
  for (const auto& [target, advice] : cases) {
    TempDir where;
    ScriptedDialogs local;
    CompilationMaker fresh(local, fs);
    local.willChooseFolder(where.path());
    fresh.Make(Timed({"a.mp3"}, {kMinute}), For(target));
    const std::vector<std::string> shown = local.texts(DialogKind::Inform);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(
        shown[0].starts_with("MP3 Compilation was successfully created in the following "
                             "folder:\r\n" +
                             where.path() + "/Road Trip" + advice))
        << shown[0];
  }
}

// Whatever the target, the folder is neither hidden nor named over two lines.
TEST_F(CompilationTargetTest, AFolderNameIsVisibleAndOnOneLine) {
  struct Case {
    std::string playlist, folder;
  };
  // A newline, a tab and a carriage return each become "_". A leading dot is replaced so the
  // folder is not hidden, and "..m3u", whose name is a single dot, becomes "_".
  const Case cases[] = {{"/lists/Road\nTrip.m3u", "Road_Trip"},
                        {"/lists/Tab\there\r.m3u", "Tab_here_"},
                        {"/lists/..m3u", "_"},
                        {"/lists/.hidden.m3u", "_hidden"}};
  for (const CompilationTarget target :
       {CompilationTarget::Folder, CompilationTarget::DataCd, CompilationTarget::UsbStick}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.playlist);
      TempDir where;
      ScriptedDialogs local;
      CompilationMaker fresh(local, fs);
      local.willChooseFolder(where.path());
      CompilationPlaylist playlist = Timed({"a.mp3"}, {kMinute});
      playlist.name = PlaylistName::OfFile(c.playlist);
      EXPECT_EQ(fresh.Make(playlist, For(target)).folder, where.path() + "/" + c.folder)
          << static_cast<int>(target);
      // Only the one folder is created.
      EXPECT_EQ(SortedFolderNames(where.path()), std::vector<std::string>{c.folder});
    }
  }
}

// Without a track there is nothing to plan, ask or make, whatever the target.
TEST_F(CompilationTargetTest, APlaylistWithNothingToCopyMakesNoFolder) {
  CompilationPlaylist nothing;
  for (const CompilationTarget target : {CompilationTarget::Folder, CompilationTarget::DataCd}) {
    // The empty check comes before planning and asking, for a disc target too.
    const CompilationResult result = MakeFor(nothing, For(target));
    EXPECT_EQ(result.outcome, CompilationOutcome::EmptyPlaylist);
    EXPECT_TRUE(result.folders.empty());
  }
}

TEST_F(CompilationTargetTest, WithoutPlayingTimesTheFilesSizesArePlanned) {
  // Sizes only (tracks of unknown playing time): a data CD still fits them.
  dialogs.willChooseFolder(dest);
  // These tracks have a playing time of 0, so only their sizes go into the plan.
  const CompilationResult result = MakeFor(Playlist(3, PlaylistName::OfFile("Mix")), For(CompilationTarget::DataCd));
  EXPECT_EQ(result.outcome, CompilationOutcome::Created);
  EXPECT_EQ(SortedFolderNames(dest + "/Mix"),
            (std::vector<std::string>{"1 1.mp3", "2 2.mp3", "3 3.mp3"}));
}

// Each disc's folder gets its image beside it, named in the last message; the free space
// checked first counts the images too.
TEST_F(CompilationTargetTest, ADataDiscWithAnImageGetsOneIsoPerDisc) {
  CompilationPlaylist playlist = Playlist(3, PlaylistName::OfFile("Mix"));
  CompilationOptions options = For(CompilationTarget::DataCd);
  options.image = true;
  // The image is expected to need the planned bytes of the one disc, which the free-space check
  // adds to the copies' total.
  const std::int64_t images = PlanDiscs(playlist.tracks, options).discs.front().bytes;
  // One byte short of the copies plus the image.
  fs.freeSpaceOverride = playlist.totalSize() + images - 1;
  dialogs.willChooseFolder(dest);
  EXPECT_EQ(MakeFor(playlist, options).outcome, CompilationOutcome::NotEnoughSpace);
  EXPECT_EQ(Messages().back(), NotEnoughSpaceMessage(dest + "/Mix", playlist.totalSize() + images));

  // With the override at -1 the run goes ahead. The first run's empty "Mix" folder stays, so this
  // run makes "Mix1".
  fs.freeSpaceOverride = -1;
  // "Mix1.iso" exists, so the image is named "Mix1 2.iso" and the existing file keeps its bytes.
  dir.write("dest/Mix1.iso", "in the way");
  dialogs.willChooseFolder(dest);
  const CompilationResult result = MakeFor(playlist, options);
  EXPECT_EQ(result.outcome, CompilationOutcome::Created);
  EXPECT_EQ(result.images, (std::vector<std::string>{dest + "/Mix1 2.iso"}));
  EXPECT_EQ(SortedFolderNames(dest),
            (std::vector<std::string>{"Mix", "Mix1", "Mix1 2.iso", "Mix1.iso"}));
  const std::string image = ReadFileBytes(dest + "/Mix1 2.iso");
  // The image is a whole number of 2048-byte sectors, no larger than planned, and contains the
  // track's bytes.
  EXPECT_EQ(static_cast<std::int64_t>(image.size()) % 2'048, 0);
  EXPECT_LE(static_cast<std::int64_t>(image.size()), images);
  EXPECT_NE(image.find(kTrack), std::string::npos);
  EXPECT_EQ(Messages().back(),
            CompilationSuccessMessage(std::vector<std::string>{dest + "/Mix1"},
                                      CompilationTarget::DataCd) +
                "\r\nDisc image: " + dest + "/Mix1 2.iso");
}

TEST_F(CompilationTargetTest, AnImageThatFailsIsNamedAndLeavesNothingBehind) {
  CompilationOptions options = For(CompilationTarget::DataCd);
  options.image = true;
  fs.failRename = true;  // the copies are written in place; the image through a new name
  dialogs.willChooseFolder(dest);
  const CompilationResult result = MakeFor(Playlist(2, PlaylistName::OfFile("Mix")), options);
  // The failed image turns the result into ExtrasNotWritten and is named, and nothing but the
  // folder stays in dest.
  EXPECT_EQ(result.outcome, CompilationOutcome::ExtrasNotWritten);
  EXPECT_EQ(result.problems.notWritten, std::vector<std::string>{dest + "/Mix.iso"});
  EXPECT_EQ(SortedFolderNames(dest), std::vector<std::string>{"Mix"});
}

TEST_F(CompilationMakerTest, VerifyNamesACopyThatDoesNotMatchInsteadOfSuccess) {
  CompilationOptions options;
  options.verify = true;
  // The second copy is corrupted, so verifying names it, the outcome becomes CopiesDiffer, and an
  // error replaces the success message.
  fs.corruptCopyAtCall = 1;
  const CompilationResult result = Make(Playlist(3), dest, options);
  const std::string folder = dest + "/Untitled";
  EXPECT_EQ(result.outcome, CompilationOutcome::CopiesDiffer);
  EXPECT_EQ(result.problems.differing, std::vector<std::string>{folder + "/2 2.mp3"});
  EXPECT_TRUE(dialogs.texts(DialogKind::Inform).empty());
  EXPECT_EQ(dialogs.texts(DialogKind::Error),
            std::vector<std::string>{"MP3 Compilation was created in the following folder:\r\n" +
                                     folder + "\r\nThese copies do not match their sources:\r\n" +
                                     folder + "/2 2.mp3"});
  // A target other than a folder verifies unless told not to.
  options = CompilationOptions{};
  options.target = CompilationTarget::UsbStick;
  // Resetting the count makes call 1 the second copy of the next run again.
  fs.createNewFileCalls = 0;
  EXPECT_EQ(Make(Playlist(3), dest, options).outcome, CompilationOutcome::CopiesDiffer);
  // With verifying turned off, the same corruption goes unnoticed and the run reports Created.
  options.verify = false;
  fs.createNewFileCalls = 0;
  EXPECT_EQ(Make(Playlist(3), dest, options).outcome, CompilationOutcome::Created);
}

// The playlist, the track list and the tags go to the new folder; the sources stay byte for byte.
TEST_F(CompilationMakerTest, ExtrasBesideTheCopiesLeaveTheSourcesAsTheyWere) {
  CompilationPlaylist playlist = Playlist(3, PlaylistName::OfFile("/lists/Road Trip.m3u"));
  // The ampersand and the 61-second time appear in the playlist text below as "First & Best" and
  // 61.
  playlist.tracks[0].name = "First & Best";
  playlist.tracks[0].durationMs = 61000;
  const CompilationResult result = Make(playlist, dest, Extras());
  const std::string folder = dest + "/Road Trip";
  EXPECT_EQ(result.outcome, CompilationOutcome::Created);
  EXPECT_EQ(Messages(), std::vector<std::string>{CompilationSuccessMessage(folder)});
  EXPECT_EQ(SortedFolderNames(folder), (std::vector<std::string>{"1 1.mp3", "2 2.mp3", "3 3.mp3",
                                                                 "Road Trip.m3u8",
                                                                 "tracklist.html"}));
  for (const CompilationTrack& track : playlist.tracks)
    EXPECT_EQ(ReadFileBytes(track.source), kTrack);
  TID3v2 tag;
  ASSERT_TRUE(tag.LoadTag(folder + "/3 3.mp3"));
  EXPECT_EQ(tag.album(), "Road Trip");
  EXPECT_EQ(tag.track(), 3);
  // The tag is placed in front of the audio, whose bytes stay at the end.
  EXPECT_TRUE(ReadFileBytes(folder + "/3 3.mp3").ends_with(kTrack));
  // Tracks of unknown time, 0 ms, are written with -1.
  EXPECT_EQ(ReadFileBytes(folder + "/Road Trip.m3u8"),
            "#EXTM3U\r\n#EXTINF:61,First & Best\r\n1 1.mp3\r\n#EXTINF:-1,2\r\n2 2.mp3\r\n"
            "#EXTINF:-1,3\r\n3 3.mp3\r\n");
  EXPECT_NE(ReadFileBytes(folder + "/tracklist.html").find("<title>Road Trip</title>"),
            std::string::npos);
}

TEST_F(CompilationMakerTest, AnExtraThatCannotBeWrittenIsNamedInsteadOfSuccess) {
  CompilationOptions options;
  options.m3u = true;
  fs.copyFailsAtCall = 3;  // the three copies, then the playlist
  const CompilationResult result = Make(Playlist(3), dest, options);
  const std::string folder = dest + "/Untitled";
  EXPECT_EQ(result.outcome, CompilationOutcome::ExtrasNotWritten);
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "MP3 Compilation was created in the following folder:\r\n" + folder +
                            "\r\nThese files could not be written:\r\n" + folder +
                            "/Untitled.m3u8"});
  // The three copies stay, and no failed playlist is left in the folder.
  EXPECT_EQ(SortedFolderNames(folder).size(), 3u);
}

// Only the copies that arrived are listed; a cancelled compilation gets no lists at all.
TEST_F(CompilationMakerTest, ListsHoldTheCopiesThatArrivedAndCancelWritesNone) {
  const CompilationPlaylist playlist = Playlist(3);
  // The second copy fails, so the playlist lists only copies 1 and 3.
  fs.copyFailsAtCall = 1;
  const CompilationResult result = Make(playlist, dest, Extras());
  const std::string folder = dest + "/Untitled";
  EXPECT_EQ(result.outcome, CompilationOutcome::FilesNotCopied);
  EXPECT_EQ(ReadFileBytes(folder + "/Untitled.m3u8"),
            "#EXTM3U\r\n#EXTINF:-1,1\r\n1 1.mp3\r\n#EXTINF:-1,3\r\n3 3.mp3\r\n");
  // Retagged as the third of three, though only two arrived.
  EXPECT_NE(ReadFileBytes(folder + "/3 3.mp3").find("3/3"), std::string::npos);

  TempDir other;
  // -1 turns the copy failure off.
  fs.copyFailsAtCall = -1;
  // Cancelling after two copies leaves those two, with no lists written and no retagging.
  dialogs.willCancelCopyAfter(2);
  const CompilationResult cancelled = Make(playlist, other.path(), Extras());
  EXPECT_EQ(cancelled.outcome, CompilationOutcome::Cancelled);
  EXPECT_EQ(SortedFolderNames(cancelled.folder), (std::vector<std::string>{"1 1.mp3", "2 2.mp3"}));
  EXPECT_EQ(ReadFileBytes(cancelled.folder + "/1 1.mp3"), kTrack) << "not retagged either";
}

}  // namespace
