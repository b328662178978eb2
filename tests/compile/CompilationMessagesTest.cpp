/*
 * Pins the exact text of each message a compilation shows: the checks before copying, a folder
 * that cannot be made, the success advice for each target and front end, and the reports of copies
 * not made, of cancelling and of problems found after copying. Lines inside a message are joined
 * with "\r\n", and each list of paths follows its heading one path a line. Calls that name no
 * front end or target get the wording with a button to click and the burning advice. The lists
 * tested below are cut after twenty paths, with a last line counting the rest.
 */
#include "compile/CompilationMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CompilationMessagesTest, TextsOfTheChecks) {
  EXPECT_EQ(EmptyPlaylistMessage(),
            "MP3 Playlist is empty!\r\nAdd MP3s to playlist first,\r\nand then click on "
            "Create MP3 Compilation...");
  // The count is written into the sentence as a plain number, so 3 gives "There are 3 missing MP3
  // files", and the button advice matches the empty-playlist text.
  EXPECT_EQ(MissingFilesCompilationMessage(3),
            "There are 3 missing MP3 files in your playlist.\r\nPlease, remove the missing files "
            "from playlist,\r\nand then click on Create MP3 Compilation...");
  // The byte count is shown in binary megabytes to two places: 2500000 / 1048576 = 2.384…, written
  // as 2.38. The drive named is the full folder path passed in.
  EXPECT_EQ(NotEnoughSpaceMessage("/media/stick/Untitled", 2500000),
            "There is not enough disk space to create a compilation.\r\nPlease, select another "
            "drive, or free up a space on drive /media/stick/Untitled\r\nThere must be at least "
            "2.38 MB of free space.");
}

// The command line has no button to click: its advice names the command.
TEST(CompilationMessagesTest, TheCommandLineIsToldToRunTheCommandAgain) {
  // Only the advice line changes for the command line; the first line of each message stays as in
  // the default wording above.
  EXPECT_EQ(EmptyPlaylistMessage(CompilationFrontEnd::CommandLine),
            "MP3 Playlist is empty!\r\nAdd MP3s to the playlist file first,\r\nand then run "
            "songloom-cli compile again.");
  EXPECT_EQ(MissingFilesCompilationMessage(3, CompilationFrontEnd::CommandLine),
            "There are 3 missing MP3 files in your playlist.\r\nPlease, remove the missing files "
            "from the playlist file,\r\nand then run songloom-cli compile again.");
}

TEST(CompilationMessagesTest, AFolderThatCannotBeMadeIsNamedWithTheReason) {
  // The folder and the reason each get a line of their own after the heading, and the reason is
  // passed through as given.
  EXPECT_EQ(CannotCreateFolderMessage("/d/Mix", "A file has that name."),
            "Cannot create folder.\r\n/d/Mix\r\nA file has that name.");
}

// The stick and the car get their own advice; a folder and the discs keep the written one.
TEST(CompilationMessagesTest, TheSuccessAdviceSuitsTheTarget) {
  // Shared by the plain folder and all three disc targets.
  const std::string burn =
      "Now you can burn it on CD/DVD using your favorite burning software\r\n"
      "(e.g. Nero), or copy it to your portable MP3 player or memory card.";
  const std::pair<CompilationTarget, std::string> cases[] = {
      {CompilationTarget::Folder, burn},
      {CompilationTarget::AudioCd, burn},
      {CompilationTarget::DataCd, burn},
      {CompilationTarget::Dvd, burn},
      {CompilationTarget::UsbStick,
       "It is ready to copy to your USB stick: its names fit the stick,\r\n"
       "and their numbers keep the playlist's order."},
      {CompilationTarget::CarStereo,
       "It is ready to copy to the USB stick of your car stereo: its names fit the car,\r\n"
       "and their numbers keep the playlist's order."},
  };
  // The target's number is printed on failure so a wrong row can be told apart; the heading, the
  // folder and the closing line are the same for every target.
  for (const auto& [target, advice] : cases)
    EXPECT_EQ(CompilationSuccessMessage("/d/Mix", target),
              "MP3 Compilation was successfully created in the following folder:\r\n/d/Mix\r\n" +
                  advice + "\r\nEnjoy listening your compilation!")
        << static_cast<int>(target);
}

TEST(CompilationMessagesTest, SuccessNamesTheFolder) {
  // With no target given, the advice is the burning one, the same as the Folder row above.
  EXPECT_EQ(CompilationSuccessMessage("/media/stick/Road Trip"),
            "MP3 Compilation was successfully created in the following folder:\r\n"
            "/media/stick/Road Trip\r\n"
            "Now you can burn it on CD/DVD using your favorite burning software\r\n"
            "(e.g. Nero), or copy it to your portable MP3 player or memory card.\r\n"
            "Enjoy listening your compilation!");
}

TEST(CompilationMessagesTest, TheFoldersOfSeveralDiscsAreNamedOneALine) {
  const std::vector<std::string> folders = {"/d/Mix (Disc 1)", "/d/Mix (Disc 2)"};
  // Several folders switch the heading to the plural and list each folder on its own line before
  // the advice.
  EXPECT_EQ(CompilationSuccessMessage(folders),
            "MP3 Compilation was successfully created in the following folders:\r\n"
            "/d/Mix (Disc 1)\r\n/d/Mix (Disc 2)\r\n"
            "Now you can burn it on CD/DVD using your favorite burning software\r\n"
            "(e.g. Nero), or copy it to your portable MP3 player or memory card.\r\n"
            "Enjoy listening your compilation!");
  // Copies not made are full paths, here inside the second disc's folder.
  EXPECT_EQ(FilesNotCopiedMessage(folders, {"/d/Mix (Disc 2)/1 a.mp3"}),
            "MP3 Compilation was created in the following folders:\r\n/d/Mix (Disc 1)\r\n"
            "/d/Mix (Disc 2)\r\nbut these copies could not be made:\r\n/d/Mix (Disc 2)/1 a.mp3");
}

