/*
 * Tests for the ID3v2 writer that load an MP3 file's tag into TID3v2, change texts through its
 * setters and store it, then compare the stored bytes or read them back. Most tests go through
 * StoreChanged, which runs load, change and store in that order on a file made in a fresh TempDir.
 * Expected tags are built with the TagBuilder helpers (Id3v2Tag, Id3v2Frame23/24/22, Id3v1Block),
 * so the tests show byte for byte which frames are kept, converted, moved or dropped. Failure
 * cases swap in a FaultyFileSystem through the TID3v2 constructor, and peer tests run over real
 * files from PeerDataDir and skip themselves when that folder is absent.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "metadata/ID3v2.h"
#include "metadata/ID3v2Frame22.h"
#include "metadata/ID3v2FrameEdits.h"
#include "metadata/ID3v2TagFrames.h"
#include "metadata/ID3v2Writer.h"
#include "platform/FileSystem.h"
#include "support/FaultyFileSystem.h"
#include "support/TagBuilder.h"
#include "support/TempDir.h"
#include "support/TestData.h"

namespace {

using namespace std::string_literals;

// Four header bytes and 400 filler bytes; every test expects these 404 bytes to follow the written
// tag unchanged.
const std::string kAudio = "\xFF\xFB\x90\x64" + std::string(400, '\x11');

std::string Text23(std::string_view id, std::string_view text) {
  // A complete version 2.3 text frame (10-byte header plus encoded payload) as the writer emits
  // it, so expected tags can be assembled from readable texts.
  return Id3v2Frame23(id, Id3v2TextPayload(text));
}

// Loads path, applies change, stores and returns the stored file's bytes.
template <typename Change>
std::string StoreChanged(const std::string& path, Change change) {
  // The EXPECT (not ASSERT) checks let a failed load or store still return the file's bytes, and
  // the comparison after it then shows what went wrong.
  TID3v2 tag;
  EXPECT_TRUE(tag.LoadTag(path));
  change(tag);
  EXPECT_TRUE(tag.StoreTag(path));
  return ReadFileBytes(path);
}

// A file of the name the temporary file once had: someone else's, it must survive every store.
constexpr char kOtherFile[] = "a.mp3~";
constexpr char kOtherBytes[] = "an editor's backup";

// A file with no tag gets one prepended: the expected bytes are exactly one header, one title
// frame and the audio, so no padding is added.
TEST(ID3v2Writer, TitleAbcIntoAFileWithoutTag) {
  TempDir dir;
  const auto path = dir.write("a.mp3", kAudio);
  const auto other = dir.write(kOtherFile, kOtherBytes);
  const std::string stored = StoreChanged(path, [](TID3v2& t) { t.SetTitle("abc"); });
  const std::string expected =
      "\x49\x44\x33\x03\x00\x00\x00\x00\x00\x0E\x54\x49\x54\x32\x00\x00\x00\x04\x00\x00\x00\x61"
      "\x62\x63"s;
  EXPECT_EQ(stored, expected + kAudio);
  // The neighbour file must keep its bytes and the folder must list only the two files, so no
  // temporary file is left behind and none was written over the neighbour.
  EXPECT_EQ(ReadFileBytes(other), kOtherBytes);
  EXPECT_EQ(SortedFolderNames(dir.path()), (std::vector<std::string>{"a.mp3", kOtherFile}));
}

TEST(ID3v2Writer, FramesInTheirOrderWithLatin1OrUtf16) {
  // Slots 0, 3, 6 and 11 of ID3v2FrameTexts become TIT2, TRCK, COMM and WXXX, written in slot
  // order whatever order they were filled in.
  ID3v2FrameTexts texts;
  texts[0] = "abc";
  texts[3] = "5";
  texts[6] = "hi";
  texts[11] = "http://x";
  // Sizes trace the payloads: TIT2 is 4 = encoding byte + "abc"; COMM is 7 = encoding + "eng" +
  // empty description's terminator + "hi"; WXXX is 10 = encoding + empty description's terminator
  // + 8 bytes of link.
  EXPECT_EQ(BuildID3v2Frames(texts),
            "TIT2\0\0\0\x04\0\0\0abc"
            "TRCK\0\0\0\x02\0\0\0"
            "5"
            "COMM\0\0\0\x07\0\0\0eng\0hi"
            "WXXX\0\0\0\x0A\0\0\0\0http://x"s);

  ID3v2FrameTexts wide;
  wide[0] = "\xCE\xA9x";    // Omega and x: UTF-16
  wide[1] = "Caf\xC3\xA9";  // fits Latin-1
  wide[6] = "\xCE\xA9";
  // A text outside Latin-1 is written as UTF-16 with a little-endian BOM: TIT2 is 7 = encoding +
  // BOM (2) + two 2-byte units. In COMM the empty description also gets a BOM and a 2-byte
  // terminator, giving 1 + 3 + 2 + 2 + 2 + 2 = 12.
  EXPECT_EQ(BuildID3v2Frames(wide),
            "TIT2\0\0\0\x07\0\0\x01\xFF\xFE\xA9\x03x\0"
            "TPE1\0\0\0\x05\0\0\0Caf\xE9"
            "COMM\0\0\0\x0C\0\0\x01"
            "eng\xFF\xFE\0\0\xFF\xFE\xA9\x03"s);
}

TEST(ID3v2Writer, HeaderSizeIsFourSevenBitGroups) {
  // The body is 16584 bytes, which is 1·128² + 1·128 + 72, so the syncsafe size field reads 0, 1,
  // 1, 72 (0x48); no padding is added to it.
  const auto tag = BuildID3v2Tag(std::string(16384 + 200, 'x'));
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->substr(0, 10), "ID3\x03\0\0\0\x01\x01\x48"s);
}

TEST(ID3v2Writer, RoundTripOfEveryField) {
  TempDir dir;
  // The third argument of Id3v2Tag is the header flags and the fourth the padding length, so this
  // old tag carries 300 bytes of padding, and an ID3v1 block follows the audio.
  const std::string old = Id3v2Tag(
      3,
      Text23("TRCK", "7/9") + Text23("TCOM", "Comp") + Text23("TENC", "Enc") +
          Text23("TCOP", "Copy") + Text23("TLAN", "deu") + Id3v2Frame23("WXXX", "\0d\0http://a.b"s),
      0, 300);
  const auto path = dir.write("a.mp3", old + kAudio + Id3v1Block({.title = "v1"}));
  // 20000 bytes push the new tag past 16384 bytes, so more than the lowest 7-bit groups of the
  // syncsafe size are used.
  const std::string longComment(20000, 'c');  // a body of more than 16384 bytes
  StoreChanged(path, [&](TID3v2& t) {
    t.SetTitle("Title \xE2\x82\xAC");  // the euro sign needs UTF-16
    t.SetArtist("Art\xC3\xA9");
    t.SetAlbum("Album");
    t.SetYear("2001");
    t.SetGenre("Rock");
    t.SetComment(longComment);
  });
  TID3v2 tag;
  ASSERT_TRUE(tag.LoadTag(path));
  EXPECT_EQ(tag.versionId(), 3);
  EXPECT_EQ(tag.title(), "Title \xE2\x82\xAC");
  EXPECT_EQ(tag.artist(), "Art\xC3\xA9");
  EXPECT_EQ(tag.album(), "Album");
  EXPECT_EQ(tag.year(), "2001");
  EXPECT_EQ(tag.genre(), "Rock");
  // The reader keeps 250 bytes of a frame; after the encoding byte, the "eng" language and the
  // description's terminator (5 bytes), 245 letters of the comment remain.
  EXPECT_EQ(tag.comment(), std::string(250 - 5, 'c'));  // as far as a frame is read
  EXPECT_EQ(tag.track(), 7);
  EXPECT_EQ(tag.composer(), "Comp");
  EXPECT_EQ(tag.encodedBy(), "Enc");
  EXPECT_EQ(tag.copyright(), "Copy");
  EXPECT_EQ(tag.language(), "deu");
  // TRCK, TCOM, TENC, TCOP, TLAN and WXXX were not set, so these values must come from the old
  // frames that the writer carried over.
  EXPECT_EQ(tag.link(), "http://a.b");
  const std::string stored = ReadFileBytes(path);
  // The 20000-byte comment alone makes the tag bigger than 16394 bytes, so the substring below
  // starts behind a large tag.
  EXPECT_GT(tag.tagSize(), 16384 + 10);
  // The ID3v1 tag gets the edited texts as far as Latin-1 and its fields take them.
  EXPECT_EQ(stored.substr(static_cast<std::size_t>(tag.tagSize())),
            kAudio + Id3v1Block({.title = "Title ?",
                                 .artist = "Art\xE9",
                                 .album = "Album",
                                 .year = "2001",
                                 .comment = std::string(30, 'c'),
                                 .genre = 17}));
}

// After a store, the object keeps the edited title but still reports the size of the tag it
// loaded: 10 header + 14 title frame + 20 padding = 44, not the size of the tag just written.
TEST(ID3v2Writer, StoreLeavesTheObjectAsItWas) {
  TempDir dir;
  const auto path = dir.write("a.mp3", Id3v2Tag(3, Text23("TIT2", "Old"), 0, 20) + kAudio);
  TID3v2 tag;
  ASSERT_TRUE(tag.LoadTag(path));
  tag.SetTitle("New");
  ASSERT_TRUE(tag.StoreTag(path));
  EXPECT_EQ(tag.title(), "New");
  EXPECT_EQ(tag.tagSize(), 10 + 14 + 20);  // still the size that was read
}

TEST(ID3v2Writer, FramesItDoesNotHandleAreKeptInTheirOrder) {
  TempDir dir;
  const std::string picture =
      Id3v2Frame23("APIC", "\0image/png\0\x03\0"s + std::string(5000, '\xFF'), 0x0000);
  const std::string txxx = Id3v2Frame23("TXXX", "\0key\0value"s, 0x4000);
  const std::string priv = Id3v2Frame23("PRIV", "owner\0\x01\x02"s);
  const std::string old = Id3v2Tag(3,
                                   Text23("TIT2", "Old") + picture + Text23("TPE1", "Art") + txxx +
                                       Id3v2Frame23("COMM", "\0eng\0c"s) + priv,
                                   0, 100);
  const auto path = dir.write("a.mp3", old + kAudio);
  const std::string stored = StoreChanged(path, [](TID3v2& t) { t.SetTitle("New"); });
  const std::string body = Text23("TIT2", "New") + picture + Text23("TPE1", "Art") + txxx +
                           Id3v2Frame23("COMM", "\0eng\0c"s) + priv;
  // Only the title frame's payload changes in place; every other frame keeps its position and
  // bytes, and the 100 bytes of old padding are gone.
  EXPECT_EQ(stored, Id3v2Tag(3, body) + kAudio);
}

TEST(ID3v2Writer, UnsynchronisedFramesAreKeptDecoded) {
  TempDir dir;
  const std::string picture = Id3v2Frame23("APIC", "\0\xFF\xE0\xFF"s);
  std::string unsynchronised;
  // Builds the unsynchronised form by putting a zero byte after every 0xFF, as the header flag
  // 0x80 on the next line declares.
  for (char c : picture + Text23("TIT2", "T")) {
    unsynchronised += c;
    if (c == '\xFF') unsynchronised += '\0';
  }
  const auto path = dir.write("a.mp3", Id3v2Tag(3, unsynchronised, 0x80) + kAudio);
  const std::string stored = StoreChanged(path, [](TID3v2&) {});
  // The stored tag has no unsynchronisation flag and holds the decoded frames, with no zero bytes
  // left after the 0xFF bytes.
  EXPECT_EQ(stored, Id3v2Tag(3, picture + Text23("TIT2", "T")) + kAudio);
}

TEST(ID3v2Writer, OtherVersionsAndBrokenSizesAreReplacedOrPrecededWhole) {
  TempDir dir;
  const std::string newTag = Id3v2Tag(3, Text23("TIT2", "New"));
  // A version 2.4 tag is replaced; the frames it does not cover are carried over.
  const std::string v24 =
      Id3v2Tag(4, Id3v2Frame24("TIT2", "\x03Old"s) + Id3v2Frame24("PRIV", "x"), 0, 10);
  auto path = dir.write("v24.mp3", v24 + kAudio);
  EXPECT_EQ(StoreChanged(path, [](TID3v2& t) { t.SetTitle("New"); }),
            Id3v2Tag(3, Text23("TIT2", "New") + Id3v2Frame23("PRIV", "x")) + kAudio);
  // A version 2.2 tag is replaced; its frames are carried over with their version 2.3 ids.
  const std::string v22 =
      Id3v2Tag(2, Id3v2Frame22("TT2", "\0Old"s) + Id3v2Frame22("PIC", "\0PNG\x03\0png"s));
  path = dir.write("v22.mp3", v22 + kAudio);
  EXPECT_EQ(StoreChanged(path, [](TID3v2& t) { t.SetTitle("New"); }),
            Id3v2Tag(3, Text23("TIT2", "New") + Id3v2Frame23("APIC", "\0image/png\0\x03\0png"s)) +
                kAudio);
  // A declared size past the end counts as no tag: the new tag goes in front.
  const std::string broken = "ID3\x03\0\0\0\0\x7F\x7F"s + Text23("TIT2", "Old") + kAudio;
  path = dir.write("broken.mp3", broken);
  EXPECT_EQ(StoreChanged(path, [](TID3v2& t) { t.SetTitle("New"); }), newTag + broken);
}

// A version 2.4 frame with encoding byte 3 (UTF-8) and the given bytes.
std::string Utf8Frame24(std::string_view id, std::string_view utf8) {
  return Id3v2Frame24(id, "\x03"s + std::string(utf8));
}

// Picture data that would be mangled by any text conversion.
const std::string kPictureData = "\x89PNG\r\n\x1A\n\0\xFF\0\0\xFE"s + std::string(3000, '\xD8');

struct Frame24Case {
  const char* name;
  std::string old24;   // a version 2.4 frame of the old tag
  std::string kept23;  // the version 2.3 frame of the new tag; empty when dropped
};

// Each case puts one version 2.4 frame between a title, a recording time and an artist, and checks
// what version 2.3 frame takes its place in the stored tag.
TEST(ID3v2Writer, FramesOfAVersion24TagAreConverted) {
  // UTF-8 text becomes Latin-1 when every character fits and UTF-16 with BOM otherwise; several
  // values are joined by '/'; version 2.4 flags move to their version 2.3 bits; unsynchronisation
  // and a data length indicator alone are undone; binary payloads such as picture data pass
  // unchanged.
  const std::vector<Frame24Case> cases = {
      {"picture with an ASCII description in UTF-8 becomes Latin-1",
       Id3v2Frame24("APIC", "\x03image/png\0\x03"s + "Cover\0"s + kPictureData),
       Id3v2Frame23("APIC", "\0image/png\0\x03"s + "Cover\0"s + kPictureData)},
      {"picture with a wide description in UTF-8 becomes UTF-16 with BOM",
       Id3v2Frame24("APIC", "\x03image/jpeg\0\x04"s + "Caf\xC3\xA9 \xE2\x98\x95\0"s + kPictureData),
       Id3v2Frame23("APIC", "\x01image/jpeg\0\x04\xFF\xFE"s + "C\0a\0f\0\xE9\0 \0\x15\x26\0\0"s +
                                kPictureData)},
      {"picture with a UTF-16BE description",
       Id3v2Frame24("APIC", "\x02image/png\0\x00"s + "\0C\0d\0\0"s + kPictureData),
       Id3v2Frame23("APIC", "\0image/png\0\x00"s + "Cd\0"s + kPictureData)},
      {"picture in Latin-1 as it is",
       Id3v2Frame24("APIC", "\0image/png\0\x03"s + "\xE9\0"s + kPictureData),
       Id3v2Frame23("APIC", "\0image/png\0\x03"s + "\xE9\0"s + kPictureData)},
      {"UTF-8 text frame with two values", Utf8Frame24("TOPE", "A\xC3\xA9\0B\0"s),
       Id3v2Frame23("TOPE", "\0A\xE9/B"s)},
      {"UTF-16BE text frame", Id3v2Frame24("TEXT", "\x02\x03\xA9\0x"s),
       Id3v2Frame23("TEXT", "\x01\xFF\xFE\xA9\x03x\0"s)},
      {"TXXX in Latin-1", Id3v2Frame24("TXXX", "\0key\0value"s),
       Id3v2Frame23("TXXX", "\0key\0value"s)},
      {"TXXX in UTF-16 with BOM", Id3v2Frame24("TXXX", "\x01\xFF\xFEk\0\0\0v\0"s),
       Id3v2Frame23("TXXX", "\x01\xFF\xFEk\0\0\0v\0"s)},
      {"TXXX in UTF-8: a ReplayGain value",
       Utf8Frame24("TXXX", "REPLAYGAIN_TRACK_GAIN\0-6.20 dB"s),
       Id3v2Frame23("TXXX", "\0REPLAYGAIN_TRACK_GAIN\0-6.20 dB"s)},
      {"TXXX in UTF-8 with a wide value", Utf8Frame24("TXXX", "k\0\xE6\x9D\xB1"s),
       Id3v2Frame23("TXXX", "\x01\xFF\xFEk\0\0\0\xFF\xFE\x71\x67"s)},
      {"USLT in UTF-8 keeps its language and description",
       Utf8Frame24("USLT", "deuVers\0Caf\xC3\xA9"s), Id3v2Frame23("USLT", "\0deuVers\0Caf\xE9"s)},
      {"COMM in UTF-8", Utf8Frame24("COMM", "eng\0h\xC3\xA4st"s),
       Id3v2Frame23("COMM", "\0eng\0h\xE4st"s)},
      {"a sort frame in UTF-8", Utf8Frame24("TSOP", "Beatles, The"), Text23("TSOP", "Beatles, The")},
      {"the original year", Utf8Frame24("TDOR", "1968-11-22"), Text23("TORY", "1968")},
      {"the people involved", Utf8Frame24("TIPL", "producer\0George\0"s),
       Id3v2Frame23("IPLS", "\0producer\0George\0"s)},
      {"a genre list", Utf8Frame24("TCON", "13\0" "17"s), Text23("TCON", "(13)(17)")},
      {"a genre alone as it is", Utf8Frame24("TCON", "13"), Text23("TCON", "13")},
      {"the release time is kept", Utf8Frame24("TDRL", "2001"), Text23("TDRL", "2001")},
      {"replay gain is kept", Id3v2Frame24("RVA2", "x\0\x01\0\0\0"s),
       Id3v2Frame23("RVA2", "x\0\x01\0\0\0"s)},
      {"PRIV byte for byte", Id3v2Frame24("PRIV", "owner\0\x01\x02\xFF"s),
       Id3v2Frame23("PRIV", "owner\0\x01\x02\xFF"s)},
      {"POPM byte for byte", Id3v2Frame24("POPM", "a@b\0\xC4\0\0\0\x07"s),
       Id3v2Frame23("POPM", "a@b\0\xC4\0\0\0\x07"s)},
      {"status flags move to their version 2.3 bits", Id3v2Frame24("PRIV", "o\0p"s, 0x2000),
       Id3v2Frame23("PRIV", "o\0p"s, 0x4000)},
      {"compressed: the data length becomes the decompressed size",
       Id3v2Frame24("PRIV", "\0\0\0\x05xyz"s, 0x0009), Id3v2Frame23("PRIV", "\0\0\0\x05xyz"s, 0x0080)},
      {"encrypted", Id3v2Frame24("PRIV", "xyz"s, 0x0004), Id3v2Frame23("PRIV", "xyz"s, 0x0040)},
      {"unsynchronised frame", Id3v2Frame24("PRIV", "\xFF\0\xE0"s, 0x0002),
       Id3v2Frame23("PRIV", "\xFF\xE0"s)},
      {"grouped", Id3v2Frame24("PRIV", "\x01xyz"s, 0x0040), Id3v2Frame23("PRIV", "\x01xyz"s, 0x0020)},
      {"with a data length alone", Id3v2Frame24("PRIV", "\0\0\0\x03xyz"s, 0x0001),
       Id3v2Frame23("PRIV", "xyz"s)},
      {"not a frame id is dropped", Id3v2Frame24("Ab_d", "xyz"s), ""},
  };
  // Each case gets its own folder and file, so a failure in one case cannot change what the next
  // one reads.
  for (const auto& c : cases) {
    TempDir dir;
    const std::string old =
        Id3v2Tag(4,
                 Utf8Frame24("TIT2", "Old") + c.old24 + Utf8Frame24("TDRC", "1999-05-01T20:15") +
                     Utf8Frame24("TPE1", "Art"),
                 0, 50);
    const auto path = dir.write("a.mp3", old + kAudio);
    const std::string stored = StoreChanged(path, [](TID3v2& t) { t.SetTitle("New"); });
    // The title is replaced where it stood; the date becomes the version 2.3 year, day and time.
    const std::string body = Text23("TIT2", "New") + c.kept23 + Text23("TYER", "1999") +
                             Text23("TDAT", "0105") + Text23("TIME", "2015") +
                             Text23("TPE1", "Art");
    EXPECT_EQ(stored, Id3v2Tag(3, body) + kAudio) << c.name;
  }
}

// A version 2.4 recording time is the year the reader shows; written as version 2.3 it must stay
// where a version 2.3 reader looks, not as a "TDRC" nothing reads, and show as it did: only a
// whole date is split into year and day, as a typed one is.
TEST(ID3v2Writer, ARecordingTimeStaysTheYearShown) {
  // Only a value with a whole date of ten characters is split into TYER and TDAT; shorter or
  // malformed values go into TYER whole, so the year a reader shows does not change.
  const struct {
    std::string time, frames23;
  } cases[] = {
      {"unknown", Text23("TYER", "unknown")},
      {"2021", Text23("TYER", "2021")},
      {"2021-05", Text23("TYER", "2021-05")},
      {"2021-05-0", Text23("TYER", "2021-05-0")},
      {"2021-05-01", Text23("TYER", "2021") + Text23("TDAT", "0105")},
      {"2021-05-01T20", Text23("TYER", "2021") + Text23("TDAT", "0105")},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const std::string old = Id3v2Tag(4, Utf8Frame24("TIT2", "Old") + Utf8Frame24("TDRC", c.time));
    const auto path = dir.write("a.mp3", old + kAudio);
    TID3v2 shown;
    // The load result is not checked; shown only supplies the year the reader showed before the
    // write.
    shown.LoadTag(path);
    const std::string stored = StoreChanged(path, [](TID3v2& t) { t.SetTitle("New"); });
    EXPECT_EQ(stored, Id3v2Tag(3, Text23("TIT2", "New") + c.frames23) + kAudio) << c.time;
    TID3v2 back;
    back.LoadTag(path);
    // A split date keeps only its year in TYER, so only values shorter than a whole date are
    // compared with the year that was shown.
    if (c.time.size() < 10) {
      EXPECT_EQ(back.year(), shown.year()) << c.time;
    }
  }
}

// The reader shows the last recording time of a tag; an empty one after another shows no year,
// and so it must still after a write of other texts.
TEST(ID3v2Writer, AnEmptyRecordingTimeAfterAnotherStaysTheYearShown) {
  // Both TDRC frames become TYER frames in their order, the empty one last, so the reader still
  // shows the last, empty year.
  TempDir dir;
  const std::string old = Id3v2Tag(4, Utf8Frame24("TIT2", "Old") + Utf8Frame24("TDRC", "1999") +
                                          Id3v2Frame24("TDRC", ""));
  const auto path = dir.write("a.mp3", old + kAudio);
  const std::string stored = StoreChanged(path, [](TID3v2& t) { t.SetTitle("New"); });
  EXPECT_EQ(stored, Id3v2Tag(3, Text23("TIT2", "New") + Text23("TYER", "1999") +
                                    Id3v2Frame23("TYER", "")) +
                        kAudio);
  TID3v2 back;
  back.LoadTag(path);
  EXPECT_EQ(back.year(), "");
}

TEST(ID3v2Writer, Version24TagBecomesAValidVersion23Tag) {
  TempDir dir;
  // Puts a zero byte after each 0xFF, the same step as in UnsynchronisedFramesAreKeptDecoded.
  auto unsynchronise = [](std::string_view bytes) {
    std::string out;
    for (char c : bytes) {
      out += c;
      if (c == '\xFF') out += '\0';
    }
    return out;
  };
  // The whole tag is unsynchronised: frame sizes count the unsynchronised payloads.
  const std::string body =
      Id3v2Frame24("TIT2", "\x03Old"s) + Id3v2Frame24("PRIV", unsynchronise("o\0\xFF\xE0"s)) +
      Id3v2Frame24("APIC", unsynchronise("\x03image/png\0\x03\xE2\x98\x95\0"s + kPictureData));
  // Header flag 0x80 marks the whole tag as unsynchronised, and 30 bytes of padding follow the
  // frames.
  const auto path = dir.write("a.mp3", Id3v2Tag(4, body, 0x80, 30) + kAudio);
  const std::string stored = StoreChanged(path, [](TID3v2& t) {
    t.SetTitle("Ti\xE2\x82\xAC");
    t.SetComment("Note");
  });
  TID3v2 tag;
  ASSERT_TRUE(tag.LoadTag(path));
  EXPECT_EQ(tag.versionId(), 3);
  EXPECT_EQ(tag.title(), "Ti\xE2\x82\xAC");
  EXPECT_EQ(tag.comment(), "Note");
  ASSERT_EQ(stored.substr(static_cast<std::size_t>(tag.tagSize())), kAudio);
  // Every frame header of the new tag is a version 2.3 one, and they end at the tag's end.
  std::vector<std::string> ids;
  // Frame headers start right after the 10-byte tag header; the loop stops once fewer than 10
  // bytes remain before the tag's end.
  std::size_t pos = 10;
  while (pos + 10 <= static_cast<std::size_t>(tag.tagSize())) {
    // Version 2.3 frame sizes are plain 8-bit bytes, not syncsafe, so a size read the version 2.4
    // way would end the walk off a frame boundary.
    std::size_t size = 0;  // plain 32-bit big-endian
    for (std::size_t i = 4; i < 8; ++i)
      size = size << 8 | static_cast<unsigned char>(stored[pos + i]);
    ids.push_back(stored.substr(pos, 4));
    EXPECT_EQ(stored.substr(pos + 8, 2), "\0\0"s);
    pos += 10 + size;
  }
  // Ending exactly at tagSize shows that the frames fill the tag with no padding and that no size
  // overran it.
  EXPECT_EQ(pos, static_cast<std::size_t>(tag.tagSize()));
  // The new comment is placed right after the title, ahead of the frames the writer does not
  // handle, which keep their order.
  EXPECT_EQ(ids, (std::vector<std::string>{"TIT2", "COMM", "PRIV", "APIC"}));
  EXPECT_NE(stored.find(Id3v2Frame23("PRIV", "o\0\xFF\xE0"s)), std::string::npos);
  // The version 2.4 UTF-8 description (one character, U+2615) becomes UTF-16 with BOM and encoding
  // byte 1, and the picture data is not touched.
  EXPECT_NE(
      stored.find(Id3v2Frame23("APIC", "\x01image/png\0\x03\xFF\xFE\x15\x26\0\0"s + kPictureData)),
      std::string::npos);
}

// The reader keeps the first 250 bytes of a frame: a longer text left as it was is kept whole,
// frame and all, while a changed one is written from its new text.
TEST(ID3v2Writer, ALongTextLeftAsItWasKeepsItsEnd) {
  struct Case {
    const char* name;
    std::string oldTag;
    void (*change)(TID3v2&);
    std::string keptFrame;     // found in the new tag, byte for byte; empty: none
    std::string droppedFrame;  // no longer there
  };
  // Each of these frames has a payload longer than the 250 bytes the reader keeps: 600 letters,
  // 400 UTF-16 bytes, 300 ASCII bytes and 400 bytes of two-byte UTF-8 letters.
  const std::string comment = Id3v2Frame23("COMM", "\0eng\0"s + std::string(600, 'L'));
  const std::string utf16Artist =
      Id3v2Frame23("TPE1", "\x01\xFF\xFE"s + Utf16Le(std::string(200, 'a')));
  const std::string artist24 = Id3v2Frame24("TPE1", "\x03"s + std::string(300, 'b'));
  std::string accents;
  for (int i = 0; i < 200; ++i) accents += "\xC3\xA9";
  const std::string artistE24 = Id3v2Frame24("TPE1", "\x03"s + accents);
  // The 300 ASCII bytes fit Latin-1, so the whole frame is expected as a version 2.3 frame with
  // encoding byte 0.
  const std::string artist24As23 = Id3v2Frame23("TPE1", "\0"s + std::string(300, 'b'));
  const std::vector<Case> cases = {
      {"a long comment, another text changed", Id3v2Tag(3, Text23("TIT2", "Old") + comment),
       [](TID3v2& t) { t.SetTitle("New"); }, comment, ""},
      {"a long UTF-16 artist", Id3v2Tag(3, utf16Artist + Text23("TIT2", "Old")),
       [](TID3v2& t) { t.SetComment("c"); }, utf16Artist, ""},
      {"a long comment changed", Id3v2Tag(3, Text23("TIT2", "Old") + comment),
       [](TID3v2& t) { t.SetComment("short"); }, "", comment},
      {"a long artist of a 2.4 tag", Id3v2Tag(4, artist24 + Id3v2Frame24("TIT2", "\x03Old"s)),
       [](TID3v2& t) { t.SetTitle("New"); }, artist24As23, artist24},
      // Converted whole, though the reader took only the start of it.
      {"a long UTF-8 artist of a 2.4 tag",
       Id3v2Tag(4, artistE24 + Id3v2Frame24("TIT2", "\x03Old"s)),
       [](TID3v2& t) { t.SetTitle("New"); }, Id3v2Frame23("TPE1", "\0"s + std::string(200, '\xE9')),
       artistE24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const auto path = dir.write("a.mp3", c.oldTag + kAudio);
    TID3v2 before;
    ASSERT_TRUE(before.LoadTag(path));
    const std::string stored = StoreChanged(path, c.change);
    TID3v2 after;
    ASSERT_TRUE(after.LoadTag(path));
    const std::string tag = stored.substr(0, static_cast<std::size_t>(after.tagSize()));
    EXPECT_TRUE(c.keptFrame.empty() || tag.find(c.keptFrame) != std::string::npos);
    EXPECT_TRUE(c.droppedFrame.empty() || tag.find(c.droppedFrame) == std::string::npos);
    EXPECT_EQ(stored.substr(tag.size()), kAudio);
    // Never twice the same frame, and each text reads as the change left it.
    for (const char* id : {"TIT2", "TPE1", "COMM"}) {
      std::size_t count = 0;
      // Counts each id by searching the tag bytes, stepping 4 past each hit; the payloads here
      // never contain these ids, so each hit is a frame header.
      for (std::size_t at = tag.find(id); at != std::string::npos; at = tag.find(id, at + 4))
        ++count;
      EXPECT_LE(count, 1u) << id;
    }
    // A copy of the loaded object with the same change applied gives the texts that the stored
    // file must show.
    TID3v2 expected = before;
    c.change(expected);
    EXPECT_EQ(after.title(), expected.title());
    // Checked as a prefix: converted to one-byte Latin-1, the 200 accented letters fit within the
    // reader's 250 bytes, whereas before held only the part that fit of the 400 UTF-8 bytes.
    EXPECT_TRUE(after.artist().starts_with(expected.artist())) << after.artist();
    EXPECT_EQ(after.comment(), expected.comment());
  }
}

TEST(ID3v2Writer, PermissionsOfTheOriginalAreKept) {
  TempDir dir;
  const auto path = dir.write("a.mp3", kAudio);
  // Mode 0640 differs from the usual defaults for a newly created file, so keeping it shows that
  // the writer copies the mode.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  StoreChanged(path, [](TID3v2& t) { t.SetTitle("T"); });
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // The 07777 mask keeps the permission bits along with the setuid, setgid and sticky bits and
  // drops the file type bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// One way a store can fail: the faults to inject into the file system, the result WriteTag must
// report, and whether the file is deleted after it has been loaded.
struct FailureCase {
  const char* name;
  void (*inject)(FaultyFileSystem&);
  TagWriteResult result;
  bool removeFile = false;
};

// Each failure leaves the file and its folder as they were, and says what failed.
TEST(ID3v2Writer, AnyFailureLeavesTheFileAsItWas) {
  const std::vector<FailureCase> cases = {
      {"missing file", [](FaultyFileSystem&) {}, TagWriteResult::FileMissing, true},
      {"cannot open", [](FaultyFileSystem& fs) { fs.failOpenRead = true; },
       TagWriteResult::FileUnreadable},
      {"cannot read", [](FaultyFileSystem& fs) { fs.failRead = true; },
       TagWriteResult::FileUnreadable},
      {"cannot create", [](FaultyFileSystem& fs) { fs.failCreate = true; },
       TagWriteResult::FolderNotWritable},
      {"write fails midway",
       [](FaultyFileSystem& fs) {
         fs.failWriteAfterBytes = true;
         // The new tag is 10 + 14 + 310 = 334 bytes, under the 400-byte limit, while the whole new
         // file is 334 + 404 = 738 bytes, so the write stops inside the audio.
         fs.writeLimit = 400;  // the new tag goes through, the audio does not
       },
       TagWriteResult::NotWritten},
      {"disk full",
       [](FaultyFileSystem& fs) {
         fs.failWriteAfterBytes = true;
         fs.writeLimit = 400;
         // The same short write as the case before is reported as DiskFull when the free space
         // also reads 400 bytes.
         fs.freeSpaceOverride = 400;
       },
       TagWriteResult::DiskFull},
      {"flush fails", [](FaultyFileSystem& fs) { fs.failFlush = true; },
       TagWriteResult::NotWritten},
      {"close fails", [](FaultyFileSystem& fs) { fs.failClose = true; },
       TagWriteResult::NotWritten},
      {"rename fails", [](FaultyFileSystem& fs) { fs.failRename = true; },
       TagWriteResult::NotReplaced},
  };
  const std::string original =
      Id3v2Tag(3, Text23("TIT2", "Old") + Id3v2Frame23("APIC", std::string(300, 'p')), 0, 40) +
      kAudio;
  for (const auto& c : cases) {
    TempDir dir;
    const auto path = dir.write("a.mp3", original);
    const auto other = dir.write(kOtherFile, kOtherBytes);
    FaultyFileSystem fs;
    // The object writes through the faulty file system, so the faults injected below affect its
    // store.
    TID3v2 tag(fs);
    ASSERT_TRUE(tag.LoadTag(path));
    tag.SetTitle("New");
    // The file is removed after loading, so the object holds texts but the write finds no file.
    if (c.removeFile) std::filesystem::remove(path);
    c.inject(fs);
    // WriteTag reports which step failed; StoreTag on the same object with the same faults must
    // then return false.
    EXPECT_EQ(tag.WriteTag(path), c.result) << c.name;
    EXPECT_FALSE(tag.StoreTag(path)) << c.name;
    EXPECT_EQ(ReadFileBytes(path), c.removeFile ? "" : original) << c.name;
    EXPECT_EQ(ReadFileBytes(other), kOtherBytes) << c.name;
    const std::vector<std::string> left = c.removeFile
                                              ? std::vector<std::string>{kOtherFile}
                                              : std::vector<std::string>{"a.mp3", kOtherFile};
    EXPECT_EQ(SortedFolderNames(dir.path()), left) << c.name;
    // A failed write keeps the edited title in the object, so a caller can try again.
    EXPECT_EQ(tag.title(), "New") << c.name;
  }
}

TEST(ID3v2Writer, PeerFileKeepsItsAudioAndID3v1Tag) {
  SKIP_WITHOUT_PEER_DATA();
  TempDir dir;
  // An external file with padding, audio and an ID3v1 tag at its end.
  const std::string original = ReadFileBytes(PeerDataDir() + "/97-unknown-23-update.mp3");
  const auto path = dir.write("a.mp3", original);
  TID3v2 before;
  ASSERT_TRUE(before.LoadTag(path));
  const std::string stored = StoreChanged(path, [](TID3v2& t) { t.SetTitle("New"); });
  TID3v2 after;
  ASSERT_TRUE(after.LoadTag(path));
  EXPECT_EQ(after.title(), "New");
  EXPECT_EQ(after.artist(), before.artist());
  // The old padding is gone; the audio follows unchanged, then the ID3v1 tag with the new title.
  const std::string tail = stored.substr(static_cast<std::size_t>(after.tagSize()));
  const std::string oldTail = original.substr(static_cast<std::size_t>(before.tagSize()));
  // Equal lengths mean only the old padding and tag bytes changed in size; the audio and the
  // 128-byte ID3v1 block are the same length.
  ASSERT_EQ(tail.size(), oldTail.size());
  EXPECT_EQ(tail.substr(0, tail.size() - 128), oldTail.substr(0, oldTail.size() - 128));
  // The first 33 bytes of the ID3v1 block are "TAG" and the 30-byte title field, now holding "New"
  // padded with zero bytes; the remaining 95 bytes must be unchanged.
  EXPECT_EQ(tail.substr(tail.size() - 128, 33), "TAGNew"s + std::string(27, '\0'));
  EXPECT_EQ(tail.substr(tail.size() - 95), oldTail.substr(oldTail.size() - 95));
}

TEST(ID3v2Writer, PeerFileWithUtf16TextsStoresTheSameTexts) {
  SKIP_WITHOUT_PEER_DATA();
  TempDir dir;
  const auto path = dir.write("a.mp3", ReadFileBytes(PeerDataDir() + "/vbri.mp3"));
  TID3v2 before;
  ASSERT_TRUE(before.LoadTag(path));
  // Nothing is changed, so every shown text must survive a store of UTF-16 frames unchanged.
  const std::string stored = StoreChanged(path, [](TID3v2&) {});
  TID3v2 after;
  ASSERT_TRUE(after.LoadTag(path));
  EXPECT_EQ(after.title(), before.title());
  EXPECT_EQ(after.artist(), before.artist());
  EXPECT_EQ(after.comment(), before.comment());
  EXPECT_EQ(after.genre(), "Dance");
  EXPECT_EQ(after.track(), 1);
  // TOPE, the one frame of the twelve's kind it does not handle, is kept as it was.
  EXPECT_NE(stored.find("TOPE\0\0\0\x01\0\0\x01"s), std::string::npos);
}

// The frames at the start of a file as the writer reads them (version 2.3 ids and layouts).
ID3v2FrameList FramesOf(const std::string& path) {
  ID3v2FrameList frames;
  // Reads with the platform's file system, not through TID3v2; if the file cannot be opened, the
  // list stays empty.
  auto file = platform::localFileSystem().openRead(path);
  if (file) {
    // 64u << 20 is 67108864 bytes, the largest tag size this read accepts.
    EXPECT_EQ(ReadTagFrames23(*file, FindLeadingTags(*file), 64u << 20, frames),
              TagWriteResult::Written);
  }
  return frames;
}

// The ids of the frames a tag holds as it stands, in the version 2.3 names of their counterparts.
std::vector<std::string> OwnFrameIds(const std::string& path) {
  std::vector<std::string> ids;
  const std::string bytes = ReadFileBytes(path);
  // Files without an ID3 header at offset 0 give no ids.
  if (bytes.size() < 10 || bytes.compare(0, 3, "ID3") != 0) return ids;
  const int major = bytes[3];
  // Version 2.2 frame headers are 6 bytes (3-byte id, 3-byte size); later versions use 10 bytes
  // (4-byte id, 4-byte size, 2 flag bytes).
  const std::size_t headerSize = major == 2 ? 6 : 10;
  std::size_t end = 10;
  // The tag size is four 7-bit groups shifted by 21, 14, 7 and 0; for example 0, 0, 1, 72 gives
  // 128 + 72 = 200, so the frames end at offset 210.
  for (std::size_t i = 6; i < 10; ++i) end += static_cast<std::size_t>(bytes[i] & 0x7F) << (7 * (9 - i));
  for (std::size_t pos = 10; pos + headerSize <= std::min(end, bytes.size());) {
    // A byte outside 'A' to 'Z' where an id should start ends the walk; padding with zero bytes
    // stops it this way.
    if (bytes[pos] < 'A' || bytes[pos] > 'Z') break;
    std::string id = bytes.substr(pos, headerSize == 6 ? 3 : 4);
    std::size_t size = 0;
    for (std::size_t i = headerSize == 6 ? 3 : 4; i < (headerSize == 6 ? 6 : 8); ++i) {
      const auto b = static_cast<unsigned char>(bytes[pos + i]);
      // Only version 2.4 frame sizes are syncsafe 7-bit groups; versions 2.2 and 2.3 use whole
      // bytes.
      size = major == 4 ? (size << 7 | (b & 0x7F)) : (size << 8 | b);
    }
    if (major == 2) id = std::string(FrameId22As23(id));
    // These version 2.4 ids are renamed the way the writer converts them, so the ids can be looked
    // up in the version 2.3 frames read back.
    if (id == "TDRC") id = "TYER";
    if (id == "TDOR") id = "TORY";
    if (id == "TIPL") id = "IPLS";
    ids.push_back(id);
    pos += headerSize + size;
  }
  return ids;
}

// Real files of other programs: a comment written into each, every other frame comes back as
// it was read, under its version 2.3 id, and the audio after the tags is untouched.
TEST(ID3v2Writer, EveryPeerFileKeepsEveryFrameItHad) {
  SKIP_WITHOUT_PEER_DATA();
  for (const auto& entry : std::filesystem::directory_iterator(PeerDataDir())) {
    const std::string name = entry.path().filename().string();
    // Skips text files in the peer folder and files too short to hold a tag header.
    if (name.ends_with(".md") || entry.file_size() < 10) continue;
    SCOPED_TRACE(name);
    TempDir dir;
    const auto path = dir.write("a.mp3", ReadFileBytes(entry.path().string()));
    TID3v2 before;
    ASSERT_TRUE(before.LoadTag(path));
    const ID3v2FrameList framesBefore = FramesOf(path);
    const std::vector<std::string> ownIds = OwnFrameIds(path);
    // The comment frame the reader shows is the one the write replaces, so its index is skipped in
    // the comparison below.
    const int shownComment = ShownCommentIndex(framesBefore);
    StoreChanged(path, [](TID3v2& t) { t.SetComment("written by a test"); });
    const ID3v2FrameList framesAfter = FramesOf(path);
    for (std::size_t i = 0; i < framesBefore.size(); ++i) {
      if (static_cast<int>(i) == shownComment) continue;
      // Every other frame must reappear with the same id and content, wherever it now stands.
      EXPECT_NE(std::find(framesAfter.begin(), framesAfter.end(), framesBefore[i]),
                framesAfter.end())
          << framesBefore[i].id;
    }
    // Also checks by id alone, so a frame that FramesOf did not return as an exact match must
    // still be present under its version 2.3 id.
    for (const std::string& id : ownIds) {
      EXPECT_TRUE(std::any_of(framesAfter.begin(), framesAfter.end(),
                              [&](const ID3v2Frame& f) { return f.id == id; }))
          << id;
    }
    TID3v2 after;
    ASSERT_TRUE(after.LoadTag(path));
    // The new comment is read back, and the texts not edited still read as they did before the
    // write.
    EXPECT_EQ(after.comment(), "written by a test");
    EXPECT_EQ(after.title(), before.title());
    EXPECT_EQ(after.artist(), before.artist());
    EXPECT_EQ(after.genre(), before.genre());
    EXPECT_EQ(after.track(), before.track());
  }
}

// Tags as other programs write them: the field changed, and the whole file afterwards.
TEST(ID3v2Writer, TagsOfOtherProgramsKeepWhatWasNotEdited) {
  struct Case {
    const char* name;
    std::string before;  // the file
    void (*change)(TID3v2&);
    std::string after;
  };
  // Comment frames with descriptions ("iTunNORM", "iTunPGAP") are separate from the one with an
  // empty description, which is the one SetComment edits.
  const std::string norm = Id3v2Frame23("COMM", "\0engiTunNORM\0 0000 1111"s);
  const std::string gap = Id3v2Frame23("COMM", "\0engiTunPGAP\0" "0"s);
  const std::string picture = Id3v2Frame23("APIC", "\0image/png\0\x03\0\x89PNG"s);
  const std::string v1 = Id3v1Block({.title = "Old", .artist = "Art", .genre = 17});
  // Each case gives the whole file before and after; the change shows where the writer inserts new
  // frames and which old ones it leaves untouched.
  const std::vector<Case> cases = {
      {"a track total stays when the comment changes",
       Id3v2Tag(3, Text23("TRCK", "5/12") + Text23("TPOS", "1/2")) + kAudio,
       [](TID3v2& t) { t.SetComment("c"); },
       Id3v2Tag(3, Text23("TRCK", "5/12") + Id3v2Frame23("COMM", "\0eng\0c"s) +
                       Text23("TPOS", "1/2")) + kAudio},
      {"genre references stay when the title changes",
       Id3v2Tag(3, Text23("TIT2", "Old") + Text23("TCON", "(17)(6)")) + kAudio,
       [](TID3v2& t) { t.SetTitle("New"); },
       Id3v2Tag(3, Text23("TIT2", "New") + Text23("TCON", "(17)(6)")) + kAudio},
      {"an unchanged genre shown by its name is not written again",
       Id3v2Tag(3, Text23("TCON", "(13)")) + kAudio, [](TID3v2& t) { t.SetGenre("Pop"); },
       Id3v2Tag(3, Text23("TCON", "(13)")) + kAudio},
      {"the music manager's comments stay beside the edited one",
       Id3v2Tag(3, norm + Id3v2Frame23("COMM", "\0eng\0old"s) + gap) + kAudio,
       [](TID3v2& t) { t.SetComment("new"); },
       Id3v2Tag(3, norm + Id3v2Frame23("COMM", "\0eng\0new"s) + gap) + kAudio},
      {"two tags in a row become one, the first tag's frames first",
       Id3v2Tag(3, Text23("TIT2", "First") + Text23("TPE1", "A")) +
           Id3v2Tag(3, Text23("TIT2", "Second") + Text23("TALB", "Album") + picture) + kAudio,
       [](TID3v2& t) { t.SetYear("2001"); },
       Id3v2Tag(3, Text23("TIT2", "First") + Text23("TPE1", "A") + Text23("TALB", "Album") +
                       Text23("TYER", "2001") + picture) + kAudio},
      {"an ID3v1 tag gets the change", Id3v2Tag(3, Text23("TIT2", "Old")) + kAudio + v1,
       [](TID3v2& t) {
         // An empty title removes TIT2 and blanks the ID3v1 title; a genre missing from the ID3v1
         // list gives ID3v1 genre 255 while TCON keeps the name.
         t.SetTitle("");
         t.SetGenre("Synthwave");
       },
       Id3v2Tag(3, Text23("TCON", "Synthwave")) + kAudio +
           Id3v1Block({.artist = "Art", .genre = 255})},
      {"a file without an ID3v1 tag gets none", kAudio, [](TID3v2& t) { t.SetTitle("T"); },
       Id3v2Tag(3, Text23("TIT2", "T")) + kAudio},
      {"a version 2.2 tag keeps its picture and texts",
       Id3v2Tag(2, Id3v2Frame22("TT2", "\0Old"s) + Id3v2Frame22("TP2", "\0Band"s) +
                       Id3v2Frame22("PIC", "\0JPG\x03\0jpeg"s) + Id3v2Frame22("ULT", "\0eng\0la"s)) +
           kAudio,
       [](TID3v2& t) { t.SetArtist("A"); },
       Id3v2Tag(3, Text23("TIT2", "Old") + Text23("TPE1", "A") + Text23("TPE2", "Band") +
                       Id3v2Frame23("APIC", "\0image/jpeg\0\x03\0jpeg"s) +
                       Id3v2Frame23("USLT", "\0eng\0la"s)) +
           kAudio},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const auto path = dir.write("a.mp3", c.before);
    EXPECT_EQ(StoreChanged(path, c.change), c.after);
  }
}

// Texts read from a file without findable audio are written back, never emptied.
TEST(ID3v2Writer, AFileWithoutAudioKeepsItsTexts) {
  TempDir dir;
  const std::string tag = Id3v2Tag(3, Text23("TIT2", "T") + Text23("TPE1", "A") + Text23("TALB", "B"));
  // Runs once with nothing after the tag and once with 70000 zero bytes, both without audio that
  // can be found.
  for (const std::string& rest : {std::string(), std::string(70000, '\0')}) {
    const auto path = dir.write("a.mp3", tag + rest);
    TID3v2 loaded;
    ASSERT_TRUE(loaded.LoadTag(path));
    EXPECT_EQ(loaded.artist(), "A");
    // Setting one text must not clear the texts that were only loaded.
    StoreChanged(path, [](TID3v2& t) { t.SetComment("c"); });
    TID3v2 after;
    ASSERT_TRUE(after.LoadTag(path));
    EXPECT_EQ(after.title(), "T");
    EXPECT_EQ(after.artist(), "A");
    EXPECT_EQ(after.album(), "B");
    EXPECT_EQ(after.comment(), "c");
  }
}

// Frames broken at the tag's end: what the reader shows of them is what a write keeps.
TEST(ID3v2Writer, FramesBrokenAtTheTagsEndKeepWhatTheReaderShows) {
  struct Case {
    const char* name;
    std::string body;
    std::string encodedBy;  // as shown before and after a title is written
  };
  // A frame whose size runs past the tag's end: the tag holds "Enc" of it.
  const std::string cut = "TENC"s + BigEndian32(5000) + "\0\0\0Enc"s;
  // A header that does not fit before the tag's end is no frame: only its first bytes are there.
  const std::string header = Text23("TENC", "Enc") + "TENC"s;
  const Case cases[] = {{"a frame cut off", cut, "Enc"}, {"a header cut off", header, "Enc"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const auto path = dir.write("a.mp3", Id3v2Tag(3, c.body) + kAudio);
    TID3v2 before;
    ASSERT_TRUE(before.LoadTag(path));
    EXPECT_EQ(before.encodedBy(), c.encodedBy);
    StoreChanged(path, [](TID3v2& t) { t.SetTitle("T"); });
    TID3v2 after;
    ASSERT_TRUE(after.LoadTag(path));
    EXPECT_EQ(after.encodedBy(), c.encodedBy);
    EXPECT_EQ(after.title(), "T");
    // Whatever the broken frame held, the audio after the tag must come through whole.
    EXPECT_TRUE(ReadFileBytes(path).ends_with(kAudio));
  }
}

}  // namespace
