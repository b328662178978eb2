/*
 * Checks that the byte count PlanDiscs gives a data-disc plan is not less than the ISO image
 * actually mastered from the same files. Each parameter case writes source files of varied names
 * and sizes into a temporary directory, finds the planned size on a very large disc, and then sets
 * the disc size to exactly that figure: the plan must still fit one disc, and one sector less must
 * split it or fail. The disc folder is then built as the compilation builds it, with copies,
 * subfolders and the M3U8 and HTML lists, and mastered by IsoImageWriter and, when installed,
 * genisoimage; neither image may exceed the plan.
 */
#include "compile/DiscImageSize.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/IsoMastering.h"
#include "support/TempDir.h"
#include "compile/CompilationM3u8.h"
#include "compile/DiscCopies.h"
#include "compile/DiscPlan.h"
#include "compile/TrackListHtml.h"
#include "isoimage/IsoImageWriter.h"

namespace {

constexpr std::int64_t kSector = 2'048;
// Large enough that every case plans onto a single disc, so its size is that of the whole set of
// tracks.
constexpr std::int64_t kLargeDisc = 1'000'000 * kSector;

enum class Names { Short, Long, NonLatin, Mixed };

struct MasterCase {
  const char* label;
  std::size_t count;
  Names names;
  bool lists;
  int folderFiles;  // 0: every file in the root
};

// A track's file name of the style, different for each position.
std::string NameOf(Names names, std::size_t i) {
  const std::string n = std::to_string(i);
  switch (names) {
    case Names::Short:
      return "S" + n;
    case Names::Long:
      return "Artist With A Rather Long Name - Title That Goes On And On " + n;
    case Names::NonLatin:
      return "Björk – Jóga 日本語の歌 ünïcødé ☃ 𝄞 " + n;
    case Names::Mixed:
      return i % 3 == 0 ? "A&B <Live> \"Mix\" " + n : (i % 3 == 1 ? "x" + n : "Ω " + n);
  }
  return n;
}

// Tracks of the style with sizes of every remainder of a sector, their files in dir.
std::vector<CompilationTrack> MakeTracks(const TempDir& dir, const MasterCase& c) {
  std::vector<CompilationTrack> tracks;
  for (std::size_t i = 1; i <= c.count; ++i) {
    const std::string name = NameOf(c.names, i);
    // Sizes step by 1,237 modulo 9,000 so the files end at many offsets within a sector: 1,237,
    // then 2,474 (one sector plus 426), and at i = 8 the size wraps to 896.
    const auto size = static_cast<std::int64_t>((i * 1'237) % 9'000);
    const std::string source =
        dir.write("sources/" + name + ".mp3", std::string(static_cast<std::size_t>(size), 'a'));
    // Each file is written with exactly the size recorded on its track, so the plan and the
    // mastered image count the same bytes.
    tracks.push_back({.source = source, .name = name, .size = size,
                      .durationMs = static_cast<std::int64_t>(i) * 61'000});
  }
  return tracks;
}

// Starts from the data CD profile and replaces only the disc size and the files-per-folder value.
TargetProfile DataCdWith(std::int64_t discBytes, int folderFiles) {
  TargetProfile profile = ProfileOf(CompilationTarget::DataCd);
  profile.discBytes = discBytes;
  profile.folderFiles = folderFiles;
  return profile;
}

// The first disc's folder as the compilation makes it: the copies under the names of the
// plan, the subfolders, and the lists when asked; its path.
std::string MakeDiscFolder(const TempDir& dir, const std::vector<CompilationTrack>& tracks,
                           const DiscPlan& plan, const TargetProfile& profile, bool lists) {
  // Only the first disc is built; the callers pass a plan of one disc.
  const DiscCopies disc = PlanCopies(tracks, plan, profile, false).front();
  const std::string folder = dir.mkdir("Road Trip");
  for (const std::string& subfolder : disc.subfolders) dir.mkdir("Road Trip/" + subfolder);
  for (const CompilationCopy& copy : disc.copies)
    dir.write("Road Trip/" + copy.relativePath,
              std::string(static_cast<std::size_t>(copy.track.size), 'a'));
  if (lists) {
    // Both lists are written into the folder, so the mastered image includes them, just as the
    // plan counts them when DiscLists asks for them.
    dir.write("Road Trip/" + CompilationM3u8Name(folder, profile), CompilationM3u8Text(disc.copies));
    dir.write("Road Trip/" + std::string(kTrackListFileName),
              TrackListHtml("Road Trip", disc.copies));
  }
  return folder;
}

class DiscImageMasterTest : public testing::TestWithParam<MasterCase> {};

// A plan that holds its disc exactly fits, mastered by our writer and by genisoimage; one
// sector less and the same tracks need two discs.
TEST_P(DiscImageMasterTest, PlanThatFitsMastersToAnImageThatFits) {
  const MasterCase& c = GetParam();
  TempDir dir;
  const std::vector<CompilationTrack> tracks = MakeTracks(dir, c);
  const DiscLists lists{.m3u = c.lists, .tracklist = c.lists};
  // Planning onto the huge disc measures what this set of tracks takes, lists included.
  const std::int64_t planned =
      PlanDiscs(tracks, DataCdWith(kLargeDisc, c.folderFiles), lists).discs.front().bytes;

  const TargetProfile exact = DataCdWith(planned, c.folderFiles);
  const DiscPlan plan = PlanDiscs(tracks, exact, lists);
  ASSERT_EQ(plan.discs.size(), 1u);
  // A disc of exactly the measured size must hold the plan on one disc with no bytes to spare.
  EXPECT_EQ(plan.discs.front().bytes, exact.discBytes);
  const DiscPlan tighter = PlanDiscs(tracks, DataCdWith(planned - kSector, c.folderFiles), lists);
  // One track cannot be split over discs, so one sector less can only make it too large.
  if (c.count == 1) {
    EXPECT_EQ(tighter.problem, PlanProblem::TrackTooLarge);
  } else {
    EXPECT_EQ(tighter.discs.size(), 2u);
  }

  const std::string folder = MakeDiscFolder(dir, tracks, plan, exact, c.lists);
  const std::int64_t ours = IsoImageWriter().ImageBytes(folder, "Road Trip");
  ASSERT_GT(ours, 0);
  // Our writer's image is checked before the genisoimage step, which skips the test when that tool
  // is missing.
  EXPECT_LE(ours, planned);
  if (!GenisoimageAvailable()) GTEST_SKIP() << "genisoimage is not installed";
  const std::int64_t theirs = GenisoimageBytes(folder);
  ASSERT_GT(theirs, 0);
  EXPECT_LE(theirs, planned);
}

// The label names each instance; the last case alone sets folderFiles to 25 so that the subfolders
// are created and mastered too.
INSTANTIATE_TEST_SUITE_P(
    Folders, DiscImageMasterTest,
    testing::Values(MasterCase{"one_short", 1, Names::Short, false, 0},
                    MasterCase{"short_lists", 40, Names::Short, true, 0},
                    MasterCase{"long", 150, Names::Long, false, 0},
                    MasterCase{"long_lists", 150, Names::Long, true, 0},
                    MasterCase{"non_latin", 120, Names::NonLatin, true, 0},
                    MasterCase{"mixed", 90, Names::Mixed, true, 0},
                    MasterCase{"many", 600, Names::Mixed, true, 0},
                    MasterCase{"subfolders", 130, Names::Long, true, 25}),
    [](const testing::TestParamInfo<MasterCase>& info) { return std::string(info.param.label); });

}  // namespace
