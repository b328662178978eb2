/*
 * Checks how PlanCopies turns a disc plan from PlanDiscs into the files each disc holds: relative
 * paths prefixed by a zero-padded position, car-stereo subfolders, and a list of names changed to
 * meet a target's file-name rules. The helpers build tracks with paths under "/m/", run PlanDiscs
 * and then PlanCopies on a target's profile, and pull out each disc's paths or positions for
 * comparison. The cases cover numbering that restarts on each disc or runs on, the width of the
 * number, splitting into subfolders of 255 files, renaming for the car and the data CD, subfolder
 * names, failed plans and copies named after their tracks.
 */
#include "compile/DiscCopies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compile/CompilationOptions.h"

namespace {

// Playing time in milliseconds, the unit of the fourth field of each CompilationTrack built here.
constexpr std::int64_t kMinute = 60'000;

// Tracks "/m/t1.mp3" … of one playing time, or of the given file names.
std::vector<CompilationTrack> Tracks(std::size_t count, std::int64_t ms = kMinute) {
  // Counting from 1 gives "/m/t1.mp3" to "/m/tN.mp3", each of 1000 bytes with an empty name, so
  // the file names alone decide the copies' names.
  std::vector<CompilationTrack> tracks;
  for (std::size_t i = 1; i <= count; ++i)
    tracks.push_back({"/m/t" + std::to_string(i) + ".mp3", "", 1000, ms});
  return tracks;
}
std::vector<CompilationTrack> Named(const std::vector<std::string>& names) {
  std::vector<CompilationTrack> tracks;
  for (const std::string& name : names) tracks.push_back({"/m/" + name, "", 1000, kMinute});
  return tracks;
}

// Runs both steps in the order the compilation needs: which tracks go on which disc, then what
// each copy is called.
std::vector<DiscCopies> Plan(const std::vector<CompilationTrack>& tracks, CompilationTarget target,
                             bool continueNumbering = false) {
  const TargetProfile& profile = ProfileOf(target);
  return PlanCopies(tracks, PlanDiscs(tracks, profile), profile, continueNumbering);
}

std::vector<std::string> Paths(const DiscCopies& disc) {
  std::vector<std::string> paths;
  for (const CompilationCopy& copy : disc.copies) paths.push_back(copy.relativePath);
  return paths;
}

std::vector<int> Positions(const DiscCopies& disc) {
  std::vector<int> positions;
  for (const CompilationCopy& copy : disc.copies) positions.push_back(copy.position);
  return positions;
}

// Three tracks need one digit, and the copies keep the input order: "b?.mp3" stays first and keeps
// its "?", and "con" is kept as it is.
TEST(DiscCopiesTest, AFolderIsNumberedAsAlways) {
  const std::vector<DiscCopies> discs =
      Plan(Named({"b?.mp3", "A.mp3", "con.mp3"}), CompilationTarget::Folder);
  ASSERT_EQ(discs.size(), 1u);
  EXPECT_EQ(Paths(discs[0]), (std::vector<std::string>{"1 b?.mp3", "2 A.mp3", "3 con.mp3"}));
  EXPECT_EQ(Positions(discs[0]), (std::vector<int>{1, 2, 3}));
  // Each copy carries its whole track, so the second copy still points at its source file.
  EXPECT_EQ(discs[0].copies[1].track.source, "/m/A.mp3");
  EXPECT_TRUE(discs[0].subfolders.empty());
  EXPECT_TRUE(discs[0].renamed.empty());
}

// Both cases number the first disc "01" to "13", because two digits cover either 13 or 15; only
// the second disc's numbers and their width differ.
TEST(DiscCopiesTest, NumberingRestartsOnEachDiscOrGoesOn) {
  // 15 tracks of 6 minutes: 13 on the first Audio CD, 2 on the second.
  const std::vector<CompilationTrack> tracks = Tracks(15, 6 * kMinute);
  struct Case {
    bool continueNumbering;
    std::vector<std::string> first, second;
    std::vector<int> secondPositions;
  };
  const Case cases[] = {
      {false, {"01 t1.mp3", "13 t13.mp3"}, {"1 t14.mp3", "2 t15.mp3"}, {1, 2}},
      {true, {"01 t1.mp3", "13 t13.mp3"}, {"14 t14.mp3", "15 t15.mp3"}, {14, 15}},
  };
  for (const Case& c : cases) {
    const std::vector<DiscCopies> discs =
        Plan(tracks, CompilationTarget::AudioCd, c.continueNumbering);
    ASSERT_EQ(discs.size(), 2u);
    const std::vector<std::string> first = Paths(discs[0]);
    ASSERT_EQ(first.size(), 13u);
    EXPECT_EQ((std::vector<std::string>{first.front(), first.back()}), c.first);
    EXPECT_EQ(Paths(discs[1]), c.second);
    EXPECT_EQ(Positions(discs[1]), c.secondPositions);
    EXPECT_EQ(discs[1].copies[0].track.source, "/m/t14.mp3");
  }
  // The width comes from the count numbered: 100 tracks, 99 on disc 1, give three digits.
  const std::vector<DiscCopies> discs = Plan(Tracks(100, 1000), CompilationTarget::AudioCd, true);
  ASSERT_EQ(discs.size(), 2u);
  EXPECT_EQ(Paths(discs[0]).front(), "001 t1.mp3");
  // Audio CD holds at most 99 tracks, so the hundredth one-second track alone goes to disc 2, and
  // it is numbered 100 because numbering runs on.
  EXPECT_EQ(Paths(discs[1]), std::vector<std::string>{"100 t100.mp3"});
}

// Each case puts every track on one disc; 600 files give subfolders of 255, 255 and 90, and the
// position runs on through them rather than restarting.
TEST(DiscCopiesTest, TheCarGetsSubfoldersOf255FilesNumberedOnThroughThem) {
  struct Case {
    std::size_t count;
    std::vector<std::string> subfolders, some;  // some: the first, the 255th, the 256th, the last
  };
  const Case cases[] = {
      {255, {}, {"001 t1.mp3", "255 t255.mp3", "", "255 t255.mp3"}},
      {256,
       {"01", "02"},
       {"01/001 t1.mp3", "01/255 t255.mp3", "02/256 t256.mp3", "02/256 t256.mp3"}},
      {600,
       {"01", "02", "03"},
       {"01/001 t1.mp3", "01/255 t255.mp3", "02/256 t256.mp3", "03/600 t600.mp3"}},
  };
  for (const Case& c : cases) {
    const std::vector<DiscCopies> discs = Plan(Tracks(c.count, 1000), CompilationTarget::CarStereo);
    ASSERT_EQ(discs.size(), 1u);
    const std::vector<std::string> paths = Paths(discs[0]);
    ASSERT_EQ(paths.size(), c.count);
    EXPECT_EQ(discs[0].subfolders, c.subfolders) << c.count;
    EXPECT_EQ(paths.front(), c.some[0]);
    EXPECT_EQ(paths[254], c.some[1]);
    // The 256th path exists only above 255 files, so the 255 case leaves that expected entry
    // empty.
    if (c.count > 255) {
      EXPECT_EQ(paths[255], c.some[2]);
    }
    EXPECT_EQ(paths.back(), c.some[3]);
    // The last position equals the count, which shows numbering does not restart in each
    // subfolder.
    EXPECT_EQ(discs[0].copies.back().position, static_cast<int>(c.count));
    EXPECT_TRUE(discs[0].renamed.empty());
  }
}

// Each rename records the path the copy would have had, subfolder included, and the new file name
// alone; the car replaces both "?" and ":" with "_".
TEST(DiscCopiesTest, NamesTheRulesChangeAreListedWithWhereTheyWouldHaveBeen) {
  std::vector<CompilationTrack> tracks = Tracks(300, 1000);
  tracks[1].source = "/m/What?.mp3";
  tracks[299].source = "/m/Who: me.mp3";
  const std::vector<DiscCopies> car = Plan(tracks, CompilationTarget::CarStereo);
  ASSERT_EQ(car.size(), 1u);
  ASSERT_EQ(car[0].renamed.size(), 2u);
  EXPECT_EQ(car[0].renamed[0].from, "01/002 What?.mp3");
  EXPECT_EQ(car[0].renamed[0].to, "002 What_.mp3");
  EXPECT_EQ(car[0].renamed[1].from, "02/300 Who: me.mp3");
  EXPECT_EQ(car[0].renamed[1].to, "300 Who_ me.mp3");
  // The copy itself takes the new name inside its subfolder.
  EXPECT_EQ(car[0].copies[299].relativePath, "02/300 Who_ me.mp3");

  // A data CD keeps the characters Joliet takes and cuts the long name.
  const std::string longName(80, 'x');
  const std::vector<DiscCopies> cd =
      Plan(Named({"What|.mp3", longName + ".mp3"}), CompilationTarget::DataCd);
  // Only the long name changes: "|" stays, and the cut keeps "2 ", 58 characters of the stem and
  // ".mp3", which is 64 characters in all.
  ASSERT_EQ(cd[0].renamed.size(), 1u);
  EXPECT_EQ(cd[0].renamed[0].from, "2 " + longName + ".mp3");
  EXPECT_EQ(cd[0].renamed[0].to, "2 " + std::string(58, 'x') + ".mp3");
  EXPECT_EQ(Paths(cd[0]).front(), "1 What|.mp3");
}

// The first argument is the subfolder's number and the second the count; the width is that of the
// count, with at least two digits, so 7 of 150 gives "007".
TEST(DiscCopiesTest, SubfoldersAreNamedWithTwoDigitsOrMore) {
  EXPECT_EQ(SubfolderName(1, 2), "01");
  EXPECT_EQ(SubfolderName(99, 99), "99");
  EXPECT_EQ(SubfolderName(7, 150), "007");
  EXPECT_EQ(SubfolderName(100, 100), "100");
}

// A plan that carries a problem gives no discs of copies, even with tracks supplied.
TEST(DiscCopiesTest, AFailedPlanHasNoCopies) {
  DiscPlan failed;
  failed.problem = PlanProblem::TrackTooLarge;
  EXPECT_TRUE(PlanCopies(Tracks(3), failed, ProfileOf(CompilationTarget::DataCd), false).empty());
}

}  // namespace

