/*
 * Tests the tab-separated lines the info command prints for MP3 files: a fixed ten-field header,
 * the figures and tag texts taken from a recMP3Info, control characters turned into spaces, a
 * non-UTF-8 path converted to UTF-8, and a run over one real and one missing file.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/InfoCommand.h"
#include "support/Mp3Builder.h"
#include "support/TagBuilder.h"
#include "support/TempDir.h"

namespace {

TEST(InfoCommandTest, HeaderNamesTheTenFields) {
  EXPECT_EQ(InfoHeaderLine(),
            "path\tduration\tbitrate\tsize\ttitle\tartist\talbum\tyear\tgenre\tcomment");
}

TEST(InfoCommandTest, LineHoldsTheFiguresAndTexts) {
  // The duration is printed with three decimals, 222.198, while bitrate and size are printed as
  // whole numbers.
  const recMP3Info info{222.19809523809523, 233, 8192, "Title", "Artist", "Album", "2007", "Dance",
                        "Comment"};
  EXPECT_EQ(FormatInfoLine("/m/a b.mp3", info),
            "/m/a b.mp3\t222.198\t233\t8192\tTitle\tArtist\tAlbum\t2007\tDance\tComment");
  EXPECT_EQ(FormatInfoLine("/m/x.mp3", recMP3Info{}), "/m/x.mp3\t0.000\t0\t0\t\t\t\t\t\t");
  recMP3Info big;
  big.duration = 187500;
  // 3,000,000,000 is beyond a 32-bit int, so the size field must keep every digit of a 64-bit
  // value.
  big.size = 3'000'000'000;
  EXPECT_EQ(FormatInfoLine("x", big), "x\t187500.000\t0\t3000000000\t\t\t\t\t\t");
}

TEST(InfoCommandTest, ControlCharactersInTextsBecomeSpaces) {
  recMP3Info info;
  info.title = "a\tb";
  // CR and LF each become a space, so "\r\n" gives the two spaces seen in "line  break".
  info.artist = "line\r\nbreak";
  // The explicit length keeps the inner NUL in the string, and it is printed as a space.
  info.album = std::string("inner\0zero", 10);
  info.comment =
      "del\x7F"
      "caf\xC3\xA9";  // UTF-8 stays as it is
  EXPECT_EQ(FormatInfoLine("dir/new\nline.mp3", info),
            "dir/new line.mp3\t0.000\t0\t0\ta b\tline  break\tinner zero\t\t\tdel caf\xC3\xA9");
}

TEST(InfoCommandTest, APathThatIsNotUtf8IsPrintedAsUtf8) {
  EXPECT_EQ(FormatInfoLine("/Caf\xC3\xA9/Bj\xF6rk.mp3", recMP3Info{}),
            "/Caf\xC3\xA9/Bj\xC3\xB6rk.mp3\t0.000\t0\t0\t\t\t\t\t\t");
}

TEST(InfoCommandTest, PrintsOneLinePerFileAndZerosForAMissingOne) {
  TempDir dir;
  const std::string tag = Id3v23TextTag({.title = "Song", .artist = "Band", .genre = "Rock"});
  const std::string song = dir.write("song.mp3", tag + Mp3Frames(MpegFrame{}, 10));
  const std::string missing = dir.file("missing.mp3");
  std::ostringstream out, err;
  EXPECT_EQ(RunInfoCommand({song, missing}, out, err), 1);
  // Ten frames of 1152 samples at 44100 Hz last 0.261 s, and here each frame is 417 bytes, so the
  // size is the tag plus 4170. The missing file still gets a line of zeros, and the status is 1.
  EXPECT_EQ(out.str(), InfoHeaderLine() + "\n" + song + "\t0.261\t128\t" +
                           std::to_string(tag.size() + 4170) + "\tSong\tBand\t\t\tRock\t\n" +
                           missing + "\t0.000\t0\t0\t\t\t\t\t\t\n");
  EXPECT_EQ(err.str(), "songloom-cli: no such file: " + missing + "\n");
}

}  // namespace
