/*
 * Exercises the compile command at three depths: ParseCompileArguments alone, the command in
 * process, and the built program through RunCliExecutable. In process, a FaultyFileSystem can
 * inject a full disk, a failed read, or a failed or corrupted copy. Standard output is expected to
 * carry only the paths made, one per line, while progress, questions and errors go to the error
 * stream. A refusal exits with 1 and, in the cases checked, leaves the destination empty.
 */
#include "cli/CompileCommand.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/SongloomCli.h"
#include "support/CliProcess.h"
#include "support/FaultyFileSystem.h"
#include "support/Mp3Builder.h"
#include "support/TempDir.h"
#include "tracks/TrackTexts.h"

namespace {

namespace stdfs = std::filesystem;

// Two short tracks told apart by their bit rate.
const std::string kTrackA = Mp3Frames(MpegFrame{.kbps = 128}, 2);
// The two sources differ in their bytes, so a copy read back can be matched to the file it came
// from.
const std::string kTrackB = Mp3Frames(MpegFrame{.kbps = 64}, 2);
// Bytes both copies need together; the no-space case offers one byte less than this.
const std::int64_t kTotal = static_cast<std::int64_t>(kTrackA.size() + kTrackB.size());

class CompileCommandTest : public ::testing::Test {
 protected:
  // The two tracks next to the playlist "lists/Road Trip.m3u", one in a subfolder.
  std::string WritePlaylist(const std::string& lines = "a.mp3\r\nsub/b.mp3\r\n") {
    // One track beside the playlist and one in sub/, so both relative forms are resolved; the
    // copies lose the subfolder and are numbered in playlist order.
    dir.write("lists/a.mp3", kTrackA);
    dir.write("lists/sub/b.mp3", kTrackB);
    // Entries follow the #EXTM3U header with CRLF line ends, as the default argument shows.
    return dir.write("lists/Road Trip.m3u", "#EXTM3U\r\n" + lines);
  }

