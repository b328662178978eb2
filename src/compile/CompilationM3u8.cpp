/*
 * Builds the M3U8 playlist a compilation folder carries: its file name from the folder's own name,
 * and its text as a header followed by two lines for each copy.
 */
#include "compile/CompilationM3u8.h"

#include "compile/DeviceNames.h"
#include "platform/PathParts.h"
#include "tracks/PlaylistFile.h"

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr char kExtension[] = ".m3u8";
constexpr long long kMsPerSecond = 1000;
// What players take for a duration they do not know.
constexpr long long kUnknownSeconds = -1;

long long WholeSeconds(std::int64_t durationMs) {
  // Zero or negative durations become -1; others are cut to whole seconds: 215,900 ms is 215.
  return durationMs > 0 ? durationMs / kMsPerSecond : kUnknownSeconds;
}

}  // namespace

std::string CompilationM3u8Name(const std::string& folder, const TargetProfile& profile) {
  std::string path = folder;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return DeviceSafeName("", FileNamePart(path) + kExtension, profile);
}

std::string CompilationM3u8Text(const std::vector<CompilationCopy>& copies) {
  std::string text = std::string("#EXTM3U") + kLineEnd;
  for (const CompilationCopy& copy : copies) text += CompilationM3u8Entry(copy);
  return text;
}

std::string CompilationM3u8Entry(const CompilationCopy& copy) {
  return "#EXTINF:" + std::to_string(WholeSeconds(copy.track.durationMs)) + "," +
         M3UOneLine(copy.track.name) + kLineEnd +
         M3UOneLine(M3URelativeTrackLine(copy.relativePath)) + kLineEnd;
}
