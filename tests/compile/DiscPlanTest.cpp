#include "compile/DiscPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kCd = 737'280'000;
constexpr std::int64_t kDvd = 4'700'372'992;
constexpr std::int64_t kFat32File = 4'294'967'295;

const TargetProfile& Profile(CompilationTarget target) { return ProfileOf(target); }

// What a data disc's image takes beyond the sectors of its one file named "1.mp3".
std::int64_t Overhead(CompilationTarget target) {
  const std::vector<CompilationTrack> one = {{"/m/1.mp3", "", 1, 0}};
  return PlanDiscs(one, ProfileOf(target)).discs.front().bytes - 2'048;
}

// Tracks of these sizes and playing times.
std::vector<CompilationTrack> Tracks(const std::vector<std::pair<std::int64_t, std::int64_t>>& s) {
  std::vector<CompilationTrack> tracks;
  for (const auto& [size, ms] : s)
    tracks.push_back({"/m/" + std::to_string(tracks.size() + 1) + ".mp3", "", size, ms});
  return tracks;
}

// count tracks of one size and time.
std::vector<CompilationTrack> Same(std::size_t count, std::int64_t size, std::int64_t ms) {
  return Tracks(std::vector<std::pair<std::int64_t, std::int64_t>>(count, {size, ms}));
}

struct Disc {
  std::size_t first, count;
  bool operator==(const Disc&) const = default;
};

std::vector<Disc> Discs(const DiscPlan& plan) {
  std::vector<Disc> discs;
  for (const PlannedDisc& d : plan.discs) discs.push_back({d.first, d.count});
  return discs;
}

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
  const Case cases[] = {
      // Audio CD: 80 minutes, 99 tracks.
      {"80:00 in one track", T::AudioCd, Tracks({{1, 80 * kMinute}}), {{0, 1}}},
      {"80:00 in two", T::AudioCd, Tracks({{1, 40 * kMinute}, {1, 40 * kMinute}}), {{0, 2}}},
      {"80:01 in two", T::AudioCd, Tracks({{1, 40 * kMinute}, {1, 40 * kMinute + 1000}}),
       {{0, 1}, {1, 1}}},
      {"a second more", T::AudioCd, Tracks({{1, 80 * kMinute}, {1, 1000}}), {{0, 1}, {1, 1}}},
      {"80:01 alone", T::AudioCd, Tracks({{1, 60 * kMinute}, {1, 80 * kMinute + 1000}}), {},
       PlanProblem::TrackTooLarge, 1},
      {"99 tracks", T::AudioCd, Same(99, 1, 1000), {{0, 99}}},
      {"100 tracks", T::AudioCd, Same(100, 1, 1000), {{0, 99}, {99, 1}}},
      {"199 tracks", T::AudioCd, Same(199, 1, 1000), {{0, 99}, {99, 99}, {198, 1}}},
      // A later short track never goes back to fill an earlier disc: playlist order holds.
      {"in order", T::AudioCd,
       Tracks({{1, 50 * kMinute}, {1, 40 * kMinute}, {1, 5 * kMinute}, {1, 35 * kMinute}}),
       {{0, 1}, {1, 3}}},
      {"unknown times", T::AudioCd, Same(3, 1, 0), {{0, 3}}},
      {"empty", T::AudioCd, {}, {}},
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
  for (const Case& c : cases) {
    const DiscPlan plan = PlanDiscs(c.tracks, Profile(c.target));
    EXPECT_EQ(Discs(plan), c.discs) << c.what;
    EXPECT_EQ(plan.problem, c.problem) << c.what;
    if (c.problem == PlanProblem::TrackTooLarge) {
      EXPECT_EQ(plan.track, c.track) << c.what;
    }
  }
}

TEST(DiscPlanTest, EachDiscCountsWhatItTakes) {
  const std::vector<CompilationTrack> tracks =
      Tracks({{1, 50 * kMinute}, {2049, 40 * kMinute}, {4096, 30 * kMinute}});
  const DiscPlan audio = PlanDiscs(tracks, Profile(CompilationTarget::AudioCd));
  ASSERT_EQ(audio.discs.size(), 2u);
  EXPECT_EQ(audio.discs[0].durationMs, 50 * kMinute);
  EXPECT_EQ(audio.discs[1].durationMs, 70 * kMinute);
  EXPECT_EQ(audio.discs[1].bytes, 2049 + 4096);
  const DiscPlan data = PlanDiscs(tracks, Profile(CompilationTarget::DataCd));
  ASSERT_EQ(data.discs.size(), 1u);
  EXPECT_EQ(data.discs[0].bytes % 2'048, 0);
  EXPECT_GE(data.discs[0].bytes, 2048 + 4096 + 4096 + Overhead(CompilationTarget::DataCd));
  EXPECT_EQ(data.discs[0].durationMs, 120 * kMinute);
}

// Files of exactly 360,000 sectors were said to fill a CD; their image takes more: the file
// system's structures, the lists inside and the padding.
TEST(DiscPlanTest, FilesOfAWholeCdNeedTwoDiscsOnceTheImageIsCounted) {
  const std::vector<CompilationTrack> tracks = Same(20, 18'000 * 2'048, 0);
  EXPECT_EQ(Discs(PlanDiscs(tracks, Profile(CompilationTarget::DataCd))),
            (std::vector<Disc>{{0, 19}, {19, 1}}));
}

// An image of one small file: the padding of 150 sectors and a few dozen of structures.
TEST(DiscPlanTest, ADataDiscCountsItsFileSystemAndPadding) {
  for (const CompilationTarget target : {CompilationTarget::DataCd, CompilationTarget::Dvd}) {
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
  const std::int64_t withLists = PlanDiscs(tracks, options).discs.front().bytes;
  options.m3u = false;
  options.tracklist = false;
  const std::int64_t without = PlanDiscs(tracks, options).discs.front().bytes;
  EXPECT_GE(withLists - without, 2 * 2'048);

  const std::vector<CompilationTrack> large = Same(2, 350'000'000, 0);
  EXPECT_EQ(PlanDiscs(large, options).discs.size(), 1u);
  options.disc = DiscSize::Cd74;
  EXPECT_EQ(PlanDiscs(large, options).discs.size(), 2u);
}

TEST(DiscPlanTest, StoredBytesAreWholeSectorsOnDataDiscsOnly) {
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
  const std::pair<std::size_t, std::size_t> counts[] = {
      {0, 0}, {1, 0}, {255, 0}, {256, 2}, {510, 2}, {511, 3}, {25'245, 99}, {25'246, 100}};
  for (const auto& [files, subfolders] : counts) {
    EXPECT_EQ(SubfolderCount(files, car), subfolders) << files;
    EXPECT_EQ(SubfolderCount(files, Profile(CompilationTarget::UsbStick)), 0u) << files;
  }
}

}  // namespace
