#include "compile/RetagCopy.h"

#include "metadata/ID3v2Format.h"
#include "metadata/ID3v2Writer.h"

namespace {

// The tag writer writes version 2.3: its frame ids name the slots of the edits.
constexpr std::uint8_t kWrittenVersion = 3;

std::size_t SlotOfFrame(std::string_view id) {
  return static_cast<std::size_t>(id3v2::SlotOf(id, kWrittenVersion));
}

}  // namespace

TagWriteResult RetagCopy(platform::FileSystem& fs, const std::string& path, int position, int total,
                         const std::string& album, const std::string& source) {
  ID3v2FrameEdits edits;
  edits[SlotOfFrame("TALB")] = album;
  edits[SlotOfFrame("TRCK")] = std::to_string(position) + "/" + std::to_string(total);
  const TagWriteResult result = ReplaceID3v2Tag(fs, path, edits);
  // The new file has the time of the write: the copy keeps its source's, as every copy does.
  if (result == TagWriteResult::Written) fs.copyTimes(source, path);
  return result;
}
