/*
 * Checks that DuplicateIndices returns, in order, the index of each track that repeats an earlier
 * one, and that RepeatedFileCount counts repeated paths. A track repeats an earlier one if it has
 * the same path once "." and ".." are resolved and doubled slashes are collapsed, or if its artist
 * and title match after trimming and case folding and the two lengths are at most 2 s apart.
 * Letter case in a path still counts, and empty tags never match.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tracks/DuplicateRows.h"

namespace {

// In "near any earlier one", 110 is 10 s from 100 and is kept, while 111 is 1 s from 110 and is
// flagged. So each track is compared with every earlier track, not only the first of its kind.
TEST(DuplicateRows, EveryEntryAfterTheFirstOfItsKind) {
  const struct {
    const char* name;
    std::vector<TrackIdentity> tracks;
    std::vector<std::size_t> duplicates;
  } cases[] = {
      {"same path", {{"/m/a.mp3"}, {"/m/b.mp3"}, {"/m/a.mp3"}}, {2}},
      {"same path, other spellings",
       {{"/m/a/x.mp3"}, {"/m/a/../a/x.mp3"}, {"/m/./a//x.mp3"}, {"/m/A/x.mp3"}},
       {1, 2}},
      {"same tags within 2 s",
       {{"/m/1.mp3", "Band", "Song", 200.0}, {"/m/2.mp3", " band", "SONG ", 201.9}},
       {1}},
      {"same tags at exactly 2 s", {{"/m/1.mp3", "B", "S", 200.0}, {"/m/2.mp3", "B", "S", 202.0}}, {1}},
      {"same tags beyond 2 s", {{"/m/1.mp3", "B", "S", 200.0}, {"/m/2.mp3", "B", "S", 202.5}}, {}},
      {"another title", {{"/m/1.mp3", "B", "S", 200.0}, {"/m/2.mp3", "B", "T", 200.0}}, {}},
      {"empty tags say nothing", {{"/m/1.mp3", "", "", 200.0}, {"/m/2.mp3", "", "", 200.0}}, {}},
      {"near any earlier one",
       {{"/m/1.mp3", "B", "S", 100.0}, {"/m/2.mp3", "B", "S", 110.0}, {"/m/3.mp3", "B", "S", 111.0}},
       {2}},
      {"none", {}, {}},
  };
  // The case name is streamed into a failure so that it shows which row of the table broke.
  for (const auto& c : cases) EXPECT_EQ(DuplicateIndices(c.tracks), c.duplicates) << c.name;
  // Both "/m/x/../a.mp3" and the second "/m/a.mp3" resolve to the first path, which gives 2. The
  // first occurrence is not counted.
  EXPECT_EQ(RepeatedFileCount({"/m/a.mp3", "/m/x/../a.mp3", "/m/b.mp3", "/m/a.mp3"}), 2u);
}

}  // namespace