  TempDir dir;
  // Members are built in declaration order, so dir exists before dest is made inside it, and
  // folder is formed from dest after it.
  std::string dest = dir.mkdir("dest");
  std::string folder = dest + "/Road Trip";
};

TEST_F(CompileCommandTest, PrintsEachCopyAndThenTheFolder) {
  const std::string list = WritePlaylist();
  std::ostringstream out, err;
  // RunSongloomCli takes the arguments after the program name, the command word first.
  EXPECT_EQ(RunSongloomCli({"compile", list, dest}, out, err), 0);
  // Only the folder made reaches standard output.
  EXPECT_EQ(out.str(), folder + "\n");
  // Each copy path goes to err as it is made, then the closing message naming the folder.
  EXPECT_EQ(err.str(), folder + "/1 a.mp3\n" + folder + "/2 b.mp3\n" +
                           "MP3 Compilation was successfully created in the following folder:\n" +
                           folder +
                           "\nNow you can burn it on CD/DVD using your favorite burning software\n"
                           "(e.g. Nero), or copy it to your portable MP3 player or memory card.\n"
                           "Enjoy listening your compilation!\n");
  // The track from sub/ lands as "2 b.mp3" with its bytes unchanged.
  EXPECT_EQ(ReadFileBytes(folder + "/2 b.mp3"), kTrackB);
}

TEST_F(CompileCommandTest, EveryFailureIsToldAndExitsWith1) {
  struct Case {
    std::string what;
    std::string lines = "a.mp3\r\nsub/b.mp3\r\n";
    // Cases that need no injected fault keep -1 in these two fields.
    std::int64_t freeSpace = -1;
    std::int64_t copyFailsAt = -1;
    bool fileInTheWay = false;
    std::string err;
    std::string destination = "";  // none: dest
  };
  const std::string missingMessage =
      "missing MP3 files in your playlist.\nPlease, remove the missing files from the playlist "
      "file,\nand then run songloom-cli compile again.\nThese files do not exist:\n";
  std::string manyLines, manyListed;
  // Twenty-one missing entries are listed in the playlist, but the message is expected to name
  // only the first 20 and then "and 1 more"; a.mp3 follows them as the one file that exists.
  for (int i = 1; i <= 21; ++i) {
    manyLines += std::to_string(i) + ".mp3\r\n";
    if (i <= 20) manyListed += dir.file("lists/" + std::to_string(i) + ".mp3") + "\n";
  }
  const Case cases[] = {
      {.what = "empty",
       .lines = "",
       .err = "MP3 Playlist is empty!\nAdd MP3s to the playlist file first,\n"
              "and then run songloom-cli compile again.\n"},
      {.what = "missing",
       .lines = "a.mp3\r\ngone.mp3\r\nsub/b.mp3\r\nalso gone.mp3\r\n",
       .err = "There are 2 " + missingMessage + dir.file("lists/gone.mp3") + "\n" +
              dir.file("lists/also gone.mp3") + "\n"},
      {.what = "many missing",
       .lines = manyLines + "a.mp3\r\n",
       .err = "There are 21 " + missingMessage + manyListed + "and 1 more\n"},
      {.what = "no space",
       .freeSpace = kTotal - 1,
       .err = "There is not enough disk space to create a compilation.\nPlease, select another "
              "drive, or free up a space on drive " +
              folder + "\nThere must be at least " + SizeText(kTotal) + " of free space.\n"},
      {.what = "folder",
       .fileInTheWay = true,
       .err = "Cannot create folder.\n" + folder + "\nA file has that name.\n"},
      {.what = "no parent",
       .err = "Cannot create folder.\n" + dir.file("nowhere/Road Trip") +
              "\nThe folder it goes in does not exist.\n",
       .destination = dir.file("nowhere")},
      {.what = "copy",
       .copyFailsAt = 0,
       .err = folder + "/2 b.mp3\nMP3 Compilation was created in the following folder:\n" + folder +
              "\nbut these copies could not be made:\n" + folder + "/1 a.mp3\n"},
  };
  for (const Case& c : cases) {
    std::error_code ec;
    // Some cases leave a folder or a blocking file in dest, so each case starts from a freshly
    // emptied one; passing the error code keeps a missing dest from throwing.
    stdfs::remove_all(dest, ec);
    dir.mkdir("dest");
    // A plain file already holding the compilation folder's name makes the folder impossible to
    // create.
    if (c.fileInTheWay) dir.write("dest/Road Trip", "in the way");
    const std::string list = WritePlaylist(c.lines);
    FaultyFileSystem fs;
    fs.freeSpaceOverride = c.freeSpace;
    // Copy calls count from 0, so the "copy" case fails a.mp3, the first copy, while b.mp3 still
    // succeeds, as its expected message shows.
    fs.copyFailsAtCall = c.copyFailsAt;
    std::ostringstream out, err;
    const std::string destination = c.destination.empty() ? dest : c.destination;
    // Takes already parsed arguments, and sends all file work through the fault-injecting file
    // system.
    EXPECT_EQ(RunCompileCommand({.playlist = list, .destination = destination}, out, err, fs), 1)
        << c.what;
    EXPECT_EQ(out.str(), "") << c.what;
    EXPECT_EQ(err.str(), c.err) << c.what;
  }
}

// A playlist can fail to be read in two ways: the file is absent, or it exists but the injected
// read fails. Both exit 1 before anything is written, which the empty dest confirms.
TEST_F(CompileCommandTest, APlaylistThatCannotBeReadIsTold) {
  std::ostringstream out, err;
  EXPECT_EQ(RunCompileCommand({.playlist = dir.file("none.m3u"), .destination = dest}, out, err), 1);
  EXPECT_EQ(err.str(), "songloom-cli: no such file: " + dir.file("none.m3u") + "\n");
  FaultyFileSystem fs;
  fs.failRead = true;
  const std::string list = WritePlaylist();
  std::ostringstream out2, err2;
  EXPECT_EQ(RunCompileCommand({.playlist = list, .destination = dest}, out2, err2, fs), 1);
  EXPECT_EQ(err2.str(), "songloom-cli: Cannot read file \"" + list + "\".\n");
  EXPECT_TRUE(stdfs::is_empty(dest));
}

TEST_F(CompileCommandTest, AFileThatStandsTwiceIsRefusedUnlessAllowed) {
  // "sub/../a.mp3" names the same file as "a.mp3" once resolved, so the repeat is found by
  // resolved path, not by spelling.
  const std::string list = WritePlaylist("a.mp3\r\nsub/b.mp3\r\nsub/../a.mp3\r\n");
  std::ostringstream out, err;
  EXPECT_EQ(RunSongloomCli({"compile", list, dest}, out, err), 1);
  EXPECT_EQ(err.str(), "1 track is in the playlist twice. Copy it twice?\n"
                       "songloom-cli: nothing copied; give --allow-duplicates to copy them twice\n");
  EXPECT_TRUE(stdfs::is_empty(dest));

  std::ostringstream out2, err2;
  EXPECT_EQ(RunSongloomCli({"compile", list, dest, "--allow-duplicates"}, out2, err2), 0);
  // With the flag, all three entries are copied, the repeat included.
  EXPECT_EQ(SortedFolderNames(folder).size(), 3u);
}

TEST_F(CompileCommandTest, ExecutableCompilesTwiceWithoutOverwriting) {
  const std::string list = WritePlaylist();
  // The second run finds "Road Trip" taken and makes "Road Trip1" beside it rather than
  // overwriting; the trailing slash on dest is accepted.
  for (const std::string& expected : {folder, folder + "1"}) {
    const CliRun run = RunCliExecutable({"compile", list, dest + "/"}, false);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.output, expected + "\n");
    EXPECT_EQ(ReadFileBytes(expected + "/1 a.mp3"), kTrackA);
  }
}

