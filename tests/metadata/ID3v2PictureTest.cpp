/*
 * Checks reading the format and size of cover images from their bytes, and writing a cover into
 * the ID3v2 tag of a file kept in an in-memory file system. PngBytes and JpegBytes build the least
 * data ShapeOfImage needs. The CoverWrite fixture stores a version 2.3 tag ahead of fixed audio
 * bytes, applies edits through ReplaceID3v2Tag, and reads the result back both as frames and as
 * raw tag bytes. The cover tests settle which picture a new cover replaces or follows, what
 * description it gets, and which picture a removal takes.
 */
#include <gtest/gtest.h>

#include <string>

#include "metadata/ID3v2.h"
#include "metadata/ID3v2Picture.h"
#include "metadata/ID3v2TagFrames.h"
#include "metadata/ID3v2Writer.h"
#include "metadata/ImageBytes.h"
#include "platform/MemoryFileSystem.h"
#include "support/TagBuilder.h"

namespace {

using namespace std::string_literals;

const std::string kPath = "/m/a.mp3";
const std::string kAudio = "\xFF\xFB\x90\x64" + std::string(400, '\x11');

// A PNG of width × height as far as its header goes.
std::string PngBytes(std::uint32_t width, std::uint32_t height) {
  // The signature, then an IHDR chunk of length 13 whose first fields are width and height,
  // big-endian.
  return "\x89PNG\r\n\x1A\n"s + BigEndian32(13) + "IHDR" + BigEndian32(width) +
         BigEndian32(height) + "\x08\x02\0\0\0"s + "rest";
}

// A JPEG whose size is in a start-of-frame segment after an application segment.
std::string JpegBytes(std::uint16_t width, std::uint16_t height) {
  const auto two = [](std::uint16_t v) { return std::string{char(v >> 8), char(v & 0xFF)}; };
  // An APP0 segment of length 16 comes before the SOF0 segment, so the reader must step over a
  // segment to find the size; SOF0 stores height before width.
  return "\xFF\xD8\xFF\xE0"s + two(16) + "JFIF" + std::string(10, '\0') + "\xFF\xC0"s + two(17) +
         "\x08"s + two(height) + two(width) + "\x03" + std::string(9, '\x01') + "\xFF\xDA";
}

std::string Apic(std::uint8_t type, std::string_view description, std::string_view data) {
  // APIC payload: encoding 0, the MIME type ended by a zero, the picture type byte, the
  // description ended by a zero, then the image bytes.
  return Id3v2Frame23("APIC", "\0image/jpeg\0"s + char(type) + std::string(description) + '\0' +
                                  std::string(data));
}

TEST(ImageBytes, TheBytesTellTheFormatAndSize) {
  // Only PNG and JPEG are recognised, and only from their bytes. A cut header still gives the
  // format, with size 0: the JPEG cut at 26 bytes stops inside the height field, which starts at
  // byte 25.
  const struct {
    std::string name, bytes;
    ImageFormat format;
    int width, height;
  } cases[] = {
      {"png", PngBytes(600, 400), ImageFormat::Png, 600, 400},
      {"png header alone", PngBytes(1, 1).substr(0, 8), ImageFormat::Png, 0, 0},
      {"jpeg", JpegBytes(200, 300), ImageFormat::Jpeg, 200, 300},
      {"jpeg without a frame header", "\xFF\xD8\xFF\xDA"s, ImageFormat::Jpeg, 0, 0},
      {"jpeg cut off", JpegBytes(200, 300).substr(0, 26), ImageFormat::Jpeg, 0, 0},
      {"gif", "GIF89a....", ImageFormat::None, 0, 0},
      {"a name is not enough", "cover.jpg", ImageFormat::None, 0, 0},
      {"empty", "", ImageFormat::None, 0, 0},
  };
  for (const auto& c : cases) {
    const ImageShape shape = ShapeOfImage(c.bytes);
    EXPECT_EQ(shape.format, c.format) << c.name;
    EXPECT_EQ(shape.width, c.width) << c.name;
    EXPECT_EQ(shape.height, c.height) << c.name;
  }
  EXPECT_EQ(MimeTypeOf(ImageFormat::Png), "image/png");
}

class CoverWrite : public testing::Test {
 protected:
  // Writes a version 3 tag around body ahead of kAudio, replacing any earlier file at kPath.
  void Store(const std::string& body) { fs.addFile(kPath, Id3v2Tag(3, body) + kAudio); }

  ID3v2FrameList Frames() {
    ID3v2FrameList frames;
    // A read that does not succeed marks the calling test failed.
    EXPECT_EQ(ReadFileTagFrames23(fs, kPath, frames), TagWriteResult::Written);
    return frames;
  }

