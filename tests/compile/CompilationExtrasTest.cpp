/*
 * Tests WriteCompilationExtras, which writes an M3U8 playlist and an HTML track list into a
 * compilation folder and retags the copies there, as the options ask. WriteCopies puts three small
 * copies into the folder. The results are compared with CompilationM3u8Text, with TrackListHtml
 * and with the tags read back. A FaultyFileSystem then makes renames and one copy fail, to check
 * that nothing is written over or left half-written. The Effective functions give each option's
 * default for a target, and an explicit setting wins over it.
 */
#include "compile/CompilationExtras.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compile/CompilationM3u8.h"
#include "compile/TrackListHtml.h"
#include "metadata/ID3v2.h"
#include "support/FaultyFileSystem.h"
#include "support/Mp3Builder.h"
#include "support/TempDir.h"

namespace {

using Names = std::vector<std::string>;

// Two MPEG frames serve as the audio of every copy and are compared whole after retagging.
const std::string kAudio = Mp3Frames(MpegFrame{}, 2);

CompilationOptions Extras(bool m3u, bool tracklist, bool retag) {
  CompilationOptions options;
  options.m3u = m3u;
  options.tracklist = tracklist;
  options.retag = retag;
  return options;
}

class CompilationExtrasTest : public ::testing::Test {
 protected:
  // Three copies "1 a.mp3" … in the folder "Road Trip".
  std::vector<CompilationCopy> WriteCopies() {
    std::vector<CompilationCopy> copies;
    for (int i = 1; i <= 3; ++i) {
      CompilationTrack track;
      track.source = "/music/" + std::to_string(i) + ".mp3";
      track.name = "Track " + std::to_string(i);
      track.durationMs = 60000 * i;
      const std::string relative = std::to_string(i) + " " + std::to_string(i) + ".mp3";
      dir.write("Road Trip/" + relative, kAudio);
      // Each copy's position is its 1-based number i, and its playing time is i minutes.
      copies.push_back({track, relative, i});
    }
    return copies;
  }

  ExtrasOutcome Write(const std::vector<CompilationCopy>& copies,
                      const CompilationOptions& options, int trackTotal = 0) {
    // A track total of 0 is the default, and the first test shows it counts the copies passed,
    // giving "2/3" for the second of three.
    return WriteCompilationExtras(fs, folder, "Road Trip", copies, options, trackTotal);
  }

  TempDir dir;
  std::string folder = dir.mkdir("Road Trip");
  FaultyFileSystem fs;
};

TEST_F(CompilationExtrasTest, ThePlaylistTheTrackListAndTheTagsAsAsked) {
  const std::vector<CompilationCopy> copies = WriteCopies();
  const ExtrasOutcome outcome = Write(copies, Extras(true, true, true));
  EXPECT_EQ(outcome.notWritten, Names{});
  EXPECT_EQ(outcome.notRetagged, Names{});
  EXPECT_EQ(SortedFolderNames(folder),
            (Names{"1 1.mp3", "2 2.mp3", "3 3.mp3", "Road Trip.m3u8", "tracklist.html"}));
  EXPECT_EQ(ReadFileBytes(folder + "/Road Trip.m3u8"), CompilationM3u8Text(copies));
  EXPECT_EQ(ReadFileBytes(folder + "/tracklist.html"), TrackListHtml("Road Trip", copies));
  TID3v2 tag;
  ASSERT_TRUE(tag.LoadTag(folder + "/2 2.mp3"));
  EXPECT_EQ(tag.album(), "Road Trip");
  // The tag's track field is searched as raw text: "2/3" is the second of three copies.
  EXPECT_NE(ReadFileBytes(folder + "/2 2.mp3").find("2/3"), std::string::npos);

  // Numbering that goes on across discs counts to the compilation's total.
  std::vector<CompilationCopy> disc2 = {copies[2]};
  // Position 14 of a given total of 20 is written as "14/20", though only one copy is passed.
  disc2[0].position = 14;
  EXPECT_EQ(Write(disc2, Extras(false, false, true), 20).notRetagged, Names{});
  EXPECT_NE(ReadFileBytes(folder + "/3 3.mp3").find("14/20"), std::string::npos);
}

// Verify is on for all but a folder; the playlist and the track list come with discs.
TEST_F(CompilationExtrasTest, DefaultsFollowTheTargetAndAnExplicitChoiceWins) {
  struct Case {
    CompilationTarget target;
    bool verify, lists;
  };
  for (const Case& c : {Case{CompilationTarget::Folder, false, false},
                        Case{CompilationTarget::AudioCd, true, true},
                        Case{CompilationTarget::DataCd, true, true},
                        Case{CompilationTarget::Dvd, true, true},
                        Case{CompilationTarget::UsbStick, true, false},
                        Case{CompilationTarget::CarStereo, true, false}}) {
    CompilationOptions options;
    options.target = c.target;
    EXPECT_EQ(EffectiveVerify(options), c.verify);
    EXPECT_EQ(EffectiveM3u(options), c.lists);
    EXPECT_EQ(EffectiveTracklist(options), c.lists);
    TempDir other;
    // With no copies, the lists are still written when the target turns them on: two files in that
    // case, none otherwise.
    EXPECT_EQ(WriteCompilationExtras(fs, other.path(), "Mix", {}, options).notWritten, Names{});
    EXPECT_EQ(SortedFolderNames(other.path()).size(), c.lists ? 2u : 0u);
    // Each option is set explicitly to the opposite of its default, and that choice must win over
    // the target.
    options.verify = options.m3u = options.tracklist = !c.lists;
    EXPECT_EQ(EffectiveVerify(options), !c.lists);
    EXPECT_EQ(EffectiveM3u(options), !c.lists);
    EXPECT_EQ(EffectiveTracklist(options), !c.lists);
  }
}

// A file of the name is never written over; a file that fails is removed again; a copy whose
// tag cannot be written keeps its old bytes. Each is named.
TEST_F(CompilationExtrasTest, WhatFailsIsNamedAndLeavesNothingHalfWritten) {
  const std::vector<CompilationCopy> copies = WriteCopies();
  dir.write("Road Trip/Road Trip.m3u8", "someone else's");
  fs.failRename = true;  // the tag writer's last step
  fs.copyFailsAtCall = 4;  // three temporary files of the tags, the playlist, then the track list
  // The failed copy leaves 10 bytes, which must be removed again.
  fs.failedCopyLeavesBytes = 10;
  const ExtrasOutcome outcome =
      Write(copies, Extras(true, true, true));
  // The existing playlist is refused and the track list fails at its copy. Both are named, and the
  // existing playlist keeps its content.
  EXPECT_EQ(outcome.notWritten,
            (Names{folder + "/Road Trip.m3u8", folder + "/tracklist.html"}));
  // Each retag fails at its rename, so every copy is named and keeps kAudio unchanged.
  EXPECT_EQ(outcome.notRetagged,
            (Names{folder + "/1 1.mp3", folder + "/2 2.mp3", folder + "/3 3.mp3"}));
  EXPECT_EQ(ReadFileBytes(folder + "/Road Trip.m3u8"), "someone else's");
  EXPECT_EQ(SortedFolderNames(folder), (Names{"1 1.mp3", "2 2.mp3", "3 3.mp3", "Road Trip.m3u8"}));
  for (const CompilationCopy& copy : copies)
    EXPECT_EQ(ReadFileBytes(folder + "/" + copy.relativePath), kAudio);
}

}  // namespace
