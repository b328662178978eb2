/*
 * Tests how several files' tags merge into one editor view and how the typed input is split back
 * per file. SeveralFilesView shows a field when all sources agree and kDifferentText otherwise.
 * InputForFile keeps each file's own value for any field still at that mark.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tageditor/SeveralTags.h"

namespace {

// The duration is fixed at 60 seconds, since no check here reads it.
TagEditSource Source(TagTexts texts, MoreTagFields more, std::int64_t size, int bitrate,
                     std::optional<ID3v2Picture> cover = std::nullopt) {
  TagEditSource source;
  source.info.title = texts.title;
  source.info.artist = texts.artist;
  source.info.album = texts.album;
  source.info.year = texts.year;
  source.info.genre = texts.genre;
  source.info.comment = texts.comment;
  source.info.size = size;
  source.info.bitrate = bitrate;
  source.info.duration = 60.0;
  source.extras.fields = more;
  source.extras.cover = std::move(cover);
  return source;
}

// Same in every file: shown; different: "(different)" and left alone unless typed over.
TEST(SeveralTags, AFieldIsSharedOrDifferentAndLeftAloneUnlessTypedOver) {
  const ID3v2Picture cover{"image/png", 3, "", "PIC"};
  const std::vector<TagEditSource> sources = {
      Source({.title = "One", .artist = "Band", .album = "A"}, {.track = "1", .trackTotal = "9"},
             1000, 128, cover),
      Source({.title = "Two", .artist = "Band", .album = "B"}, {.track = "2", .trackTotal = "9"},
             3000, 128, cover),
  };
  // Both sources share artist, trackTotal, bitrate and cover, and differ in title, album and
  // track, so only those three show kDifferentText.
  const TagEditorView view = SeveralFilesView(sources);
  EXPECT_EQ(view.edtFile, "2 files");
  EXPECT_EQ(view.lblBitrate, "Bitrate:       128 kbps");
  EXPECT_EQ(view.texts, (TagTexts{.title = kDifferentText, .artist = "Band", .album = kDifferentText}));
  EXPECT_EQ(view.more, (MoreTagFields{.track = kDifferentText, .trackTotal = "9"}));
  EXPECT_EQ(view.cover, cover);
  EXPECT_FALSE(view.coverDiffers);

  const struct {
    const char* name;
    std::function<void(TagEditorInput&)> edit;
    TagTexts first, second;
  } cases[] = {
      {"nothing typed", [](TagEditorInput&) {},
       {.title = "One", .artist = "Band", .album = "A"},
       {.title = "Two", .artist = "Band", .album = "B"}},
      {"a shared field changed", [](TagEditorInput& in) { in.texts.artist = "Other"; },
       {.title = "One", .artist = "Other", .album = "A"},
       {.title = "Two", .artist = "Other", .album = "B"}},
      {"a different field typed over", [](TagEditorInput& in) { in.texts.album = "Same"; },
       {.title = "One", .artist = "Band", .album = "Same"},
       {.title = "Two", .artist = "Band", .album = "Same"}},
      {"a different field emptied", [](TagEditorInput& in) { in.texts.title = ""; },
       {.artist = "Band", .album = "A"}, {.artist = "Band", .album = "B"}},
  };
  // Each case starts from the view as shown and applies one edit. An emptied title is no longer
  // kDifferentText, so it clears the title in both files, unlike a field left untouched.
  for (const auto& c : cases) {
    TagEditorInput typed{view.texts, view.more, std::nullopt};
    c.edit(typed);
    EXPECT_EQ(InputForFile(typed, sources[0]).texts, c.first) << c.name;
    EXPECT_EQ(InputForFile(typed, sources[1]).texts, c.second) << c.name;
  }
  // The untouched more fields come back as file two's own (track 2), while the cover edit goes to
  // each file unchanged.
  TagEditorInput typed{view.texts, view.more, CoverEdit{}};
  EXPECT_EQ(InputForFile(typed, sources[1]).more, sources[1].extras.fields);
  EXPECT_EQ(InputForFile(typed, sources[1]).cover, CoverEdit{});  // the cover goes to every file

  // One source has a cover and the other none, and the bitrates differ, so the view flags the
  // cover, shows none, and marks the bitrate as different.
  const std::vector<TagEditSource> others = {Source({}, {}, 1, 128, cover), Source({}, {}, 1, 192)};
  const TagEditorView otherView = SeveralFilesView(others);
  EXPECT_TRUE(otherView.coverDiffers);
  EXPECT_FALSE(otherView.cover);
  EXPECT_EQ(otherView.lblBitrate, "Bitrate:       (different)");
}

}  // namespace
