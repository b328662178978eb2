/*
 * Checks PlanDiscs, which splits an ordered list of tracks into consecutive discs for a target and
 * reports a problem, with the offending track, when it cannot. Data CD and DVD sizes are checked
 * at their edges using the image overhead measured from a one-file plan; the USB stick and the car
 * are checked for file size and file count; the Audio CD tests count 588-sample sectors, the
 * 150-sector first pregap, optional 2-second pauses and the 99-track limit. Smaller tests cover
 * per-disc totals, plans made from CompilationOptions, StoredBytes rounding and SubfolderCount.
 */
#include "compile/DiscPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::int64_t kMinute = 60'000;
// 360,000 sectors of 2,048 bytes; the DVD figure is 2,295,104 such sectors, and the FAT32 file
// limit is 2^32 - 1 bytes.
constexpr std::int64_t kCd = 737'280'000;
constexpr std::int64_t kDvd = 4'700'372'992;
constexpr std::int64_t kFat32File = 4'294'967'295;

const TargetProfile& Profile(CompilationTarget target) { return ProfileOf(target); }

// What a data disc's image takes beyond the sectors of its one file named "1.mp3".
std::int64_t Overhead(CompilationTarget target) {
  // A one-byte file fills one 2,048-byte sector, so subtracting that sector leaves the file system
  // and padding.
  const std::vector<CompilationTrack> one = {{"/m/1.mp3", "", 1, 0}};
  return PlanDiscs(one, ProfileOf(target)).discs.front().bytes - 2'048;
}

// Tracks of these sizes and playing times.
std::vector<CompilationTrack> Tracks(const std::vector<std::pair<std::int64_t, std::int64_t>>& s) {
  std::vector<CompilationTrack> tracks;
  // Sources are named "/m/1.mp3", "/m/2.mp3" and so on in input order, with an empty track name.
  for (const auto& [size, ms] : s)
    tracks.push_back({.source = "/m/" + std::to_string(tracks.size() + 1) + ".mp3",
                      .size = size,
                      .durationMs = ms});
  return tracks;
}

// count tracks of one size and time.
std::vector<CompilationTrack> Same(std::size_t count, std::int64_t size, std::int64_t ms) {
  return Tracks(std::vector<std::pair<std::int64_t, std::int64_t>>(count, {size, ms}));
}

// A disc as its first track's index and the number of tracks it holds.
struct Disc {
  std::size_t first, count;
  bool operator==(const Disc&) const = default;
};

std::vector<Disc> Discs(const DiscPlan& plan) {
  std::vector<Disc> discs;
  for (const PlannedDisc& d : plan.discs) discs.push_back({d.first, d.count});
  return discs;
}

// track is the index of the offending track, compared only when the problem is TrackTooLarge.
struct Case {
  std::string what;
  CompilationTarget target;
  std::vector<CompilationTrack> tracks;
  std::vector<Disc> discs;
  PlanProblem problem = PlanProblem::None;
  std::size_t track = 0;
};

