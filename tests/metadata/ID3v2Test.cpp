/*
 * Checks TID3v2, which reads an ID3v2 tag at the start of a file into trimmed UTF-8 texts, along
 * with its setters and StoreTag. Tags are built byte by byte with the TagBuilder helpers. They are
 * loaded either from a temporary file or from a CountingFile that records every read, so a test
 * can bound the reads the loader makes. The cases run from header decoding (sizes, versions,
 * flags) through the frame loop, extended headers and unsynchronisation, to random corrupt input,
 * read failures and peer files with known expected values.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "metadata/ID3v2.h"
#include "metadata/ID3v2Format.h"
#include "metadata/TextCodec.h"
#include "support/FaultyFileSystem.h"
#include "support/TagBuilder.h"
#include "support/TempDir.h"
#include "support/TestData.h"

namespace {

using namespace std::string_literals;

const std::string kAudio(200, '\x55');

std::string Text23(std::string_view id, std::string_view text) {
  // Builds a version 2.3 frame around the text payload that Id3v2TextPayload gives.
  return Id3v2Frame23(id, Id3v2TextPayload(text));
}

// Loads a tag from bytes written to a fresh file.
struct Loaded {
  // dir is declared before tag, so it outlives tag: members are destroyed in reverse order.
  TempDir dir;
  TID3v2 tag;
  bool result = false;
  explicit Loaded(const std::string& bytes) { result = tag.LoadTag(dir.write("a.mp3", bytes)); }
};

TEST(ID3v2, ReadsTheTwelveFramesOfAVersion23Tag) {
  const std::string body =
      Text23("TIT2", "Title") + Text23("TPE1", "Artist") + Text23("TALB", "Album") +
      Text23("TRCK", "5/12") + Text23("TYER", "1999") + Text23("TCON", "(17)Rock") +
      Id3v2Frame23("COMM", "\0engdesc\0Comment"s) + Text23("TCOM", "Composer") +
      Text23("TENC", "Encoder") + Text23("TCOP", "(c) Me") + Text23("TLAN", "eng") +
      Id3v2Frame23("WXXX", "\0\0http://x.y"s);
  // Flags 0 and 50 bytes of padding, which the tag size must include: 10 header bytes plus the
  // body plus 50.
  Loaded loaded(Id3v2Tag(3, body, 0, 50) + kAudio);
  const TID3v2& tag = loaded.tag;
  ASSERT_TRUE(loaded.result);
  EXPECT_TRUE(tag.exists());
  EXPECT_EQ(tag.versionId(), 3);
  EXPECT_EQ(tag.tagSize(), static_cast<std::int64_t>(10 + body.size() + 50));
  EXPECT_EQ(tag.title(), "Title");
  EXPECT_EQ(tag.artist(), "Artist");
  EXPECT_EQ(tag.album(), "Album");
  EXPECT_EQ(tag.track(), 5);
  EXPECT_EQ(tag.year(), "1999");
  EXPECT_EQ(tag.genre(), "Rock");
  EXPECT_EQ(tag.comment(), "Comment");
  EXPECT_EQ(tag.composer(), "Composer");
  EXPECT_EQ(tag.encodedBy(), "Encoder");
  EXPECT_EQ(tag.copyright(), "(c) Me");
  EXPECT_EQ(tag.language(), "eng");
  EXPECT_EQ(tag.link(), "http://x.y");
}

struct HeaderCase {
  const char* name;
  std::string bytes;
  bool result;
  bool exists;
  int version;
  std::int64_t tagSize;
  std::string title;
};

TEST(ID3v2, HeaderDecidesWhatIsRead) {
  const std::string title = Text23("TIT2", "T");  // 12 bytes
  // A file without ID3 loads as true with no tag, while nine bytes cannot hold a header and fail.
  // Sizes are four 7-bit groups, but a byte with its top bit set is taken whole: 01 80 gives 128 +
  // 128 = 256, plus the 10-byte header, 266. A declared 16383 bytes past the file's end still
  // marks the tag as existing, with size 0 and no frames read. An unknown version, or version 2.2
  // with its compression flag, keeps the size but reads no frames; 18 is 10 plus a six-byte 2.2
  // frame header and two payload bytes.
  const std::vector<HeaderCase> cases = {
      {"no tag", "xyz" + std::string(300, '\0'), true, false, 0, 0, ""},
      {"nine bytes", "ID3\3\0\0\0\0\0"s, false, false, 0, 0, ""},
      {"empty tag", Id3v2Tag(3, "") + kAudio, true, true, 3, 10, ""},
      {"size bits 7 taken whole", "ID3\3\0\0\0\0\x01\x80"s + title + std::string(244, '\0'), true,
       true, 3, 266, "T"},
      {"declared size past the end", "ID3\3\0\0\0\0\x7F\x7F"s + title + kAudio, true, true, 3, 0,
       ""},
      {"tag as large as the file", Id3v2Tag(3, title), true, true, 3, 22, "T"},
      {"unknown version", Id3v2Tag(5, title) + kAudio, true, true, 5, 22, ""},
      {"version 2.2 compression", Id3v2Tag(2, Id3v2Frame22("TT2", "\0T"s), 0x40) + kAudio, true,
       true, 2, 18, ""},
  };
  for (const auto& c : cases) {
    Loaded loaded(c.bytes);
    EXPECT_EQ(loaded.result, c.result) << c.name;
    EXPECT_EQ(loaded.tag.exists(), c.exists) << c.name;
    EXPECT_EQ(loaded.tag.versionId(), c.version) << c.name;
    EXPECT_EQ(loaded.tag.tagSize(), c.tagSize) << c.name;
    EXPECT_EQ(loaded.tag.title(), c.title) << c.name;
  }
}

struct FramesCase {
  const char* name;
  std::string tag;
  std::string title;
  std::string artist;
};

TEST(ID3v2, FrameLoop) {
  const std::string artist = Text23("TPE1", "Artist");
  const std::string long600 = std::string(300, 'x') + std::string(300, 'y');
  // A title frame seen later overrides an earlier one, but a compressed (0x0080) or encrypted
  // (0x0040) frame yields nothing and leaves the earlier value. Of a 600-byte payload 250 bytes
  // are kept, which leaves 249 letters after the encoding byte, and the frame after it is still
  // found. A zero byte or a lower-case letter where an id should start ends the loop.
  const std::vector<FramesCase> cases = {
      {"the last of two frames wins",
       Id3v2Tag(3, Text23("TIT2", "First") + artist + Text23("TIT2", "Second")), "Second",
       "Artist"},
      {"a 600-byte frame keeps 250 bytes and the next is found",
       Id3v2Tag(3, Text23("TIT2", long600) + artist), std::string(249, 'x'), "Artist"},
      {"padding ends the frames", Id3v2Tag(3, Text23("TIT2", "T") + std::string(4, '\0') + artist),
       "T", ""},
      {"a lower-case id ends the frames", Id3v2Tag(3, Text23("TIT2", "T") + "tPE1" + artist), "T",
       ""},
      {"unknown frames are skipped",
       Id3v2Tag(3, Id3v2Frame23("APIC", std::string(5000, '\xFF')) + Text23("TIT2", "T") + artist),
       "T", "Artist"},
      {"a frame past the tag's end is cut there",
       Id3v2Tag(3, artist + "TIT2" + BigEndian32(100) + "\0\0\0Ti"s) + "\xFF\xFB audio"s, "Ti",
       "Artist"},
      {"compressed and encrypted frames yield nothing",
       Id3v2Tag(3, Text23("TIT2", "Plain") + Id3v2Frame23("TIT2", "\0Packed"s, 0x0080) +
                       Id3v2Frame23("TPE1", "\0Secret"s, 0x0040)),
       "Plain", ""},
      {"a grouped frame loses its group byte",
       Id3v2Tag(3, Id3v2Frame23("TIT2", "\x07\0Grouped"s, 0x0020)), "Grouped", ""},
      {"the status flags change nothing", Id3v2Tag(3, Id3v2Frame23("TIT2", "\0Kept"s, 0xE000)),
       "Kept", ""},
      {"a frame of size 0", Id3v2Tag(3, Id3v2Frame23("TIT2", "") + artist), "", "Artist"},
  };
  // A frame whose size runs past the tag is cut at the tag's end, so the audio bytes never reach
  // its text. With the grouping flag 0x0020 the first payload byte is the group and is dropped,
  // and the status flags in the high byte are ignored.
  for (const auto& c : cases) {
    Loaded loaded(c.tag + kAudio);
    EXPECT_EQ(loaded.tag.title(), c.title) << c.name;
    EXPECT_EQ(loaded.tag.artist(), c.artist) << c.name;
  }
}

TEST(ID3v2, ExtendedHeadersAreSkippedWhenWellFormed) {
  const std::string frames = Text23("TIT2", "Title");
  const std::string frames24 = Id3v2Frame24("TIT2", "\x03Title"s);
  // A 2.3 extended header's size leaves out its own four bytes (6, or 10 with a CRC). A 2.4 one's
  // syncsafe size includes them: 4 + 1 flag-count byte + 1 flag byte + 1 length byte + 5 CRC bytes
  // = 12. A set flag with the frames straight after it still reads them, but a 2.4 size past the
  // tag yields no title.
  const std::vector<FramesCase> cases = {
      {"2.3 of size 6", Id3v2Tag(3, BigEndian32(6) + std::string(6, '\0') + frames, 0x40), "Title",
       ""},
      {"2.3 with CRC", Id3v2Tag(3, BigEndian32(10) + std::string(10, '\x01') + frames, 0x40),
       "Title", ""},
      {"2.3 flag without header", Id3v2Tag(3, frames, 0x40), "Title", ""},
      {"2.4 with CRC",
       Id3v2Tag(4, Syncsafe(12) + "\x01\x20\x05" + std::string("abcde") + frames24, 0x40), "Title",
       ""},
      {"2.4 flag without header", Id3v2Tag(4, frames24, 0x40), "Title", ""},
      {"2.4 size past the tag", Id3v2Tag(4, Syncsafe(90) + "\x01\0"s + frames24, 0x40), "", ""},
  };
  for (const auto& c : cases) {
    Loaded loaded(c.tag + kAudio);
    EXPECT_EQ(loaded.tag.title(), c.title) << c.name;
  }
}

TEST(ID3v2, Version22And24FramesAreRead) {
  {
    Loaded loaded(Id3v2Tag(2, Id3v2Frame22("TT2", "\0Title"s) + Id3v2Frame22("TP1", "\0Artist"s) +
                                  Id3v2Frame22("TRK", Id3v2TextPayload("3/9")) +
                                  Id3v2Frame22("COM", "\0eng\0Note"s) +
                                  Id3v2Frame22("WXX", "\0\0http://a"s) +
                                  Id3v2Frame22("TYE", Id3v2TextPayload("2001"))) +
                  kAudio);
    EXPECT_EQ(loaded.tag.versionId(), 2);
    EXPECT_EQ(loaded.tag.title(), "Title");
    EXPECT_EQ(loaded.tag.artist(), "Artist");
    EXPECT_EQ(loaded.tag.track(), 3);
    EXPECT_EQ(loaded.tag.comment(), "Note");
    EXPECT_EQ(loaded.tag.link(), "http://a");
    EXPECT_EQ(loaded.tag.year(), "2001");
  }
  {
    // 200 bytes plus the encoding byte is 201, stored as the syncsafe groups 1 and 73 rather than
    // as plain 201.
    const std::string longTitle(200, 't');  // a size above 127 shows the 7-bit groups
    Loaded loaded(Id3v2Tag(4, Id3v2Frame24("TIT2", "\x03"s + longTitle) +
                                  Id3v2Frame24("TDRC", Id3v2TextPayload("2004-05-06", 3)) +
                                  Id3v2Frame24("TPE1", Id3v2TextPayload("Artist", 3))) +
                  kAudio);
    EXPECT_EQ(loaded.tag.versionId(), 4);
    EXPECT_EQ(loaded.tag.title(), longTitle);
    EXPECT_EQ(loaded.tag.year(), "2004-05-06");  // the whole recording time
    EXPECT_EQ(loaded.tag.artist(), "Artist");
  }
}

// The bytes with a zero inserted after every 0xFF, as an unsynchronised tag holds them.
std::string Unsynchronise(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    out += c;
    if (c == '\xFF') out += '\0';
  }
  return out;
}

TEST(ID3v2, UnsynchronisedTagsAreDecodedBeforeTheFramesAreRead) {
  const std::string title = Id3v2TextPayload("\xFF\xFE" + Utf16Le("a\xFFz"), 1);  // an 0xFF byte
  const std::string body = Id3v2Frame23("TIT2", title) + Text23("TPE1", "\xFF\xE0");
  // Header flag 0x80 marks the whole tag unsynchronised. The frame sizes were computed before
  // Unsynchronise, so the loader must remove the inserted zeros before it splits the frames.
  Loaded loaded(Id3v2Tag(3, Unsynchronise(body), 0x80) + kAudio);
  EXPECT_EQ(loaded.tag.title(), "a\xC3\xBFz");
  // The Latin-1 bytes FF and E0 become the two-byte UTF-8 forms of the same characters.
  EXPECT_EQ(loaded.tag.artist(), "\xC3\xBF\xC3\xA0");

  // Version 2.4 marks unsynchronisation per frame, with the sizes as stored.
  const std::string stored = Unsynchronise("\0\xFF\xFF!"s);
  // Flag 0x0002 marks this frame unsynchronised, and its size counts the six stored bytes; 0x0001
  // puts a four-byte syncsafe data length before TPE1's text.
  Loaded v24(Id3v2Tag(4, Id3v2Frame24("TIT2", stored, 0x0002) +
                             Id3v2Frame24("TPE1", Syncsafe(7) + "\0Artist"s, 0x0001)) +
             kAudio);
  EXPECT_EQ(v24.tag.title(), "\xC3\xBF\xC3\xBF!");
  EXPECT_EQ(v24.tag.artist(), "Artist");  // after the data length indicator
}

// A file in memory that counts what is read of it.
class CountingFile : public platform::ReadFile {
 public:
  explicit CountingFile(std::string bytes) : bytes_(std::move(bytes)) {}
  std::int64_t size() const override { return static_cast<std::int64_t>(bytes_.size()); }
  // Copies at most n bytes from offset, fewer near the end and none past it, and counts each call
  // and each byte returned.
  std::int64_t readAt(std::int64_t offset, void* buffer, std::size_t n) override {
    ++reads;
    // A negative offset is refused with -1, and buffer is left untouched.
    if (offset < 0) return -1;
    const auto start = std::min(bytes_.size(), static_cast<std::size_t>(offset));
    const std::size_t count = std::min(n, bytes_.size() - start);
    std::memcpy(buffer, bytes_.data() + start, count);
    bytesRead += static_cast<std::int64_t>(count);
    return static_cast<std::int64_t>(count);
  }
  int reads = 0;
  std::int64_t bytesRead = 0;

 private:
  std::string bytes_;
};

TEST(ID3v2, LargePayloadsAreSkippedNotRead) {
  const std::string picture = Id3v2Frame23("APIC", std::string(100000, '\xFF'));
  // 1000 bytes of padding follow the frames; the 100000-byte APIC and the 8000-byte PRIV must be
  // stepped over by their sizes.
  CountingFile file(Id3v2Tag(3,
                             Text23("TIT2", "T") + picture + Text23("TPE1", "A") +
                                 Id3v2Frame23("PRIV", std::string(8000, 'p')) + Text23("TALB", "B"),
                             0, 1000) +
                    kAudio);
  TID3v2 tag;
  ASSERT_TRUE(tag.LoadTag(file));
  EXPECT_EQ(tag.title(), "T");
  EXPECT_EQ(tag.artist(), "A");
  EXPECT_EQ(tag.album(), "B");
  // The window at the start, one at each frame after a large one, and one at the audio to see
  // whether a second tag follows.
  EXPECT_LE(file.reads, 4);
  EXPECT_LE(file.bytesRead, 4 * 4096);
}

// Random frames of the twelve with random flags, payloads and a few bytes
// overwritten anywhere (sizes and ids included): never a crash, always UTF-8.
TEST(ID3v2, HostileBytesGiveValidTextsAndStoreSafely) {
  // A fixed seed makes every round reproducible when a failure names its round.
  std::mt19937 random(20240601);
  const auto byte = [&random] { return static_cast<char>(random() & 0xFF); };
  for (int round = 0; round < 400; ++round) {
    std::string body;
    // Zero to five frames, each with a payload under 600 random bytes and random 16-bit flags.
    for (int frames = static_cast<int>(random() % 6); frames > 0; --frames) {
      std::string payload(random() % 600, '\0');
      for (char& c : payload) c = byte();
      const auto id = ID3v2FrameIds[random() % ID3v2FrameIds.size()];
      body += Id3v2Frame23(id, payload, static_cast<std::uint16_t>(random()));
    }
    for (int i = 0; i < 4 && !body.empty(); ++i) body[random() % body.size()] = byte();
    // Major versions 2 to 4 and any header flags, so random bodies are read under each layout.
    const auto major = static_cast<std::uint8_t>(2 + random() % 3);
    const std::string bytes = Id3v2Tag(major, body, static_cast<std::uint8_t>(random())) + kAudio;
    CountingFile file(bytes);
    TID3v2 tag;
    ASSERT_TRUE(tag.LoadTag(file));
    for (const std::string* text :
         {&tag.title(), &tag.artist(), &tag.album(), &tag.year(), &tag.genre(), &tag.comment(),
          &tag.composer(), &tag.encodedBy(), &tag.copyright(), &tag.language(), &tag.link()}) {
      // A text equal to its sanitised form counts as valid UTF-8.
      EXPECT_EQ(SanitizeUtf8(*text), *text) << round;
    }
    // Every 40th round, ten in all, the bytes also go to a real file and are stored back, and the
    // audio must survive at the file's end.
    if (round % 40 == 0) {
      TempDir dir;
      const auto path = dir.write("a.mp3", bytes);
      ASSERT_TRUE(tag.LoadTag(path));
      ASSERT_TRUE(tag.StoreTag(path)) << round;
      EXPECT_TRUE(ReadFileBytes(path).ends_with(kAudio)) << round;
    }
  }
}

TEST(ID3v2, ReadErrorsGiveFalseAndAClearedObject) {
  TempDir dir;
  const auto path = dir.write("a.mp3", Id3v2Tag(3, Text23("TIT2", "T")) + kAudio);
  FaultyFileSystem fs;
  TID3v2 tag(fs);
  ASSERT_TRUE(tag.LoadTag(path));
  EXPECT_EQ(tag.title(), "T");
  // A failing read makes LoadTag return false and clears what the earlier load filled in, exists
  // included.
  fs.failRead = true;
  EXPECT_FALSE(tag.LoadTag(path));
  EXPECT_FALSE(tag.exists());
  EXPECT_EQ(tag.title(), "");
  fs.failRead = false;
  // A failure to open also gives false.
  fs.failOpenRead = true;
  EXPECT_FALSE(tag.LoadTag(path));
}

TEST(ID3v2, TrimTextAndSetters) {
  // Whitespace, control bytes below 0x20 and zeros are trimmed from both ends while inner spaces
  // stay; the second case shows the bytes of a UTF-8 character kept.
  EXPECT_EQ(TrimText(" \t\x01 a b \0\x1F"s), "a b");
  EXPECT_EQ(TrimText("\xC3\xA4 "), "\xC3\xA4");
  EXPECT_EQ(TrimText("  "), "");
  TID3v2 tag;
  // Each setter trims like TrimText, including a leading zero and a trailing CR LF.
  tag.SetTitle("  Title\n");
  tag.SetArtist("\0Artist"s);
  tag.SetAlbum(" Album ");
  tag.SetYear("1999 ");
  tag.SetGenre(" Rock");
  tag.SetComment("Note\r\n");
  EXPECT_EQ(tag.title(), "Title");
  EXPECT_EQ(tag.artist(), "Artist");
  EXPECT_EQ(tag.album(), "Album");
  EXPECT_EQ(tag.year(), "1999");
  EXPECT_EQ(tag.genre(), "Rock");
  EXPECT_EQ(tag.comment(), "Note");
  // Clear empties the texts and resets the version to 0.
  tag.Clear();
  EXPECT_EQ(tag.title(), "");
  EXPECT_EQ(tag.versionId(), 0);
}

// Runs of repeated letters, as the long texts of the peer files are made of.
std::string Runs(std::initializer_list<std::pair<char, int>> runs) {
  // Appends each letter the given number of times, in order.
  std::string out;
  for (const auto& [c, n] : runs) out.append(static_cast<std::size_t>(n), c);
  return out;
}

struct PeerCase {
  const char* file;
  int version;
  std::int64_t tagSize;
  std::string title, artist, album;
  int track;
  std::string year, genre, comment;
};

TEST(ID3v2, PeerFiles) {
  SKIP_WITHOUT_PEER_DATA();
  // The shared start of one peer file's long title and artist, written as letter runs.
  const std::string longPrefix =
      Runs({{'a', 23}, {' ', 1}, {'v', 17}, {'e', 6}, {'r', 16}, {'y', 13}}) +
      Runs({{' ', 1}, {'l', 1}, {'o', 30}, {'n', 6}, {'g', 13}, {' ', 1}});
  // no-tags.mp3 still loads as true, with version 0, size 0 and empty texts.
  const std::vector<PeerCase> cases = {
      // The comment without a description, not the music manager's track number after it.
      {"id3v22-test.mp3", 2, 2225, "cosmic american", "Anais Mitchell", "Hymns for the Exiled", 3,
       "2004", "", "Waterbug Records, www.anaismitchell.com"},
      {"too-short.mp3", 2, 2147, "Track 10", "Hieroglyph", "Hieroglyph", 10, "", "", "10"},
      // Two TPE1 frames: the second wins.
      {"silence-44-s.mp3", 3, 1314, "Silence", "jzig", "Quod Libet Test Data", 2, "2004", "Silence",
       ""},
      {"97-unknown-23-update.mp3", 3, 1314,
       longPrefix + Runs({{'t', 16}, {'i', 14}, {'t', 10}, {'l', 15}, {'e', 19}}),
       longPrefix + "artist name", "", 0, "", "", ""},
      {"bad-TYER-frame.mp3", 3, 1167,
       "This track has an invalid TYER frame, that used to be able to break Mutagen", "", "", 0,
       "\xC3\xBE\xC3\xBF", "", ""},
      {"vbri.mp3", 3, 1007, "I Can Walk On Water I Can Fly", "Basshunter",
       "I Can Walk On Water I Can Fly", 1, "2007", "Dance", "Ripped by THSLIVE"},
      {"bad-xing.mp3", 3, 1582, "09-28-2001", "Ito Kazunori", "Patlabor CD Box Deluxe Disc 3", 12,
       "1992", "Anime", "Furukawa Toshio, Tominaga Miina, Ikemizu Michihiro, Gouri Daisuke"},
      {"id3v23_unsynch.id3", 3, 186, "My babe just cares for me", "Nina Simone", "100% Jazz", 3, "",
       "", ""},
      {"bad-POPM-frame.mp3", 4, 1562, "Emit and exude", "she", "emit and exude", 4, "2004", "Other",
       "h\xC3\xA4st"},
      // The extended-header flag is set but no extended header follows.
      {"issue_21.id3", 4, 256, "Punk To Funk", "FatBoy Slim", "Better Living Through Chemistr", 9,
       "1996", "Bigbeat", ""},
      {"id3v24_extended_header.id3", 4, 194, "One Second of Silence", "Snild Dolkow",
       "Mutagen Bug Reports", 1, "2023", "Relaxation..? :)", "This is a comment!"},
      {"id3v1v2-combined.mp3", 4, 2225, "cosmic american", "Anais Mitchell", "", 3, "2004", "",
       "Waterbug Records, www.anaismitchell.com"},
      {"apev2-lyricsv2.mp3", 4, 1280, "A song", "Auth", "", 0, "", "House", ""},
      {"no-tags.mp3", 0, 0, "", "", "", 0, "", "", ""},
  };
  for (const auto& c : cases) {
    TID3v2 tag;
    ASSERT_TRUE(tag.LoadTag(PeerDataDir() + "/" + c.file)) << c.file;
    // exists is expected exactly when a version is listed.
    EXPECT_EQ(tag.exists(), c.version != 0) << c.file;
    EXPECT_EQ(tag.versionId(), c.version) << c.file;
    EXPECT_EQ(tag.tagSize(), c.tagSize) << c.file;
    EXPECT_EQ(tag.title(), c.title) << c.file;
    EXPECT_EQ(tag.artist(), c.artist) << c.file;
    EXPECT_EQ(tag.album(), c.album) << c.file;
    EXPECT_EQ(tag.track(), c.track) << c.file;
    EXPECT_EQ(tag.year(), c.year) << c.file;
    EXPECT_EQ(tag.genre(), c.genre) << c.file;
    EXPECT_EQ(tag.comment(), c.comment) << c.file;
  }
}

TEST(ID3v2, PeerFileFramesBesideTheSix) {
  SKIP_WITHOUT_PEER_DATA();
  TID3v2 tag;
  ASSERT_TRUE(tag.LoadTag(PeerDataDir() + "/bad-POPM-frame.mp3"));
  EXPECT_EQ(tag.composer(), "pjat lain");
  EXPECT_EQ(tag.encodedBy(), "");
  EXPECT_EQ(tag.link(), "");
  // Loading a second file into the same object gives that file's values.
  ASSERT_TRUE(tag.LoadTag(PeerDataDir() + "/id3v22-test.mp3"));
  EXPECT_EQ(tag.encodedBy(), "iTunes v4.6");
}

}  // namespace
