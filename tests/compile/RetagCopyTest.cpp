/*
 * Checks RetagCopy, which gives a compilation copy an ID3v2 tag with its number as n/total and the
 * compilation's album, and reports a TagWriteResult. The other frames and the audio are kept. Its
 * last argument is the file whose times the copy takes; the tests pass the copy itself where the
 * times do not matter.
 */
#include "compile/RetagCopy.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "metadata/ID3v2.h"
#include "support/FaultyFileSystem.h"
#include "support/Mp3Builder.h"
#include "support/TagBuilder.h"
#include "support/TempDir.h"

namespace {

// Three MPEG frames of audio, which every retagged copy must still end with.
const std::string kAudio = Mp3Frames(MpegFrame{}, 3);

std::string TextFrame(const std::string& id, const std::string& text) {
  return Id3v2Frame23(id, Id3v2TextPayload(text));
}

// The copy's track number and album are replaced; its other texts and frames, and its audio,
// stay as they were.
TEST(RetagCopyTest, SetsTrackAndAlbumAndKeepsTheRest) {
  TempDir dir;
  // Frames RetagCopy does not set; afterwards they are looked for byte for byte.
  const std::string picture = Id3v2Frame23("APIC", std::string("\0image/png\0\3\0PNGDATA", 20));
  const std::string user = Id3v2Frame23("TXXX", std::string("\0MOOD\0calm", 10));
  const std::string tag = Id3v2Tag(3, TextFrame("TIT2", "Song") + TextFrame("TPE1", "Band") +
                                          TextFrame("TALB", "Old Album") + TextFrame("TRCK", "7") +
                                          picture + user);
  const std::string copy = dir.write("copy.mp3", tag + kAudio);

  ASSERT_EQ(RetagCopy(platform::localFileSystem(), copy, 3, 12, "Road Trip", copy),
            TagWriteResult::Written);
  const std::string bytes = ReadFileBytes(copy);
  // Number 3 of 12 is written as 3/12 in an ID3v2.3 text frame.
  EXPECT_NE(bytes.find(TextFrame("TRCK", "3/12")), std::string::npos);
  EXPECT_NE(bytes.find(TextFrame("TALB", "Road Trip")), std::string::npos);
  // The old album is replaced, not kept beside the new one.
  EXPECT_EQ(bytes.find("Old Album"), std::string::npos);
  EXPECT_NE(bytes.find(picture), std::string::npos);
  EXPECT_NE(bytes.find(user), std::string::npos);
  EXPECT_TRUE(bytes.ends_with(kAudio));
  TID3v2 read;
  ASSERT_TRUE(read.LoadTag(copy));
  EXPECT_EQ(read.title(), "Song");
  EXPECT_EQ(read.artist(), "Band");
  EXPECT_EQ(read.album(), "Road Trip");
  EXPECT_EQ(read.track(), 3);
}

TEST(RetagCopyTest, ACopyWithoutATagGetsOne) {
  TempDir dir;
  const std::string copy = dir.write("copy.mp3", kAudio);
  // A non-ASCII album must read back unchanged.
  ASSERT_EQ(RetagCopy(platform::localFileSystem(), copy, 1, 1, "Mix – Ünïcödé", copy),
            TagWriteResult::Written);
  TID3v2 read;
  ASSERT_TRUE(read.LoadTag(copy));
  EXPECT_EQ(read.album(), "Mix – Ünïcödé");
  EXPECT_EQ(read.track(), 1);
  EXPECT_TRUE(ReadFileBytes(copy).ends_with(kAudio));
}

// What the tag writer cannot do leaves the copy as it was, and says so.
TEST(RetagCopyTest, AFailureLeavesTheCopyAsItWas) {
  TempDir dir;
  const std::string copy = dir.write("copy.mp3", kAudio);
  FaultyFileSystem fs;
  fs.failRename = true;
  // A failed rename leaves the copy's bytes as they were and reports NotReplaced. A file that is
  // not there reports FileMissing.
  EXPECT_EQ(RetagCopy(fs, copy, 1, 2, "Mix", copy), TagWriteResult::NotReplaced);
  EXPECT_EQ(ReadFileBytes(copy), kAudio);
  EXPECT_EQ(RetagCopy(fs, dir.file("none.mp3"), 1, 2, "Mix", copy), TagWriteResult::FileMissing);
}

// A retagged copy is a new file: it still carries its source's times, as every copy does.
TEST(RetagCopyTest, TheCopyKeepsItsSourcesTimes) {
  TempDir dir;
  const std::string source = dir.write("source.mp3", kAudio);
  const std::string copy = dir.write("copy.mp3", kAudio);
  // Four hundred days back, so a time set by the write itself cannot match.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  std::filesystem::last_write_time(source, old);
  ASSERT_EQ(RetagCopy(platform::localFileSystem(), copy, 1, 2, "Mix", source),
            TagWriteResult::Written);
  EXPECT_EQ(std::filesystem::last_write_time(copy), old);
}

}  // namespace
