/*
 * Tests the fit command, which plans how a playlist's tracks spread over the discs or folder of a
 * target and prints a capacity line, then one line per disc. The fixture writes MP3 files whose
 * Xing header alone sets their playing time, plus a CRLF playlist naming them, into one temporary
 * folder. It then runs the command through RunSongloomCli with captured streams. Cases cover Audio
 * CD pauses, disc sizes a target takes or refuses, missing entries, a track too long for any disc,
 * --gap parsing and the built executable.
 */
#include "cli/FitCommand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/SongloomCli.h"
#include "support/CliProcess.h"
#include "support/Mp3Builder.h"
#include "support/TempDir.h"
#include "tracks/TrackTexts.h"

namespace {

// A short file whose Xing frame says it plays `seconds` (a multiple of 32 gives whole frames).
std::string LongTrack(int seconds) {
  // For 2400 s this gives 2400 × 44100 / 1152 = 91875 frames of 1152 samples at 44100 Hz; a count
  // that does not divide evenly is truncated.
  const std::int64_t frames = static_cast<std::int64_t>(seconds) * 44100 / 1152;
  // The duration comes from the Xing frame count, not from the data, so two real frames keep each
  // file small whatever time it claims.
  return XingFrame(MpegFrame{}, {.frames = frames, .bytes = 100'000}) + Mp3Frames(MpegFrame{}, 2);
}

class FitCommandTest : public ::testing::Test {
 protected:
  // "lists/<name>.mp3" of these playing times, and the playlist of them.
  std::string Playlist(const std::vector<int>& seconds, const std::string& extra = "") {
    std::string lines;
    for (std::size_t i = 0; i < seconds.size(); ++i) {
      // Files are named a.mp3, b.mp3 and so on by position, which is why an error can name the
      // track "b"; each call overwrites the files of an earlier one in the shared folder.
      const std::string name = std::string(1, static_cast<char>('a' + i)) + ".mp3";
      dir.write("lists/" + name, LongTrack(seconds[i]));
      lines += name + "\r\n";
    }
    // extra goes after the generated lines, which is how a missing entry is added; the returned
    // path is the playlist handed to fit.
    return dir.write("lists/Mix.m3u", lines + extra);
  }

  int Fit(const std::vector<std::string>& args) { return RunSongloomCli(args, out, err); }

  TempDir dir;
  std::ostringstream out, err;
};

TEST_F(FitCommandTest, PrintsTheCapacityLineAndWhereTheTracksGo) {
  struct Case {
    std::vector<int> seconds;
    std::string target, out;
    std::vector<std::string> gap{};
  };
  // The size of one 2400-second file as the command prints it, because the usb case lists a folder
  // by size rather than by time.
  const std::string track = SizeText(static_cast<std::int64_t>(LongTrack(2400).size()));
  // An 80-minute Audio CD holds 4800 s. {3840} uses 2 + 3840 = 3842 s and leaves 958 s, shown
  // 15:58. {2400, 2398} needs 2 + 2400 + 2 + 2398 = 4802 s, so it takes two discs of 2402 s
  // (40:02) and 2 + 2398 s (40:00). With --gap 0 the same tracks need 2 + 2400 + 2398 = 4800 s,
  // exactly one disc.
  const Case cases[] = {
      // An Audio CD: the first track's 2-second pregap, and a pause before each later one
      // unless --gap 0 says there is none.
      {{3840}, "audio-cd",
       "fits on 1 Audio CD (80 min) with 2 s pauses, 15:58 left\nDisc 1: track 1, 1:04:02\n"},
      {{2398, 2398}, "audio-cd",
       "fits on 1 Audio CD (80 min) with 2 s pauses, nothing left\nDisc 1: tracks 1-2, 1:20:00\n"},
      {{2398, 2398}, "audio-cd",
       "fits on 1 Audio CD (80 min) with 2 s pauses, nothing left\nDisc 1: tracks 1-2, 1:20:00\n",
       {"--gap", "2"}},
      {{2400, 2398}, "audio-cd",
       "needs 2 Audio CDs (80 min) with 2 s pauses\nDisc 1: track 1, 40:02\nDisc 2: track 2, 40:00\n"},
      {{2400, 2398}, "audio-cd",
       "fits on 1 Audio CD (80 min) with no pauses, nothing left\nDisc 1: tracks 1-2, 1:20:00\n",
       {"--gap", "0"}},
      {{2398, 2398, 2398}, "audio-cd",
       "needs 2 Audio CDs (80 min) with 2 s pauses\nDisc 1: tracks 1-2, 1:20:00\nDisc 2: track 3, 40:00\n"},
      {{2400}, "usb", "Folder: track 1, " + track + "\n"},
      {{}, "dvd", "fits on 1 DVD (4.7 GB), " + SizeText(4'700'372'992) + " left\n"},
  };
  for (const Case& c : cases) {
    out.str("");  // each case writes the playlist and its files anew
    std::vector<std::string> args = {"fit", Playlist(c.seconds), "--target", c.target};
    args.insert(args.end(), c.gap.begin(), c.gap.end());
    EXPECT_EQ(Fit(args), 0) << c.target;
    EXPECT_EQ(out.str(), c.out) << c.target;
    EXPECT_EQ(err.str(), "");
  }
}

// The first line names the disc assumed; a data disc counts its image, more than its files.
TEST_F(FitCommandTest, TheDiscSizeIsChosenAndNamed) {
  struct Case {
    std::vector<std::string> options;
    std::string firstLine;
  };
  // With cd74 an Audio CD holds 4440 s, so one 2400-second track after its 2-second pregap leaves
  // 4440 − 2402 = 2038 s, printed 33:58; the other cases check only the size that is named.
  const Case cases[] = {
      {{"--target", "data-cd"}, "fits on 1 Data CD (80 min), "},
      {{"--target", "data-cd", "--disc", "cd74"}, "fits on 1 Data CD (74 min), "},
      {{"--disc", "cd74", "--target", "audio-cd"}, "fits on 1 Audio CD (74 min) with 2 s pauses, 33:58 left\n"},
      {{"--target", "dvd", "--disc", "dvd"}, "fits on 1 DVD (4.7 GB), "},
  };
  for (const Case& c : cases) {
    out.str("");
    std::vector<std::string> args = {"fit", Playlist({2400})};
    args.insert(args.end(), c.options.begin(), c.options.end());
    EXPECT_EQ(Fit(args), 0) << c.firstLine;
    EXPECT_EQ(out.str().substr(0, c.firstLine.size()), c.firstLine);
    EXPECT_EQ(err.str(), "");
  }
  out.str("");
  // A fresh run checks that the data CD's disc line does not show the file's own size.
  ASSERT_EQ(Fit({"fit", Playlist({2400}), "--target", "data-cd"}), 0);
  const std::string file = SizeText(static_cast<std::int64_t>(LongTrack(2400).size()));
  EXPECT_EQ(out.str().find("Disc 1: track 1, " + file + "\n"), std::string::npos);
}

TEST_F(FitCommandTest, ADiscSizeTheTargetDoesNotTakeIsAnError) {
  const std::string list = Playlist({2400});
  // Each pair is the options and the exact stderr line. The sizes offered depend on the target,
  // and a size no target knows gets its own message listing all sizes.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--target", "audio-cd", "--disc", "dvd"},
       "songloom-cli: the Audio CD does not take the disc size \"dvd\"; it takes: cd80, cd74\n"},
      {{"--target", "dvd", "--disc", "cd80"},
       "songloom-cli: the DVD does not take the disc size \"cd80\"; it takes: dvd\n"},
      {{"--target", "usb", "--disc", "cd80"},
       "songloom-cli: the USB stick (FAT32) does not take the disc size \"cd80\"; it has no "
       "discs\n"},
      {{"--target", "data-cd", "--disc", "cd90"},
       "songloom-cli: unknown disc size \"cd90\"; the sizes are: cd80, cd74, dvd\n"},
  };
  for (const auto& [options, message] : cases) {
    err.str("");
    std::vector<std::string> args = {"fit", list};
    args.insert(args.end(), options.begin(), options.end());
    EXPECT_EQ(Fit(args), 1) << message;
    EXPECT_EQ(err.str(), message);
  }
  EXPECT_EQ(out.str(), "");
}

TEST_F(FitCommandTest, MissingTracksAreLeftOutAndCounted) {
  // The fourth entry names a file that was never written, so the plan covers three tracks. The
  // missing one is only counted on stderr, and the exit status stays 0.
  const std::string list = Playlist({2398, 2398, 2398}, "gone.mp3\r\n");
  EXPECT_EQ(Fit({"fit", "--target", "audio-cd", list}), 0);
  EXPECT_EQ(out.str(), "needs 2 Audio CDs (80 min) with 2 s pauses\nDisc 1: tracks 1-2, 1:20:00\n"
                       "Disc 2: track 3, 40:00\n");
  EXPECT_EQ(err.str(), "songloom-cli: 1 missing track(s) of the playlist were left out: their "
                       "files do not exist\n");
}

// Nothing is ever copied by fit: its message does not say so.
TEST_F(FitCommandTest, WhatStopsThePlanIsAnError) {
  const std::string list = Playlist({64, 4864});
  EXPECT_EQ(Fit({"fit", list, "--target", "audio-cd"}), 1);
  EXPECT_EQ(out.str(), "");
  // Track b plays 4864 s, shown 1:21:04, against the 4800 − 2 = 4798 s, shown 1:19:58, that a disc
  // has after the pregap. The message gives the track name and its full path, and stdout stays
  // empty.
  EXPECT_EQ(err.str(), "The track \"b\"\n(" + dir.file("lists/b.mp3") +
                           ")\ndoes not fit on one Audio CD: it plays 1:21:04, a disc holds "
                           "1:19:58 after the 2-second pregap.\n");
}

TEST_F(FitCommandTest, GapTakesTwoOrZero) {
  const std::string list = Playlist({64});
  // "1", "2s" and the empty string are each refused with the value quoted back, so only 2 and 0
  // are taken.
  for (const char* value : {"1", "2s", ""}) {
    const Parsed<FitArguments> parsed =
        ParseFitArguments({list, "--target", "audio-cd", "--gap", value});
    EXPECT_FALSE(parsed) << value;
    EXPECT_EQ(parsed.problem(), "option --gap takes 2 or 0, not " + std::string(value));
  }
  EXPECT_EQ(ParseFitArguments({list, "--target", "audio-cd", "--gap"}).problem(),
            "option --gap needs a value");
  // Without --gap the value is TwoSeconds, and the last line shows that options may come before
  // the playlist path.
  EXPECT_EQ(ParseFitArguments({list, "--target", "audio-cd"})->gap, AudioGap::TwoSeconds);
  EXPECT_EQ(ParseFitArguments({"--gap", "0", list, "--target", "audio-cd"})->gap, AudioGap::None);
}

TEST_F(FitCommandTest, AnUnknownTargetOrPlaylistIsAnError) {
  const std::string list = Playlist({64});
  EXPECT_EQ(Fit({"fit", list, "--target", "minidisc"}), 1);
  EXPECT_EQ(err.str(), "songloom-cli: unknown target \"minidisc\"; the targets are: folder, "
                       "audio-cd, data-cd, dvd, usb, car\n");
  err.str("");
  EXPECT_EQ(Fit({"fit", dir.file("none.m3u"), "--target", "dvd"}), 1);
  EXPECT_EQ(err.str(), "songloom-cli: no such file: " + dir.file("none.m3u") + "\n");
  EXPECT_EQ(out.str(), "");
}

TEST_F(FitCommandTest, ExecutablePrintsTheFit) {
  const std::string list = Playlist({2398, 2398, 2398});
  const CliRun run = RunCliExecutable({"fit", list, "--target", "audio-cd"}, false);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.output, "needs 2 Audio CDs (80 min) with 2 s pauses\nDisc 1: tracks 1-2, 1:20:00\n"
                        "Disc 2: track 3, 40:00\n");
}

}  // namespace