  void Write(const ID3v2TagEdits& edits) {
    ASSERT_EQ(ReplaceID3v2Tag(fs, kPath, edits), TagWriteResult::Written);
  }

  void SetCover(const std::string& data) {
    // The type and description given here are not what gets stored: the tests expect the
    // front-cover type and a description chosen from the pictures already in the tag.
    Write({.cover = CoverEdit{ID3v2Picture{"image/png", 0, "ignored", data}}});
  }

  std::string Body() {
    // The loaded tag size marks where the tag ends. The bytes after the 10-byte header up to that
    // point are returned, once the audio after the tag is checked to be unchanged.
    TID3v2 tag(fs);
    tag.LoadTag(kPath);
    const std::string& bytes = *fs.content(kPath);
    EXPECT_EQ(bytes.substr(bytes.size() - kAudio.size()), kAudio);
    return bytes.substr(10, static_cast<std::size_t>(tag.tagSize()) - 10);
  }

  platform::MemoryFileSystem fs;
};

TEST_F(CoverWrite, ANewCoverTakesTheFrontCoversPlaceAndEveryOtherFrameStays) {
  const std::string back = Apic(4, "back", "BACK");
  // Picture type 3 is the front cover and 4 the back cover.
  Store(Id3v2Frame23("TIT2", "\0Old"s) + Apic(3, "front", "OLD") + back + Id3v2Frame23("PRIV", "o\0x"s));
  SetCover(PngBytes(2, 2));
  const ID3v2FrameList frames = Frames();
  ASSERT_EQ(frames.size(), 4u);
  const auto cover = PictureOfFrame(frames[1]);
  ASSERT_TRUE(cover);
  // The new picture takes the old front cover's position and description.
  EXPECT_EQ(*cover, (ID3v2Picture{"image/png", 3, "front", PngBytes(2, 2)}));
  EXPECT_EQ(Body(), Id3v2Frame23("TIT2", "\0Old"s) + FrameBytes23(frames[1]) + back +
                        Id3v2Frame23("PRIV", "o\0x"s));

  // Kept byte for byte through a write of other texts.
  const std::string before = Body();
  ID3v2TagEdits title;
  title.texts[0] = "New";
  Write(title);
  // Only the TIT2 frame differs; every byte after it, the cover included, stays as the earlier
  // write left it.
  EXPECT_EQ(Body(), Id3v2Frame23("TIT2", "\0New"s) + before.substr(Id3v2Frame23("TIT2", "\0Old"s).size()));

  // Removed, the front cover goes and the back stays.
  Write({.cover = CoverEdit{}});
  EXPECT_EQ(Body(), Id3v2Frame23("TIT2", "\0New"s) + back + Id3v2Frame23("PRIV", "o\0x"s));
}

TEST_F(CoverWrite, WithoutAFrontCoverANewOneGoesLastWithADescriptionOfItsOwn) {
  // Neither picture has type 3.
  Store(Apic(0, "", "OTHER") + Apic(0, "Cover", "OTHER2"));
  EXPECT_EQ(CoverIndex(Frames()), 0);  // the first picture shows while there is no front cover
  SetCover(JpegBytes(5, 5));
  const ID3v2FrameList frames = Frames();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(CoverIndex(frames), 2);
  // The description Cover is already used, so the new picture gets Cover 2.
  EXPECT_EQ(PictureOfFrame(frames[2])->description, "Cover 2");
  EXPECT_EQ(PictureOfFrame(frames[2])->type, kFrontCoverType);

  // With no tag, one is created, and the cover gets an empty description.
  fs.addFile(kPath, kAudio);  // no tag at all
  SetCover(JpegBytes(5, 5));
  EXPECT_EQ(PictureOfFrame(Frames().at(0))->description, "");
}

TEST_F(CoverWrite, RemovingTakesThePictureShownAndNothingWithoutOne) {
  Store(Apic(0, "a", "A") + Apic(3, "b", "B") + Apic(3, "c", "C"));
  // The picture shown is the first front cover, b; the later front cover c and the other picture
  // stay.
  Write({.cover = CoverEdit{}});
  EXPECT_EQ(Body(), Apic(0, "a", "A") + Apic(3, "c", "C"));

  Store(Id3v2Frame23("TIT2", "\0T"s));
  // Without any picture, the removal leaves the tag as it was.
  Write({.cover = CoverEdit{}});
  EXPECT_EQ(Body(), Id3v2Frame23("TIT2", "\0T"s));
}

}  // namespace