TEST_F(CompileCommandTest, FilesWithoutAudioAreRefusedUnlessAllowed) {
  // broken.mp3 is written empty, so it exists but holds no audio frames.
  const std::string list = WritePlaylist("a.mp3\r\nbroken.mp3\r\nsub/b.mp3\r\n");
  const std::string broken = dir.write("lists/broken.mp3", "");
  std::ostringstream out, err;
  EXPECT_EQ(RunSongloomCli({"compile", list, dest}, out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "These files hold no MPEG audio and will not play:\n" + broken +
                           "\nCopy them to the compilation all the same?\n"
                           "songloom-cli: nothing copied; give --allow-unplayable to copy them "
                           "all the same\n");
  EXPECT_TRUE(stdfs::is_empty(dest));

  std::ostringstream out2, err2;
  // The flag is taken before the paths here, and the empty file is still copied under its number.
  EXPECT_EQ(RunSongloomCli({"compile", "--allow-unplayable", list, dest}, out2, err2), 0);
  EXPECT_EQ(out2.str(), folder + "\n");
  EXPECT_EQ(SortedFolderNames(folder), (std::vector<std::string>{"1 a.mp3", "2 broken.mp3",
                                                                 "3 b.mp3"}));
}

// A short file whose Xing frame says it plays `seconds` (a multiple of 32 gives whole frames).
std::string LongTrack(int seconds) {
  // The factor 44100/1152 is 1225/32, so 64 seconds gives exactly 2450 frames and 4864 seconds
  // gives 186200; other lengths are truncated by the integer division.
  const std::int64_t frames = static_cast<std::int64_t>(seconds) * 44100 / 1152;
  // The Xing frame states the length, and only two real frames follow, which keeps the file small.
  return XingFrame(MpegFrame{}, {.frames = frames, .bytes = 100'000}) + Mp3Frames(MpegFrame{}, 2);
}

// Only parsing is checked here: the target name is not validated, so "nonsense" passes; the next
// test shows a run refusing an unknown name.
TEST_F(CompileCommandTest, OptionsGoAnywhereAroundThePaths) {
  struct Case {
    std::vector<std::string> args;
    std::string target;
    bool split, unplayable;
  };
  const Case cases[] = {
      {{"l.m3u", "d"}, "folder", false, false},
      {{"--target", "usb", "l.m3u", "d"}, "usb", false, false},
      {{"l.m3u", "--split", "d", "--target", "audio-cd"}, "audio-cd", true, false},
      {{"l.m3u", "d", "--allow-unplayable", "--split"}, "folder", true, true},
      {{"--target", "nonsense", "l.m3u", "d"}, "nonsense", false, false},
      {{"l.m3u", "--disc", "cd74", "d", "--image", "--target", "data-cd"}, "data-cd", false,
       false},
  };
  for (const Case& c : cases) {
    // The two words that are not options are the paths, wherever they stand among the options.
    const auto arguments = ParseCompileArguments(c.args);
    ASSERT_TRUE(arguments) << c.target;
    EXPECT_EQ(arguments->playlist, "l.m3u");
    EXPECT_EQ(arguments->destination, "d");
    EXPECT_EQ(arguments->target, c.target);
    EXPECT_EQ(arguments->options.split, c.split);
    EXPECT_EQ(arguments->copyUnplayable, c.unplayable);
    // Only the last case gives --image and --disc, and it is also the only data-cd case, so both
    // checks key off the target.
    EXPECT_EQ(arguments->options.image, c.target == "data-cd");
    EXPECT_EQ(arguments->disc, c.target == "data-cd" ? std::optional<std::string>("cd74")
                                                     : std::nullopt);
  }
}

TEST_F(CompileCommandTest, AnUnknownTargetIsToldWithTheNames) {
  const std::string list = WritePlaylist();
  std::ostringstream out, err;
  EXPECT_EQ(RunSongloomCli({"compile", list, dest, "--target", "cd"}, out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "songloom-cli: unknown target \"cd\"; the targets are: folder, audio-cd, "
                       "data-cd, dvd, usb, car\n");
  EXPECT_TRUE(stdfs::is_empty(dest));
}

// Three tracks of about 40 minutes each: the expected folders show the first two sharing disc 1
// and the third on disc 2.
TEST_F(CompileCommandTest, SeveralDiscsNeedSplit) {
  dir.write("lists/a.mp3", LongTrack(2398));
  dir.write("lists/b.mp3", LongTrack(2398));
  dir.write("lists/c.mp3", LongTrack(2398));
  const std::string list = dir.write("lists/Road Trip.m3u", "a.mp3\r\nb.mp3\r\nc.mp3\r\n");
  std::ostringstream out, err;
  // Without --split, a plan needing more than one disc is only described and refused.
  EXPECT_EQ(RunSongloomCli({"compile", list, dest, "--target", "audio-cd"}, out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "This playlist needs 2 Audio CDs.\nCreate 2 folders, one per disc?\n"
                       "songloom-cli: nothing copied; give --split to make one folder per disc\n");
  EXPECT_TRUE(stdfs::is_empty(dest));

  std::ostringstream out2, err2;
  EXPECT_EQ(RunSongloomCli({"compile", list, dest, "--target", "audio-cd", "--split"}, out2, err2),
            0);
  // Disc folders get "(Disc n)" and are printed in order; each also holds an m3u8 and a track list
  // although neither flag was given.
  EXPECT_EQ(out2.str(), dest + "/Road Trip (Disc 1)\n" + dest + "/Road Trip (Disc 2)\n");
  EXPECT_EQ(SortedFolderNames(dest + "/Road Trip (Disc 1)"),
            (std::vector<std::string>{"1 a.mp3", "2 b.mp3", "Road Trip (Disc 1).m3u8",
                                      "tracklist.html"}));
  EXPECT_EQ(SortedFolderNames(dest + "/Road Trip (Disc 2)"),
            (std::vector<std::string>{"1 c.mp3", "Road Trip (Disc 2).m3u8", "tracklist.html"}));
}

// At 4864 seconds, the track is longer than the 1:19:58 the message gives for one disc, so even
// --split cannot place it, and the whole run stops before any copy.
TEST_F(CompileCommandTest, ATrackTooLongIsNamedAndNothingIsMade) {
  dir.write("lists/a.mp3", LongTrack(64));
  const std::string longOne = dir.write("lists/long.mp3", LongTrack(4864));  // 81:04
  const std::string list =
      dir.write("lists/Road Trip.m3u", "#EXTM3U\r\na.mp3\r\n#EXTINF:4864,Live Set\r\nlong.mp3\r\n");
  std::ostringstream out, err;
  EXPECT_EQ(RunSongloomCli({"compile", list, dest, "--target", "audio-cd", "--split"}, out, err),
            1);
  EXPECT_EQ(out.str(), "");
  // The track is named by its EXTINF title, with its path on a line of its own.
  EXPECT_EQ(err.str(), "The track \"Live Set\"\n(" + longOne +
                           ")\ndoes not fit on one Audio CD: it plays 1:21:04, a disc holds "
                           "1:19:58 after the 2-second pregap.\nNothing was copied.\n");
  EXPECT_TRUE(stdfs::is_empty(dest));
}

// The usb target turns "?" into "_" in the copied name, copies the bytes unchanged, and lists the
// renames at the end of err.
TEST_F(CompileCommandTest, NamesTheStickCannotTakeAreChangedAndTold) {
  dir.write("lists/What?.mp3", kTrackA);
  dir.write("lists/b.mp3", kTrackB);
  const std::string list = dir.write("lists/Mix.m3u", "What?.mp3\r\nb.mp3\r\n");
  std::ostringstream out, err;
  EXPECT_EQ(RunSongloomCli({"compile", list, dest, "--target", "usb"}, out, err), 0);
  const std::string mix = dest + "/Mix";
  EXPECT_EQ(out.str(), mix + "\n");
  EXPECT_EQ(SortedFolderNames(mix), (std::vector<std::string>{"1 What_.mp3", "2 b.mp3"}));
  EXPECT_EQ(ReadFileBytes(mix + "/1 What_.mp3"), kTrackA);
  EXPECT_TRUE(err.str().starts_with(mix + "/1 What_.mp3\n" + mix + "/2 b.mp3\n")) << err.str();
  EXPECT_TRUE(err.str().ends_with("These names were changed for the USB stick (FAT32):\n"
                                  "1 What?.mp3 → 1 What_.mp3\n"))
      << err.str();
}

// A playlist file named with a line break gives a folder whose name is printed on one line.
TEST_F(CompileCommandTest, AFolderNameWithALineBreakIsPrintedOnOneLine) {
  dir.write("lists/a.mp3", kTrackA);
  const std::string list = dir.write("lists/Road\nTrip.m3u", "a.mp3\r\n");
  std::ostringstream out, err;
  EXPECT_EQ(RunSongloomCli({"compile", list, dest}, out, err), 0);
  // The line break in the playlist's name becomes "_" in the folder name.
  EXPECT_EQ(out.str(), dest + "/Road_Trip\n");
  EXPECT_EQ(SortedFolderNames(dest), std::vector<std::string>{"Road_Trip"});
}

// Fields after fits default to false, so refused cases give only the arguments and false; the
// order is unplayable, verify, m3u, tracklist, retag, then trackNames.
TEST(CompileArgumentsTest, OptionsGoAnywhereAroundTheTwoPaths) {
  struct Case {
    std::vector<std::string> args;
    bool fits;
    bool unplayable = false, verify = false, m3u = false, tracklist = false, retag = false;
    bool trackNames = false;
  };
  const Case cases[] = {
      {{"l.m3u", "d"}, true, false, false, false, false, false},
      {{"--verify", "l.m3u", "--m3u", "d", "--tracklist", "--retag"}, true, false, true, true, true,
       true},
      {{"l.m3u", "d", "--allow-unplayable", "--retag"}, true, true, false, false, false, true},
      {{"l.m3u", "d", "--verify", "--verify"}, true, false, true, false, false, false},
      {{"--track-names", "l.m3u", "d"}, true, false, false, false, false, false, true},
      {{"l.m3u", "--verify"}, false},
      {{"l.m3u", "d", "e"}, false},
      {{"l.m3u", "d", "--fast"}, false},
      {{}, false},
  };
  // A single path, a third path, the unknown "--fast" and no arguments are refused; a repeated
  // --verify is accepted.
  for (const Case& c : cases) {
    const auto arguments = ParseCompileArguments(c.args);
    ASSERT_EQ(static_cast<bool>(arguments), c.fits) << c.args.size();
    if (!arguments) continue;
    EXPECT_EQ(arguments->playlist, "l.m3u");
    EXPECT_EQ(arguments->destination, "d");
    EXPECT_EQ(arguments->copyUnplayable, c.unplayable);
    // An option not given is left to the target.
    EXPECT_EQ(arguments->options.verify, c.verify ? std::optional<bool>(true) : std::nullopt);
    EXPECT_EQ(arguments->options.m3u, c.m3u ? std::optional<bool>(true) : std::nullopt);
    EXPECT_EQ(arguments->options.tracklist, c.tracklist ? std::optional<bool>(true) : std::nullopt);
    // retag is a plain bool, while verify, m3u, tracklist and trackNames are optional so that the
    // target can fill them.
    EXPECT_EQ(arguments->options.retag, c.retag);
    EXPECT_EQ(arguments->options.trackNames,
              c.trackNames ? std::optional<bool>(true) : std::nullopt);
    // No --target is given, so every accepted parse keeps Folder.
    EXPECT_EQ(arguments->options.target, CompilationTarget::Folder);
  }
}

// The playlist and track list show the entries' names (the playlist's own, else the files'),
// the copies are retagged, and the sources stay as they were.
// A data disc with --image: its folder and, beside it, the ISO image of what is inside.
TEST_F(CompileCommandTest, ADataDiscWithImageGetsAnIsoBesideItsFolder) {
  const std::string list = WritePlaylist();
  std::ostringstream out, err;
  ASSERT_EQ(RunSongloomCli({"compile", list, dest, "--target", "data-cd", "--image", "--disc",
                            "cd74"},
                           out, err),
            0)
      << err.str();
  const std::string image = dest + "/Road Trip.iso";
  // Both the folder and the image go to standard output, the image second.
  EXPECT_EQ(out.str(), folder + "\n" + image + "\n");
  EXPECT_NE(err.str().find("\nDisc image: " + image), std::string::npos) << err.str();
  EXPECT_EQ(SortedFolderNames(dest), (std::vector<std::string>{"Road Trip", "Road Trip.iso"}));
  const std::string bytes = ReadFileBytes(image);
  // ISO 9660 images are built of 2048-byte sectors, and the primary volume descriptor sits in
  // sector 16 with "CD001" starting at its byte 1.
  EXPECT_EQ(bytes.size() % 2'048, 0u);
  // The track's bytes appear unchanged inside the image.
  EXPECT_NE(bytes.find(kTrackB), std::string::npos);
  EXPECT_EQ(bytes.substr(16 * 2'048 + 1, 5), "CD001");  // the primary volume descriptor
}

TEST_F(CompileCommandTest, DiscAndImageOptionsTheTargetDoesNotTakeAreErrors) {
  const std::string list = WritePlaylist();
  // Each pair holds extra options and the one error expected. audio-cd refuses the dvd size, and
  // both usb and the default Folder target refuse --image.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--target", "audio-cd", "--disc", "dvd"},
       "songloom-cli: the Audio CD does not take the disc size \"dvd\"; it takes: cd80, cd74\n"},
      {{"--target", "usb", "--image"},
       "songloom-cli: the USB stick (FAT32) writes no disc image; --image is for the disc "
       "targets\n"},
      {{"--image"},
       "songloom-cli: the Folder writes no disc image; --image is for the disc targets\n"},
  };
  for (const auto& [options, message] : cases) {
    std::ostringstream out, err;
    std::vector<std::string> args = {"compile", list, dest};
    args.insert(args.end(), options.begin(), options.end());
    EXPECT_EQ(RunSongloomCli(args, out, err), 1) << message;
    EXPECT_EQ(err.str(), message);
    EXPECT_EQ(out.str(), "");
  }
  // None of the refusals leaves anything in dest.
  EXPECT_TRUE(stdfs::is_empty(dest));
}

TEST_F(CompileCommandTest, VerifyPlaylistTrackListAndRetagEndToEnd) {
  const std::string list = WritePlaylist("#EXTINF:12,Named Entry\r\na.mp3\r\nsub/b.mp3\r\n");
  const CliRun run =
      RunCliExecutable({"compile", list, dest, "--verify", "--m3u", "--tracklist", "--retag"}, false);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.output, folder + "\n");
  EXPECT_EQ(SortedFolderNames(folder), (std::vector<std::string>{"1 a.mp3", "2 b.mp3",
                                                                 "Road Trip.m3u8",
                                                                 "tracklist.html"}));
  // The first entry keeps its EXTINF title, and the second, having none, gets its file name
  // without extension; both point at the numbered copies, and the duration field reads 0 although
  // the playlist gave 12.
  EXPECT_EQ(ReadFileBytes(folder + "/Road Trip.m3u8"),
            "#EXTM3U\r\n#EXTINF:0,Named Entry\r\n1 a.mp3\r\n#EXTINF:0,b\r\n2 b.mp3\r\n");
  EXPECT_NE(ReadFileBytes(folder + "/tracklist.html").find("<td class=\"name\">Named Entry</td>"),
            std::string::npos);
  // Retagging touches only the copies; the sources are compared byte for byte.
  EXPECT_EQ(ReadFileBytes(dir.file("lists/a.mp3")), kTrackA);
  EXPECT_EQ(ReadFileBytes(dir.file("lists/sub/b.mp3")), kTrackB);
  // The retagged copy starts with an ID3 tag and still ends with the whole original audio.
  EXPECT_TRUE(ReadFileBytes(folder + "/2 b.mp3").starts_with("ID3"));
  EXPECT_TRUE(ReadFileBytes(folder + "/2 b.mp3").ends_with(kTrackB));
}

// Names are UTF-8 in what a compilation writes, whatever the playlist and the file names hold.
TEST_F(CompileCommandTest, NamesThatAreNotUtf8AreWrittenAsUtf8) {
  // A file name, and the playlist's name and title, each hold a single byte that is not valid
  // UTF-8.
  dir.write("lists/Bj\xF6rk.mp3", kTrackA);
  dir.write("lists/sub/b.mp3", kTrackB);
  const std::string list =
      dir.write("lists/Road Trip \xE9.m3u", "#EXTINF:3,Caf\xE9\r\nBj\xF6rk.mp3\r\nsub/b.mp3\r\n");
  std::ostringstream out, err;
  EXPECT_EQ(RunSongloomCli({"compile", list, dest, "--m3u", "--tracklist"}, out, err), 0)
      << err.str();
  // The expected folder name is the playlist's name converted to UTF-8.
  const std::string made = dest + "/Road Trip \xC3\xA9";
  EXPECT_EQ(out.str(), made + "\n");
  EXPECT_EQ(SortedFolderNames(made),
            (std::vector<std::string>{"1 Bj\xC3\xB6rk.mp3", "2 b.mp3", "Road Trip \xC3\xA9.m3u8",
                                      "tracklist.html"}));
  EXPECT_EQ(ReadFileBytes(made + "/Road Trip \xC3\xA9.m3u8"),
            "#EXTM3U\r\n#EXTINF:0,Caf\xC3\xA9\r\n1 Bj\xC3\xB6rk.mp3\r\n#EXTINF:0,b\r\n2 b.mp3\r\n");
  const std::string page = ReadFileBytes(made + "/tracklist.html");
  EXPECT_NE(page.find("<td class=\"name\">Caf\xC3\xA9</td>"), std::string::npos) << page;
  // None of the raw bytes from the sources survive in the page.
  EXPECT_EQ(page.find_first_of("\xE9\xF6"), std::string::npos);
}

TEST_F(CompileCommandTest, ACopyThatDoesNotMatchIsToldAndExitsWith1) {
  const std::string list = WritePlaylist();
  FaultyFileSystem fs;
  // Call 1 is the second copy, b.mp3, which --verify then finds different from its source.
  fs.corruptCopyAtCall = 1;
  std::ostringstream out, err;
  EXPECT_EQ(RunSongloomCli({"compile", list, dest, "--verify"}, out, err, fs), 1);
  EXPECT_EQ(out.str(), "");
  // Copying finishes and the folder exists, yet the run exits 1 with nothing on standard output.
  EXPECT_EQ(err.str(), folder + "/1 a.mp3\n" + folder + "/2 b.mp3\n" +
                           "MP3 Compilation was created in the following folder:\n" + folder +
                           "\nThese copies do not match their sources:\n" + folder + "/2 b.mp3\n");
}

}  // namespace

namespace {

// An Audio CD with --image gets its BIN, CUE and TOC beside its folder; --gap 0 leaves the
// pauses out of both sheets.
TEST_F(CompileCommandTest, AnAudioCdImageIsWrittenBesideItsFolder) {
  dir.write("lists/a.mp3", Mp3Frames(MpegFrame{}, 40));
  dir.write("lists/b.mp3", Mp3Frames(MpegFrame{}, 30));
  const std::string list = dir.write("lists/Road Trip.m3u", "a.mp3\r\nb.mp3\r\n");
  std::ostringstream out, err;
  EXPECT_EQ(RunSongloomCli({"compile", list, dest, "--target", "audio-cd", "--image", "--gap", "0"},
                           out, err),
            0)
      << err.str();
  // An Audio CD image is three files named after the playlist, written beside the folder.
  EXPECT_EQ(SortedFolderNames(dest), (std::vector<std::string>{"Road Trip", "Road Trip.bin",
                                                               "Road Trip.cue", "Road Trip.toc"}));
  std::string cue, bin;
  ASSERT_TRUE(platform::readWholeFile(platform::localFileSystem(), dest + "/Road Trip.cue", cue));
  ASSERT_TRUE(platform::readWholeFile(platform::localFileSystem(), dest + "/Road Trip.bin", bin));
  EXPECT_NE(cue.find("FILE \"Road Trip.bin\" BINARY"), std::string::npos);
  // A second TRACK line shows that each playlist entry became its own track.
  EXPECT_NE(cue.find("TRACK 02 AUDIO"), std::string::npos);
  // With --gap 0 the cue sheet has no PREGAP line.
  EXPECT_EQ(cue.find("PREGAP"), std::string::npos);
  // 2352 bytes is the raw CD audio sector, and the BIN is expected to hold whole sectors only.
  EXPECT_EQ(bin.size() % 2352, 0u);
  EXPECT_GT(bin.size(), 0u);
}

TEST_F(CompileCommandTest, GapAndImageAreTaken) {
  const auto arguments = ParseCompileArguments({"a.m3u", "dest", "--gap", "0", "--image"});
  ASSERT_TRUE(arguments);
  EXPECT_EQ(arguments->options.gap, AudioGap::None);
  EXPECT_TRUE(arguments->options.image);
  // Without --gap the two-second gap is used, and any value other than the ones accepted, such as
  // 3, is refused.
  EXPECT_EQ(ParseCompileArguments({"a.m3u", "dest"})->options.gap, AudioGap::TwoSeconds);
  EXPECT_FALSE(ParseCompileArguments({"a.m3u", "dest", "--gap", "3"}));
}

}  // namespace
