/*
 * Checks the texts made from a compilation plan: the one-line capacity summary, a line per disc or
 * folder saying where the tracks go, the message naming a track that cannot be placed, and the
 * disc-count, split-question and renamed-names texts. The helpers build uniform tracks, look up a
 * target's profile with ProfileOf and run PlanDiscs on them. Every text is therefore tested
 * against a real plan rather than a hand-built one. Data-disc byte counts are derived from
 * ImageBytes instead of written out.
 */
#include "compile/DiscPlanTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tracks/TrackTexts.h"

namespace {

// Durations are in milliseconds. kCd is the bytes of an 80-minute data CD, 360,000 sectors of
// 2,048 bytes, which the problem message below also quotes.
constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kCd = 737'280'000;
using T = CompilationTarget;

// Makes count tracks numbered from 1, with sources /m/tN.mp3 and names Track N, all of one size
// and duration. A count of 0 gives an empty playlist.
std::vector<CompilationTrack> Tracks(std::size_t count, std::int64_t size, std::int64_t ms) {
  std::vector<CompilationTrack> tracks;
  for (std::size_t i = 1; i <= count; ++i)
    tracks.push_back({"/m/t" + std::to_string(i) + ".mp3", "Track " + std::to_string(i), size, ms});
  return tracks;
}

// The bytes of the first disc's image of the tracks.
std::int64_t ImageBytes(const std::vector<CompilationTrack>& tracks, T target) {
  // Reads only the first disc, so callers pass tracks that fit on one.
  return PlanDiscs(tracks, ProfileOf(target)).discs.front().bytes;
}

// Plans with the given pause and words the result. The default matches the default of the Case
// below.
std::string Line(const std::vector<CompilationTrack>& tracks, T target,
                 AudioGap gap = AudioGap::TwoSeconds) {
  const TargetProfile& profile = ProfileOf(target);
  return CapacityLine(tracks, PlanDiscs(tracks, profile, gap), profile);
}

TEST(DiscPlanTextsTest, TheCapacityLineSaysHowThePlaylistFits) {
  // Five billion bytes outgrow both a DVD and the FAT32 file limit. Clearing the name makes the
  // texts name the track by its file, t1.mp3.
  std::vector<CompilationTrack> unnamed = Tracks(1, 5'000'000'000, 0);
  // What a one-byte track's image takes on a data CD. The size cases subtract it from kCd, so the
  // image overhead is measured rather than written in, and a track of kCd - oneImage + 2,048 bytes
  // is expected to leave nothing.
  const std::int64_t oneImage = ImageBytes(Tracks(1, 1, 0), T::DataCd);
  unnamed[0].name.clear();
  struct Case {
    std::vector<CompilationTrack> tracks;
    T target;
    std::string line;
    AudioGap gap = AudioGap::TwoSeconds;
  };
  constexpr AudioGap kNoPauses = AudioGap::None;
  // Audio CD times include a 2-second pregap before the first track, even with no pauses. 67:26
  // plus 2 s leaves 12:32 of 80:00, and 67:26.5 leaves 12:31 because the rest is cut. Two 39:27
  // tracks with a pause take 2 s + 39:27 + 2 s + 39:27 = 78:58, and an empty disc leaves 1:19:58.
  // A hundred one-second tracks last only minutes yet need two discs, so the count of tracks
  // bounds a disc as well.
  const Case cases[] = {
      // An Audio CD: the pregap of the first track, a pause before each later one, or none.
      {Tracks(1, 1, 67 * kMinute + 26'000), T::AudioCd,
       "fits on 1 Audio CD (80 min) with 2 s pauses, 12:32 left"},
      {Tracks(1, 1, 67 * kMinute + 26'500), T::AudioCd,
       "fits on 1 Audio CD (80 min) with 2 s pauses, 12:31 left"},
      {Tracks(1, 1, 77 * kMinute + 56'000), T::AudioCd,
       "fits on 1 Audio CD (80 min) with 2 s pauses, 2:02 left"},
      {Tracks(1, 1, 78 * kMinute + 56'000), T::AudioCd,
       "fits on 1 Audio CD (80 min) with 2 s pauses, 1:02 left"},
      {Tracks(2, 1, 39 * kMinute + 27'000), T::AudioCd,
       "fits on 1 Audio CD (80 min) with 2 s pauses, 1:02 left"},
      {Tracks(2, 1, 39 * kMinute + 27'000), T::AudioCd,
       "fits on 1 Audio CD (80 min) with no pauses, 1:04 left", kNoPauses},
      {Tracks(2, 1, 40 * kMinute - 2000), T::AudioCd,
       "fits on 1 Audio CD (80 min) with 2 s pauses, nothing left"},
      {Tracks(2, 1, 40 * kMinute), T::AudioCd, "needs 2 Audio CDs (80 min) with 2 s pauses"},
      {Tracks(2, 1, 40 * kMinute - 1000), T::AudioCd,
       "fits on 1 Audio CD (80 min) with no pauses, nothing left", kNoPauses},
      {Tracks(0, 1, 0), T::AudioCd, "fits on 1 Audio CD (80 min) with 2 s pauses, 1:19:58 left"},
      {Tracks(3, 1, 40 * kMinute), T::AudioCd, "needs 3 Audio CDs (80 min) with 2 s pauses"},
      {Tracks(100, 1, 1000), T::AudioCd, "needs 2 Audio CDs (80 min) with 2 s pauses"},
      {Tracks(1, 1, 81 * kMinute), T::AudioCd, "\"Track 1\" does not fit on one Audio CD"},
      {Tracks(1, kCd - oneImage + 2'048, 0), T::DataCd, "fits on 1 Data CD (80 min), nothing left"},
      {Tracks(1, 1, 0), T::DataCd, "fits on 1 Data CD (80 min), " + SizeText(kCd - oneImage) + " left"},
      {Tracks(0, 1, 0), T::Dvd, "fits on 1 DVD (4.7 GB), " + SizeText(4'700'372'992) + " left"},
      {Tracks(3, 2'000'000'000, 0), T::Dvd, "needs 2 DVDs (4.7 GB)"},
      {Tracks(5, 2'000'000'000, 0), T::Dvd, "needs 3 DVDs (4.7 GB)"},
      {unnamed, T::Dvd, "\"t1.mp3\" does not fit on one DVD"},
      // Targets that are not discs say nothing unless something stops them.
      {Tracks(3, 1000, kMinute), T::Folder, ""},
      {Tracks(3, 1000, kMinute), T::UsbStick, ""},
      {Tracks(300, 1000, kMinute), T::CarStereo, ""},
      {unnamed, T::UsbStick, "\"t1.mp3\" is too large for the USB stick (FAT32)"},
      {Tracks(65'535, 1, 0), T::UsbStick,
       "too many tracks for one folder of the USB stick (FAT32) (at most 65,534)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Line(c.tracks, c.target, c.gap), c.line);
}

TEST(DiscPlanTextsTest, PlacementLinesShowWhereTheTracksGo) {
  struct Case {
    std::vector<CompilationTrack> tracks;
    T target;
    std::vector<std::string> lines;
  };
  // Each disc's time counts its own pregap: 2 s + 39:00 + 2 s + 39:00 = 1:18:04 on disc 1 and
  // 39:02 on disc 2. The car stereo puts 255 tracks in a folder.
  const Case cases[] = {
      {Tracks(3, 1, 39 * kMinute), T::AudioCd,
       {"Disc 1: tracks 1-2, 1:18:04", "Disc 2: track 3, 39:02"}},
      {Tracks(3, kCd / 3, 0), T::DataCd,
       {"Disc 1: tracks 1-2, " + SizeText(ImageBytes(Tracks(2, kCd / 3, 0), T::DataCd)),
        "Disc 2: track 3, " + SizeText(ImageBytes(Tracks(1, kCd / 3, 0), T::DataCd))}},
      {Tracks(3, 1000, kMinute), T::UsbStick, {"Folder: tracks 1-3, " + SizeText(3000)}},
      {Tracks(1, 1000, kMinute), T::Folder, {"Folder: track 1, " + SizeText(1000)}},
      {Tracks(600, 1000, kMinute), T::CarStereo,
       {"Folder 01: tracks 1-255, " + SizeText(255'000),
        "Folder 02: tracks 256-510, " + SizeText(255'000),
        "Folder 03: tracks 511-600, " + SizeText(90'000)}},
      {Tracks(1, 1, 81 * kMinute), T::AudioCd, {}},
      {Tracks(0, 1, 0), T::AudioCd, {}},
  };
  for (const Case& c : cases) {
    const TargetProfile& profile = ProfileOf(c.target);
    EXPECT_EQ(PlacementLines(c.tracks, PlanDiscs(c.tracks, profile), profile), c.lines)
        << profile.caption;
  }
}

TEST(DiscPlanTextsTest, AProblemNamesTheTrackAndItsFile) {
  // Every track is 2^32 bytes and 81 minutes except the first, which is made tiny. Each message
  // therefore names Track 2, the first track that does not fit.
  std::vector<CompilationTrack> tracks = Tracks(3, 4'294'967'296, 81 * kMinute);
  tracks[0].size = 1;
  tracks[0].durationMs = 1;
  struct Case {
    T target;
    std::string message;
  };
  const std::string named = "The track \"Track 2\"\r\n(/m/t2.mp3)\r\n";
  const Case cases[] = {
      {T::AudioCd, named + "does not fit on one Audio CD: it plays 1:21:00, a disc holds 1:19:58 "
                           "after the 2-second pregap."},
      {T::DataCd, named + "does not fit on one Data CD: it takes 4,294,967,296 bytes, a disc holds "
                          "737,280,000."},
      {T::UsbStick,
       named + "is too large for the USB stick (FAT32): it takes 4,294,967,296 bytes, a file "
               "there at most 4,294,967,295."},
      {T::Folder, ""},
  };
  for (const Case& c : cases) {
    const TargetProfile& profile = ProfileOf(c.target);
    EXPECT_EQ(PlanProblemMessage(tracks, PlanDiscs(tracks, profile), profile), c.message);
  }
  const std::vector<CompilationTrack> many = Tracks(65'535, 1, 0);
  const TargetProfile& car = ProfileOf(T::UsbStick);
  EXPECT_EQ(PlanProblemMessage(many, PlanDiscs(many, car), car),
            "The playlist holds too many tracks for one folder of the USB stick (FAT32) (at most "
            "65,534).");
}

TEST(DiscPlanTextsTest, QuestionsAndListsNameTheDiscs) {
  EXPECT_EQ(DiscCountText(1, ProfileOf(T::Dvd)), "1 DVD");
  EXPECT_EQ(DiscCountText(2, ProfileOf(T::Dvd)), "2 DVDs");
  EXPECT_EQ(SplitQuestion(3, ProfileOf(T::AudioCd)),
            "This playlist needs 3 Audio CDs.\r\nCreate 3 folders, one per disc?");
  EXPECT_EQ(DiscFolderSuffix(2), " (Disc 2)");
  EXPECT_EQ(RenamedNamesMessage({}, ProfileOf(T::UsbStick)), "");
  std::vector<RenamedCopy> renamed = {{"01 a?.mp3", "01 a_.mp3"}, {"02/300 b*.mp3", "300 b_.mp3"}};
  EXPECT_EQ(RenamedNamesMessage(renamed, ProfileOf(T::CarStereo)),
            "These names were changed for the Car stereo (USB):\r\n01 a?.mp3 → 01 a_.mp3\r\n"
            "02/300 b*.mp3 → 300 b_.mp3");
  // With 23 renames, the message ends in the count of those not listed, here 3.
  renamed.resize(23, RenamedCopy{"x?", "x_"});
  const std::string many = RenamedNamesMessage(renamed, ProfileOf(T::UsbStick));
  EXPECT_TRUE(many.ends_with("\r\nx? → x_\r\nand 3 more")) << many;
  // A line break in an old name would split its line.
  EXPECT_EQ(RenamedNamesMessage({{"Road\nTrip", "Road_Trip"}}, ProfileOf(T::Folder)),
            "These names were changed for the Folder:\r\nRoad Trip → Road_Trip");
}

}  // namespace
