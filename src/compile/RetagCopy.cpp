#include "compile/RetagCopy.h"

#include <cstdio>

#include "metadata/ID3v2Format.h"
#include "metadata/ID3v2Writer.h"

namespace {

// The tag writer writes version 2.3: its frame ids name the slots of the edits.
constexpr std::uint8_t kWrittenVersion = 3;

std::size_t SlotOfFrame(std::string_view id) {
  return static_cast<std::size_t>(id3v2::SlotOf(id, kWrittenVersion));
}

// The write, then the source's times again: the new file has the time of the write, and a copy
// keeps its source's, as every copy does.
TagWriteResult WriteCopyTag(platform::FileSystem& fs, const std::string& path,
                            const ID3v2FrameEdits& edits, const UserTextEdits& userTexts,
                            const std::string& source) {
  const TagWriteResult result = ReplaceID3v2Tag(fs, path, edits, userTexts);
  if (result == TagWriteResult::Written) fs.copyTimes(source, path);
  return result;
}

std::string Formatted(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

TagWriteResult RetagCopy(platform::FileSystem& fs, const std::string& path, int position, int total,
                         const std::string& album, const std::string& source) {
  ID3v2FrameEdits edits;
  edits[SlotOfFrame("TALB")] = album;
  edits[SlotOfFrame("TRCK")] = std::to_string(position) + "/" + std::to_string(total);
  return WriteCopyTag(fs, path, edits, {}, source);
}

TagWriteResult TagReplayGain(platform::FileSystem& fs, const std::string& path,
                             const ReplayGainValues& values, const std::string& source) {
  const UserTextEdits texts = {{"REPLAYGAIN_TRACK_GAIN", Formatted("%.2f dB", values.gainDb)},
                               {"REPLAYGAIN_TRACK_PEAK", Formatted("%.6f", values.peak)}};
  return WriteCopyTag(fs, path, {}, texts, source);
}