TEST(CompilationMessagesTest, CopiesNotMadeAreListed) {
  EXPECT_EQ(FilesNotCopiedMessage("/d/Untitled", {"/d/Untitled/1 a.mp3", "/d/Untitled/2 b.mp3"}),
            "MP3 Compilation was created in the following folder:\r\n/d/Untitled\r\n"
            "but these copies could not be made:\r\n/d/Untitled/1 a.mp3\r\n/d/Untitled/2 b.mp3");
  // With nothing left uncopied, cancelling is reported in its one line only.
  EXPECT_EQ(CancelledMessage({}), "Cancelled by User.");
  EXPECT_EQ(CancelledMessage({"/d/U/1 a.mp3"}),
            "Cancelled by User.\r\nThese copies could not be made:\r\n/d/U/1 a.mp3");
}

TEST(CompilationMessagesTest, IncompleteCopiesLeftBehindAreNamedLast) {
  // The third list names incomplete copies that stayed on disk; a path can stand in both lists,
  // and this heading comes after the copies not made.
  EXPECT_EQ(FilesNotCopiedMessage("/d/U", {"/d/U/1 a.mp3", "/d/U/2 b.mp3"}, {"/d/U/2 b.mp3"}),
            "MP3 Compilation was created in the following folder:\r\n/d/U\r\n"
            "but these copies could not be made:\r\n/d/U/1 a.mp3\r\n/d/U/2 b.mp3\r\n"
            "These incomplete files could not be removed:\r\n/d/U/2 b.mp3");
  // Cancelling takes the same second list, placed last.
  EXPECT_EQ(CancelledMessage({"/d/U/1 a.mp3"}, {"/d/U/1 a.mp3"}),
            "Cancelled by User.\r\nThese copies could not be made:\r\n/d/U/1 a.mp3\r\n"
            "These incomplete files could not be removed:\r\n/d/U/1 a.mp3");
}

TEST(CompilationMessagesTest, LongListsAreCut) {
  std::vector<std::string> files;
  std::string listed;
  // Of the 23 paths, only the first 20 go into the expected text, each led by "\r\n", so 3 are
  // left to count.
  for (int i = 1; i <= 23; ++i) {
    files.push_back("/m/" + std::to_string(i) + ".mp3");
    if (i <= 20) listed += "\r\n/m/" + std::to_string(i) + ".mp3";
  }
  EXPECT_EQ(FilesNotCopiedMessage("/d/U", files),
            "MP3 Compilation was created in the following folder:\r\n/d/U\r\n"
            "but these copies could not be made:" +
                listed + "\r\nand 3 more");
  // The same cut applies to the list of missing sources.
  EXPECT_EQ(MissingFilesListMessage(files),
            "These files do not exist:" + listed + "\r\nand 3 more");
  // The same cut applies to the list of incomplete files, while the short list of copies not made
  // is shown whole.
  EXPECT_EQ(FilesNotCopiedMessage("/d/U", {"/m/x.mp3"}, files),
            "MP3 Compilation was created in the following folder:\r\n/d/U\r\n"
            "but these copies could not be made:\r\n/m/x.mp3\r\n"
            "These incomplete files could not be removed:" +
                listed + "\r\nand 3 more");
  // Exactly twenty paths are all shown, with no closing count line.
  files.resize(20);
  EXPECT_EQ(CancelledMessage(files),
            "Cancelled by User.\r\nThese copies could not be made:" + listed);
}

// Copies that do not match, files beside them and tags not written: each kind under its own
// heading, in that order, and only the kinds that occurred.
TEST(CompilationMessagesTest, ProblemsAfterTheCopyAreNamedByKind) {
  // Fields in declaration order: copies that differ, other files that could not be written, and
  // copies whose tags could not be written.
  const AfterCopyProblems all{{"/d/U/1 a.mp3"}, {"/d/U/U.m3u8", "/d/U/tracklist.html"},
                              {"/d/U/2 b.mp3"}};
  EXPECT_EQ(CreatedWithProblemsMessage("/d/U", all),
            "MP3 Compilation was created in the following folder:\r\n/d/U\r\n"
            "These copies do not match their sources:\r\n/d/U/1 a.mp3\r\n"
            "These files could not be written:\r\n/d/U/U.m3u8\r\n/d/U/tracklist.html\r\n"
            "The tags of these copies could not be written:\r\n/d/U/2 b.mp3");
  AfterCopyProblems differing;
  differing.differing = {"/d/U/1 a.mp3"};
  // The list alone starts with "\r\n" so it can be appended to a message; with no problems it is
  // the empty string, and empty() tells the caller there is nothing to add.
  EXPECT_EQ(AfterCopyProblemsList(differing),
            "\r\nThese copies do not match their sources:\r\n/d/U/1 a.mp3");
  EXPECT_EQ(AfterCopyProblemsList(AfterCopyProblems{}), "");
  EXPECT_TRUE(AfterCopyProblems{}.empty());
  EXPECT_FALSE(differing.empty());
}

}  // namespace
