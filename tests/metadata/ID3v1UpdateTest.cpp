/*
 * Tests how ID3v2 frame edits are carried into a version 1 tag block. UpdatedId3v1Block takes a
 * block built from Id3v1Fields plus the edits, and its result must equal the block built from the
 * expected fields. EditsTouchId3v1 tells whether any edit lands on a field a version 1 tag holds.
 * The cases index edits as 0 title, 1 artist, 2 album, 3 track, 4 year, 5 genre and 6 comment,
 * while 7 holds a composer.
 */
#include "metadata/ID3v1Update.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TagBuilder.h"

namespace {

using namespace std::string_literals;

// Text is written as Latin-1, with '?' for characters outside it. It is cut to 30 bytes for the
// title and 4 for the year, so "2020-05-01" keeps 2020.
TEST(ID3v1Update, EditedFieldsAreWrittenInAndTheOthersKeepTheirBytes) {
  struct Case {
    const char* name;
    Id3v1Fields before;
    ID3v2FrameEdits edits;
    Id3v1Fields after;
  };
  const Id3v1Fields old{.title = "Old", .artist = "Art", .album = "Alb", .year = "1999",
                        .comment = "c", .genre = 17};
  ID3v2FrameEdits title;
  title[0] = "New";
  ID3v2FrameEdits cleared;
  cleared[0] = "";
  cleared[1] = "";
  ID3v2FrameEdits wide;
  wide[2] = "Caf\xC3\xA9 \xE6\x9D\xB1";  // é fits Latin-1, 東 does not
  ID3v2FrameEdits long30;
  long30[0] = std::string(40, 'x');
  long30[4] = "2020-05-01";
  ID3v2FrameEdits genres;
  genres[5] = "pop";
  ID3v2FrameEdits unknownGenre;
  unknownGenre[5] = "Synthwave";
  ID3v2FrameEdits reference;
  reference[5] = "(13)";
  ID3v2FrameEdits comment;
  comment[6] = std::string(35, 'c');
  ID3v2FrameEdits track;
  track[3] = "5/12";
  // A genre name or reference found in the table becomes its number: "pop" and "(13)" both give
  // 13, and any other name gives 255. The comment holds 30 bytes, or 28 beside a track byte. A
  // track edit keeps only the 5 of "5/12" and changes nothing when the tag has no track byte.
  const Case cases[] = {
      {"title", old, title, {.title = "New", .artist = "Art", .album = "Alb", .year = "1999",
                             .comment = "c", .genre = 17}},
      {"cleared", old, cleared, {.album = "Alb", .year = "1999", .comment = "c", .genre = 17}},
      {"Latin-1 or ?", old, wide, {.title = "Old", .artist = "Art", .album = "Caf\xE9 ?",
                                   .year = "1999", .comment = "c", .genre = 17}},
      {"cut to the field", old, long30, {.title = std::string(30, 'x'), .artist = "Art",
                                         .album = "Alb", .year = "2020", .comment = "c",
                                         .genre = 17}},
      {"a genre of the table", old, genres, {.title = "Old", .artist = "Art", .album = "Alb",
                                             .year = "1999", .comment = "c", .genre = 13}},
      {"another genre", old, unknownGenre, {.title = "Old", .artist = "Art", .album = "Alb",
                                            .year = "1999", .comment = "c", .genre = 255}},
      {"a reference", old, reference, {.title = "Old", .artist = "Art", .album = "Alb",
                                       .year = "1999", .comment = "c", .genre = 13}},
      {"comment of version 1.0", old, comment, {.title = "Old", .artist = "Art", .album = "Alb",
                                                .year = "1999", .comment = std::string(30, 'c'),
                                                .genre = 17}},
      {"comment beside a track", {.title = "T", .comment = "c", .track = 3}, comment,
       {.title = "T", .comment = std::string(28, 'c'), .track = 3}},
      {"track beside a track", {.title = "T", .track = 3}, track, {.title = "T", .track = 5}},
      {"no track byte to set", {.title = "T"}, track, {.title = "T"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UpdatedId3v1Block(Id3v1Block(c.before), c.edits), Id3v1Block(c.after));
  }
}

TEST(ID3v1Update, OnlyTheFieldsAVersion1TagHoldsTouchIt) {
  ID3v2FrameEdits edits;
  // No edits, or an edit of slot 7 alone, touch nothing. An edit of slot 6 does, even one to an
  // empty string.
  EXPECT_FALSE(EditsTouchId3v1(edits));
  edits[7] = "composer";
  EXPECT_FALSE(EditsTouchId3v1(edits));
  edits[6] = "";
  EXPECT_TRUE(EditsTouchId3v1(edits));
}

}  // namespace
