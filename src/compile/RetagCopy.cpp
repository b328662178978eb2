#include "compile/RetagCopy.h"

#include "metadata/ID3v2.h"
#include "metadata/ID3v2Format.h"
#include "metadata/ID3v2Writer.h"

namespace {

// The tag writer writes version 2.3: its frame ids name the slots of the texts.
constexpr std::uint8_t kWrittenVersion = 3;

std::size_t SlotOfFrame(std::string_view id) {
  return static_cast<std::size_t>(id3v2::SlotOf(id, kWrittenVersion));
}

}  // namespace

TagWriteResult RetagCopy(platform::FileSystem& fs, const std::string& path, int position, int total,
                         const std::string& album) {
  TID3v2 tag(fs);
  tag.LoadTag(path);  // a copy without a tag, or an unreadable one, starts from empty texts
  ID3v2FrameTexts texts = tag.WrittenTexts();
  texts[SlotOfFrame("TALB")] = album;
  texts[SlotOfFrame("TRCK")] = std::to_string(position) + "/" + std::to_string(total);
  return ReplaceID3v2Tag(fs, path, texts);
}