namespace {

// With track names the copies are named "01 Artist - Title.mp3", by the target's rules: on by
// default for the car stereo, whose display shows the names.
TEST(DiscCopiesTest, CopiesNamedAfterTheirTracksFollowTheTargetsRules) {
  // The trailing true argument to PlanCopies names copies after the tracks' names, while the
  // extension comes from the source file, so "y.MP3" keeps ".MP3".
  std::vector<CompilationTrack> tracks = Named({"05 Pluto.mp3", "x.mp3", "y.MP3", "z.mp3"});
  tracks[0].name = "Björk - Pluto";
  tracks[1].name = "AC/DC: What?";
  tracks[2].name = "con";
  tracks[3].name = "björk - pluto";
  struct Case {
    CompilationTarget target;
    std::vector<std::string> expected;
  };
  // Both targets turn "/" into "_", the car also ":" and "?", and neither changes "con"; names
  // differing only in letter case are both kept unchanged.
  const Case cases[] = {
      {CompilationTarget::CarStereo,
       {"1 Björk - Pluto.mp3", "2 AC_DC_ What_.mp3", "3 con.MP3", "4 björk - pluto.mp3"}},
      {CompilationTarget::Folder,
       {"1 Björk - Pluto.mp3", "2 AC_DC: What?.mp3", "3 con.MP3", "4 björk - pluto.mp3"}},
  };
  for (const Case& c : cases) {
    const TargetProfile& profile = ProfileOf(c.target);
    const std::vector<DiscCopies> discs =
        PlanCopies(tracks, PlanDiscs(tracks, profile), profile, false, true);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(Paths(discs[0]), c.expected) << profile.caption;
  }
  CompilationOptions options;
  // With trackNames left unset the result follows the target: true for the car stereo, false for
  // every other profile.
  for (const TargetProfile& profile : TargetProfiles()) {
    options.target = profile.target;
    EXPECT_EQ(EffectiveTrackNames(options), profile.target == CompilationTarget::CarStereo);
  }
  // An explicit false turns names off for whichever target was set last.
  options.trackNames = false;
  EXPECT_FALSE(EffectiveTrackNames(options));
}

}  // namespace
