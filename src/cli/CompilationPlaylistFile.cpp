#include "cli/CompilationPlaylistFile.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "cli/FileArgument.h"
#include "compile/DurationMs.h"
#include "metadata/MPEGaudio.h"
#include "metadata/TrackInfo.h"
#include "tracks/PlaylistFile.h"

namespace {

CompilationTrack ReadTrack(TMPEGaudio& analyser, const plTrack& entry, std::int64_t size) {
  recMP3Info info;
  ReadTrackInfo(analyser, entry.FilePath, info);
  return CompilationTrack{
      .source = entry.FilePath,
      .name = entry.TrackName.empty() ? ComposeTrackName(info, entry.FilePath) : entry.TrackName,
      .size = size,
      .durationMs = DurationMs(info.duration)};
}

}  // namespace

std::optional<CompilationPlaylist> ReadCompilationPlaylist(const std::string& path, bool details,
                                                           std::ostream& err,
                                                           platform::FileSystem& fs) {
  if (!CheckFileArgument(path, err, fs)) return std::nullopt;
  std::vector<std::string> items;
  PlaylistReadResult read = ReadPlaylistFile(path, items, fs);
  if (read.error) {
    err << "songloom-cli: " << *read.error << "\n";
    return std::nullopt;
  }
  CompilationPlaylist playlist;
  playlist.name = PlaylistName::OfFile(path);
  playlist.missing = read.missing;
  playlist.missingFiles = std::move(read.missingFiles);  // a script's user wants to know which
  playlist.empty = items.empty() && read.missing == 0;
  TMPEGaudio analyser(fs);
  for (const std::string& item : items) {
    plTrack entry = SplitItem(item);
    const std::int64_t size = std::max<std::int64_t>(fs.fileSize(entry.FilePath), 0);
    playlist.totalSize += size;
    if (details) playlist.tracks.push_back(ReadTrack(analyser, entry, size));
    playlist.sources.push_back(std::move(entry.FilePath));
  }
  return playlist;
}
