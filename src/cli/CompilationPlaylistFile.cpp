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

CompilationTrack ReadTrack(TMPEGaudio& analyser, const PlaylistEntry& entry, std::int64_t size) {
  recMP3Info info;
  ReadTrackInfo(analyser, entry.path, info);
  return CompilationTrack{
      .source = entry.path,
      .name = entry.name.empty() ? ComposeTrackName(info, entry.path) : entry.name,
      .size = size,
      .durationMs = DurationMs(info.duration)};
}

}  // namespace

std::optional<CompilationPlaylist> ReadCompilationPlaylist(const std::string& path, bool details,
                                                           std::ostream& err,
                                                           platform::FileSystem& fs) {
  if (!CheckFileArgument(path, err, fs)) return std::nullopt;
  PlaylistReadResult read = ReadPlaylistFile(path, fs);
  if (read.error) {
    err << "songloom-cli: " << *read.error << "\n";
    return std::nullopt;
  }
  CompilationPlaylist playlist;
  playlist.name = PlaylistName::OfFile(path);
  playlist.missing = read.missing;
  playlist.missingFiles = std::move(read.missingFiles);  // a script's user wants to know which
  playlist.empty = read.entries.empty() && read.missing == 0;
  TMPEGaudio analyser(fs);
  for (const PlaylistEntry& entry : read.entries) {
    const std::int64_t size = std::max<std::int64_t>(fs.fileSize(entry.path), 0);
    playlist.totalSize += size;
    if (details) playlist.tracks.push_back(ReadTrack(analyser, entry, size));
    playlist.sources.push_back(entry.path);
  }
  return playlist;
}
