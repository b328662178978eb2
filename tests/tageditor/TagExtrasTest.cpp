/*
 * Exercises the fields beyond the basic tag: track and disc numbers with totals, album artist,
 * composer and the cover. Tags are built byte by byte in a MemoryFileSystem and read with
 * ReadTagExtras. They are then rewritten by ReplaceID3v2Tag with the edits MoreFieldEdits derives
 * from the read and wanted fields, and each case compares the whole file afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "metadata/ID3v2TagFrames.h"
#include "metadata/ID3v2Writer.h"
#include "platform/MemoryFileSystem.h"
#include "support/TagBuilder.h"
#include "tageditor/TagExtras.h"

namespace {

using namespace std::string_literals;

const std::string kPath = "/m/a.mp3";
// Bytes that follow every tag; each rewrite must leave them unchanged right after the new tag.
const std::string kAudio = "\xFF\xFB\x90\x64" + std::string(400, '\x11');

std::string Text23(std::string_view id, std::string_view text) {
  return Id3v2Frame23(id, Id3v2TextPayload(text));
}

TEST(TagExtras, NumbersNamesAndTheCoverAreRead) {
  platform::MemoryFileSystem fs;
  // A version 4 tag in which TPOS holds " 2 " with spaces, read back as disc 2 with no total; the
  // picture frame's data after its header is the three bytes PIC.
  fs.addFile(kPath, Id3v2Tag(4, Id3v2Frame24("TRCK", "\x03" "5/12"s) + Id3v2Frame24("TPOS", "\0 2 "s) +
                                    Id3v2Frame24("TPE2", "\x03Various"s) +
                                    Id3v2Frame24("TCOM", "\0Bach"s) +
                                    Id3v2Frame24("APIC", "\0image/png\0\x03\0PIC"s)) +
                        kAudio);
  const TagExtras extras = ReadTagExtras(fs, kPath);
  EXPECT_EQ(extras.fields, (MoreTagFields{.track = "5", .trackTotal = "12", .disc = "2",
                                          .albumArtist = "Various", .composer = "Bach"}));
  ASSERT_TRUE(extras.cover);
  EXPECT_EQ(extras.cover->data, "PIC");
  // A path with no file gives empty fields rather than an error.
  EXPECT_EQ(ReadTagExtras(fs, "/m/none.mp3").fields, MoreTagFields{});
}

TEST(TagExtras, OnlyTheFieldsThatDifferAreWritten) {
  const MoreTagFields read{.track = "5", .trackTotal = "12", .disc = "1", .discTotal = "2",
                           .albumArtist = "Various", .composer = "Bach"};
  // Worked cases: an empty track total writes "6" alone, and a disc total of 3 gives "1/3".
  // Clearing the track drops TRCK even though its total is still 12. A non-ASCII name is written
  // with encoding byte 0 rather than as UTF-8.
  const struct {
    std::string name;
    MoreTagFields wanted;
    std::string expectedBody;  // after the frames the fixture holds, in their order
  } cases[] = {
      {"nothing changed", read,
       Text23("TRCK", "5/12") + Text23("TPOS", "1/2") + Text23("TPE2", "Various") +
           Text23("TCOM", "Bach")},
      {"blanks are no change", {" 5", "12 ", "1", "2", "Various ", "Bach"},
       Text23("TRCK", "5/12") + Text23("TPOS", "1/2") + Text23("TPE2", "Various") +
           Text23("TCOM", "Bach")},
      {"totals", {"6", "", "1", "3", "Various", "Bach"},
       Text23("TRCK", "6") + Text23("TPOS", "1/3") + Text23("TPE2", "Various") +
           Text23("TCOM", "Bach")},
      {"cleared", {"", "12", "", "", "", ""}, ""},
      {"names", {"5", "12", "1", "2", "V\xC3\xA4rious", "Bach"},
       Text23("TRCK", "5/12") + Text23("TPOS", "1/2") +
           Id3v2Frame23("TPE2", "\0V\xE4rious"s) + Text23("TCOM", "Bach")},
  };
  for (const auto& c : cases) {
    platform::MemoryFileSystem fs;
    const std::string body = Text23("TRCK", "5/12") + Text23("TPOS", "1/2") +
                             Text23("TPE2", "Various") + Text23("TCOM", "Bach");
    // The file is rebuilt for each case so no earlier write leaks in, and the read is asserted
    // first so a broken fixture stops the case.
    fs.addFile(kPath, Id3v2Tag(3, body) + kAudio);
    ASSERT_EQ(ReadTagExtras(fs, kPath).fields, read);
    // Unchanged fields give no edit from MoreFieldEdits, yet the expected bodies keep every
    // remaining frame in its original order.
    ASSERT_EQ(ReplaceID3v2Tag(fs, kPath, MoreFieldEdits(read, c.wanted)), TagWriteResult::Written);
    EXPECT_EQ(*fs.content(kPath), Id3v2Tag(3, c.expectedBody) + kAudio) << c.name;
  }
}

TEST(TagExtras, NumberPairs) {
  EXPECT_EQ(SplitNumberPair("5/12"), (std::pair<std::string, std::string>{"5", "12"}));
  EXPECT_EQ(SplitNumberPair("5"), (std::pair<std::string, std::string>{"5", ""}));
  EXPECT_EQ(NumberPairText("5", "12"), "5/12");
  // No number means no pair, even when a total is given, which is why clearing the track removes
  // TRCK.
  EXPECT_EQ(NumberPairText("", "12"), "");
  // Number fields take empty text or up to four digits; five digits, letters, a sign or a trailing
  // space are refused.
  for (const char* text : {"", "0", "12", "1234"}) EXPECT_TRUE(IsNumberFieldText(text)) << text;
  for (const char* text : {"12345", "a", "-1", "1 "}) EXPECT_FALSE(IsNumberFieldText(text)) << text;
}

}  // namespace