TEST(DiscPlanTest, TracksAreSplitAtTheEdgesOfEachLimit) {
  using T = CompilationTarget;
  // In "a byte over" the 5-byte track would fit, yet the plan has no discs at all once any track
  // cannot fit; two 2 GB tracks share a DVD and the third starts another.
  const Case cases[] = {
      // Data CD and DVD: the image, its files in whole 2,048-byte sectors (see the test below).
      {"a full CD", T::DataCd, Tracks({{kCd - Overhead(T::DataCd), 0}}), {{0, 1}}},
      {"a byte over", T::DataCd, Tracks({{5, 0}, {kCd - Overhead(T::DataCd) + 1, 0}}), {},
       PlanProblem::TrackTooLarge, 1},
      {"a half and a sector", T::DataCd,
       Tracks({{kCd / 2, 0}, {kCd / 2 - Overhead(T::DataCd) + 1, 0}}), {{0, 1}, {1, 1}}},
      {"time is no limit", T::DataCd, Same(2, 1000, 90 * kMinute), {{0, 2}}},
      {"a full DVD", T::Dvd, Tracks({{kDvd - Overhead(T::Dvd), 0}}), {{0, 1}}},
      {"a DVD and a byte", T::Dvd, Tracks({{kDvd - Overhead(T::Dvd) + 1, 0}}), {},
       PlanProblem::TrackTooLarge, 0},
      {"three of 2 GB", T::Dvd, Same(3, 2'000'000'000, 0), {{0, 2}, {2, 1}}},
      // USB stick: 4 GiB - 1 per file, 65,534 files in its folder, no other limit.
      {"the largest file", T::UsbStick, Same(3, kFat32File, 0), {{0, 3}}},
      {"a byte more", T::UsbStick, Tracks({{1, 0}, {kFat32File + 1, 0}}), {},
       PlanProblem::TrackTooLarge, 1},
      {"65,534 files", T::UsbStick, Same(65'534, 1, 0), {{0, 65'534}}},
      {"65,535 files", T::UsbStick, Same(65'535, 1, 0), {}, PlanProblem::TooManyFiles},
      // Car stereo: as the stick, its files in subfolders of 255.
      {"car file", T::CarStereo, Tracks({{kFat32File + 1, 0}}), {}, PlanProblem::TrackTooLarge},
      {"car folders", T::CarStereo, Same(70'000, 1, 0), {{0, 70'000}}},
      // A folder: no limit.
      {"folder", T::Folder, Same(3, kDvd * 2, 200 * kMinute), {{0, 3}}},
  };
  // Each case must give both the expected discs and the expected problem, so a failed plan has to
  // report an empty list of discs.
  for (const Case& c : cases) {
    const DiscPlan plan = PlanDiscs(c.tracks, Profile(c.target));
    EXPECT_EQ(Discs(plan), c.discs) << c.what;
    EXPECT_EQ(plan.problem, c.problem) << c.what;
    if (c.problem == PlanProblem::TrackTooLarge) {
      EXPECT_EQ(plan.track, c.track) << c.what;
    }
  }
}

// A track of an exact length: samples per channel at rate, its playing time as written beside.
CompilationTrack Exact(std::int64_t samples, std::int32_t rate, std::int64_t ms = 0) {
  return {.source = "/m/x.mp3", .size = 1, .durationMs = ms, .samples = samples,
          .sampleRate = rate};
}

// A track known only by its playing time.
CompilationTrack Timed(std::int64_t ms) { return {.source = "/m/t.mp3", .size = 1, .durationMs = ms}; }

// 44,100 / 75 = 588, as an Audio CD plays 75 sectors a second; 360,000 sectors is 80 × 60 × 75,
// and the gap is 2 × 75.
constexpr std::int64_t kSector = 588;         // stereo samples at 44.1 kHz
constexpr std::int64_t kDiscSectors = 360'000;  // 80 minutes
constexpr std::int64_t kGap = 150;              // 2 s

struct AudioCase {
  std::string what;
  std::vector<CompilationTrack> tracks;
  AudioGap gap;
  std::vector<Disc> discs;
  std::int64_t firstDiscSectors = 0;
  PlanProblem problem = PlanProblem::None;
};

TEST(DiscPlanTest, AudioCdCountsSectorsPregapAndPauses) {
  const AudioGap pauses = AudioGap::TwoSeconds;
  const AudioGap none = AudioGap::None;
  const std::int64_t full = kDiscSectors - kGap;  // the first pregap leaves this for audio
  // 48,000 samples at 48 kHz is one second, 75 sectors; Timed(1001) is 75.075 sectors, rounded up
  // to 76; each pair half is (359,850 - 150) / 2 = 179,850 sectors, so pregap, both halves and one
  // pause make exactly 360,000.
  const AudioCase cases[] = {
      {"one sector", {Exact(kSector, 44100)}, pauses, {{0, 1}}, kGap + 1},
      {"a sample more takes a sector more", {Exact(kSector + 1, 44100)}, pauses, {{0, 1}},
       kGap + 2},
      {"48 kHz counted at 44.1", {Exact(48000, 48000)}, pauses, {{0, 1}}, kGap + 75},
      {"22.05 kHz", {Exact(22050 * 2, 22050)}, pauses, {{0, 1}}, kGap + 150},
      {"the exact length wins over the playing time", {Exact(kSector, 44100, 90 * kMinute)},
       pauses, {{0, 1}}, kGap + 1},
      {"playing time rounded up to sectors", {Timed(1001)}, pauses, {{0, 1}}, kGap + 76},
      {"a full disc in one track", {Exact(full * kSector, 44100)}, pauses, {{0, 1}},
       kDiscSectors},
      {"a sample too long", {Exact(full * kSector + 1, 44100)}, pauses, {}, 0,
       PlanProblem::TrackTooLarge},
      {"80:00 of playing time", {Timed(80 * kMinute)}, none, {}, 0, PlanProblem::TrackTooLarge},
      {"two with a pause", {Exact((full - kGap) / 2 * kSector, 44100),
                            Exact((full - kGap) / 2 * kSector, 44100)},
       pauses, {{0, 2}}, kDiscSectors},
      {"two a sector over with a pause", {Exact((full - kGap) / 2 * kSector, 44100),
                                          Exact(((full - kGap) / 2 + 1) * kSector, 44100)},
       pauses, {{0, 1}, {1, 1}}, kGap + (full - kGap) / 2},
      {"the same gapless", {Exact((full - kGap) / 2 * kSector, 44100),
                            Exact(((full - kGap) / 2 + 1) * kSector, 44100)},
       none, {{0, 2}}, kDiscSectors - kGap + 1},
      {"each pause counts", {Exact(kSector, 44100), Exact(kSector, 44100), Exact(kSector, 44100)},
       pauses, {{0, 3}}, kGap + 3 + 2 * kGap},
      {"no pauses", {Exact(kSector, 44100), Exact(kSector, 44100), Exact(kSector, 44100)}, none,
       {{0, 3}}, kGap + 3},
      {"unknown length still has its pause", {Timed(0), Timed(0)}, pauses, {{0, 2}}, 2 * kGap},
      {"99 tracks", std::vector<CompilationTrack>(99, Timed(1000)), pauses, {{0, 99}},
       kGap + 99 * 75 + 98 * kGap},
      {"100 tracks", std::vector<CompilationTrack>(100, Timed(1000)), none, {{0, 99}, {99, 1}},
       kGap + 99 * 75},
      {"empty", {}, pauses, {}, 0},
  };
  for (const AudioCase& c : cases) {
    const DiscPlan plan = PlanDiscs(c.tracks, Profile(CompilationTarget::AudioCd), c.gap);
    EXPECT_EQ(Discs(plan), c.discs) << c.what;
    EXPECT_EQ(plan.problem, c.problem) << c.what;
    // The plan records the gap it was asked to count.
    EXPECT_EQ(plan.gap, c.gap) << c.what;
    if (!plan.discs.empty()) {
      EXPECT_EQ(plan.discs[0].sectors, c.firstDiscSectors) << c.what;
      // The duration follows from the sectors by integer division, pregap and pauses included: 151
      // sectors give 2,013 ms.
      EXPECT_EQ(plan.discs[0].durationMs, c.firstDiscSectors * 1000 / 75) << c.what;
    }
  }
}

TEST(DiscPlanTest, EachDiscCountsWhatItTakes) {
  const std::vector<CompilationTrack> tracks =
      Tracks({{1, 50 * kMinute}, {2049, 40 * kMinute}, {4096, 30 * kMinute}});
  // With the default gap the first disc takes 50 minutes plus the 2-second pregap; 50 + 40 minutes
  // is too long, so disc 2 has 70 minutes, its pregap and one pause.
  const DiscPlan audio = PlanDiscs(tracks, Profile(CompilationTarget::AudioCd));
  ASSERT_EQ(audio.discs.size(), 2u);
  EXPECT_EQ(audio.discs[0].durationMs, 50 * kMinute + 2000);
  EXPECT_EQ(audio.discs[1].durationMs, 70 * kMinute + 4000);
  // An audio disc counts the files' bytes unrounded.
  EXPECT_EQ(audio.discs[1].bytes, 2049 + 4096);
  const DiscPlan data = PlanDiscs(tracks, Profile(CompilationTarget::DataCd));
  ASSERT_EQ(data.discs.size(), 1u);
  // A data disc counts whole sectors: 1 and 2,049 bytes round up to 2,048 and 4,096, and playing
  // time does not limit it.
  EXPECT_EQ(data.discs[0].bytes % 2'048, 0);
  EXPECT_GE(data.discs[0].bytes, 2048 + 4096 + 4096 + Overhead(CompilationTarget::DataCd));
  EXPECT_EQ(data.discs[0].durationMs, 120 * kMinute);
}

// Files of exactly 360,000 sectors were said to fill a CD; their image takes more: the file
// system's structures, the lists inside and the padding.
TEST(DiscPlanTest, FilesOfAWholeCdNeedTwoDiscsOnceTheImageIsCounted) {
  // 20 files of 18,000 sectors are 360,000 sectors, a CD's whole size, so with the image's own
  // overhead only 19 fit.
  const std::vector<CompilationTrack> tracks = Same(20, 18'000 * 2'048, 0);
  EXPECT_EQ(Discs(PlanDiscs(tracks, Profile(CompilationTarget::DataCd))),
            (std::vector<Disc>{{0, 19}, {19, 1}}));
}

// An image of one small file: the padding of 150 sectors and a few dozen of structures.
TEST(DiscPlanTest, ADataDiscCountsItsFileSystemAndPadding) {
  for (const CompilationTarget target : {CompilationTarget::DataCd, CompilationTarget::Dvd}) {
    // The overhead is between 170 and 195 sectors of 2,048 bytes on both targets.
    EXPECT_GE(Overhead(target), (150 + 20) * 2'048);
    EXPECT_LE(Overhead(target), (150 + 45) * 2'048);
  }
}

// The lists inside a data disc take their sectors, and the plan for the options counts them
// and the disc size chosen.
TEST(DiscPlanTest, ThePlanOfTheOptionsCountsTheListsAndTheDiscSize) {
  std::vector<CompilationTrack> tracks = Same(30, 100'000, 4 * kMinute);
  for (CompilationTrack& track : tracks) track.name = "Artist - A Title Of Some Length";
  CompilationOptions options;
  options.target = CompilationTarget::DataCd;
  // With the options' defaults the lists inside the disc add at least two sectors over the plan
  // without them.
  const std::int64_t withLists = PlanDiscs(tracks, options).discs.front().bytes;
  options.m3u = false;
  options.tracklist = false;
  const std::int64_t without = PlanDiscs(tracks, options).discs.front().bytes;
  EXPECT_GE(withLists - without, 2 * 2'048);

  const std::vector<CompilationTrack> large = Same(2, 350'000'000, 0);
  // Two files of 350,000,000 bytes fit one disc of the default size but not a 74-minute CD.
  EXPECT_EQ(PlanDiscs(large, options).discs.size(), 1u);
  options.disc = DiscSize::Cd74;
  EXPECT_EQ(PlanDiscs(large, options).discs.size(), 2u);
}

TEST(DiscPlanTest, StoredBytesAreWholeSectorsOnDataDiscsOnly) {
  // Data discs round up to whole 2,048-byte sectors and count a negative size as 0; the USB stick
  // keeps the size, clamped at zero.
  const std::pair<std::int64_t, std::int64_t> sectors[] = {
      {0, 0}, {1, 2048}, {2047, 2048}, {2048, 2048}, {2049, 4096}, {-5, 0}};
  for (const auto& [size, stored] : sectors) {
    EXPECT_EQ(StoredBytes(size, Profile(CompilationTarget::DataCd)), stored) << size;
    EXPECT_EQ(StoredBytes(size, Profile(CompilationTarget::Dvd)), stored) << size;
    EXPECT_EQ(StoredBytes(size, Profile(CompilationTarget::UsbStick)),
              std::max<std::int64_t>(size, 0));
  }
}

TEST(DiscPlanTest, OnlyTheCarNeedsSubfoldersBeyond255Files) {
  const TargetProfile& car = Profile(CompilationTarget::CarStereo);
  // The car needs no subfolder up to 255 files and then one per 255 rounded up: 511 gives 3, and
  // 25,245 is exactly 99 × 255; the USB stick never needs one.
  const std::pair<std::size_t, std::size_t> counts[] = {
      {0, 0}, {1, 0}, {255, 0}, {256, 2}, {510, 2}, {511, 3}, {25'245, 99}, {25'246, 100}};
  for (const auto& [files, subfolders] : counts) {
    EXPECT_EQ(SubfolderCount(files, car), subfolders) << files;
    EXPECT_EQ(SubfolderCount(files, Profile(CompilationTarget::UsbStick)), 0u) << files;
  }
}

}  // namespace
