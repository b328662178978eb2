#include "cli/CompileCommand.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "cli/ConsoleDialogs.h"
#include "cli/FileArgument.h"
#include "compile/CompilationMaker.h"
#include "compile/DurationMs.h"
#include "metadata/MPEGaudio.h"
#include "metadata/TrackInfo.h"
#include "tracks/PlaylistFile.h"

namespace {

constexpr int kFailureStatus = 1;

// Sets the option an argument names; false when it names none.
bool TakeOption(const std::string& arg, CompileArguments& arguments) {
  CompilationOptions& options = arguments.options;
  if (arg == "--allow-unplayable")
    arguments.copyUnplayable = true;
  else if (arg == "--verify")
    options.verify = true;
  else if (arg == "--m3u")
    options.m3u = true;
  else if (arg == "--tracklist")
    options.tracklist = true;
  else if (arg == "--retag")
    options.retag = true;
  else
    return false;
  return true;
}

// The entry as the playlist and track list beside the copies show it: the name the playlist
// gives it, else the one its tags give.
CompilationTrack TrackOfEntry(const plTrack& entry, TMPEGaudio& analyser) {
  recMP3Info info;
  ReadTrackInfo(analyser, entry.FilePath, info);
  std::string name =
      entry.TrackName.empty() ? ComposeTrackName(info, entry.FilePath) : entry.TrackName;
  return {entry.FilePath, std::move(name), info.size, DurationMs(info.duration)};
}

// The playlist file's entries as the compilation sees them, with their names and times when
// withTracks (each file is read for them); nullopt after telling err why the file cannot be used.
std::optional<CompilationPlaylist> ReadCompilationPlaylist(const std::string& path, bool withTracks,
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
  playlist.name = path;
  playlist.missing = read.missing;
  playlist.missingFiles = std::move(read.missingFiles);  // a script's user wants to know which
  playlist.empty = items.empty() && read.missing == 0;
  TMPEGaudio analyser(fs);
  for (const std::string& item : items) {
    const plTrack entry = SplitItem(item);
    playlist.totalSize += std::max<std::int64_t>(fs.fileSize(entry.FilePath), 0);
    playlist.sources.push_back(entry.FilePath);
    if (withTracks) playlist.tracks.push_back(TrackOfEntry(entry, analyser));
  }
  return playlist;
}

}  // namespace

std::optional<CompileArguments> ParseCompileArguments(const std::vector<std::string>& args) {
  CompileArguments arguments;
  std::vector<std::string> paths;
  for (const std::string& arg : args)
    if (!TakeOption(arg, arguments)) paths.push_back(arg);
  if (paths.size() != 2) return std::nullopt;
  arguments.playlist = std::move(paths[0]);
  arguments.destination = std::move(paths[1]);
  return arguments;
}

int RunCompileCommand(const CompileArguments& arguments, std::ostream& out, std::ostream& err,
                      platform::FileSystem& fs) {
  if (arguments.destination.empty()) {
    err << "songloom-cli: no destination folder\n";
    return kFailureStatus;
  }
  // Only the playlist and the track list show names and times.
  const CompilationOptions& options = arguments.options;
  const bool withTracks = EffectiveM3u(options) || EffectiveTracklist(options);
  const std::optional<CompilationPlaylist> entries =
      ReadCompilationPlaylist(arguments.playlist, withTracks, err, fs);
  if (!entries) return kFailureStatus;
  ConsoleDialogs dialogs(arguments.destination, err);
  CompilationMaker maker(dialogs, fs);
  maker.setCopyUnplayable(arguments.copyUnplayable);
  const CompilationResult result = maker.Make(*entries, options);
  if (result.outcome == CompilationOutcome::UnplayableFiles)
    err << "songloom-cli: nothing copied; give --allow-unplayable to copy them all the same\n";
  if (result.outcome != CompilationOutcome::Created) return kFailureStatus;
  out << result.folder << "\n";
  return 0;
}
