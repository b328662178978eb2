/*
 * Turns a playlist file into the CompilationPlaylist that the commands work on. The path is
 * checked first and the entries are read. Rows are then built in a TrackTables that an MPEG audio
 * analyser reads through. The tracks are derived from those tables, with the skipped entries
 * carried along for TellMissingTracks to report.
 */
#include "cli/CompilationPlaylistFile.h"

#include <utility>

#include "cli/FileArgument.h"
#include "compile/PlaylistTracks.h"
#include "metadata/MPEGaudio.h"
#include "tracks/EntryRows.h"
#include "tracks/PlaylistFile.h"
#include "tracks/TrackTable.h"

std::optional<CompilationPlaylist> ReadCompilationPlaylist(const std::string& path,
                                                           std::ostream& err,
                                                           platform::FileSystem& fs) {
  if (!CheckFileArgument(path, err, fs)) return std::nullopt;
  PlaylistReadResult read = ReadPlaylistFile(path, fs);
  if (read.error) {
    err << "songloom-cli: " << *read.error << "\n";
    return std::nullopt;
  }
  TMPEGaudio analyser(fs);
  TrackTables tables(analyser, fs);
  // The columns are set up before AppendEntryRows puts any row into the playlist grid.
  tables.SetUpColumns();
  if (!AppendEntryRows(tables, tables.grid(GridId::Playlist), read.entries)) {
    err << "songloom-cli: " << tables.FillError() << "\n";
    return std::nullopt;
  }
  CompilationPlaylist playlist;
  playlist.name = PlaylistName::OfFile(path);
  // The tracks come from the filled tables, so only the entries whose rows were appended become
  // tracks.
  playlist.tracks = PlaylistTracks(tables);
  playlist.missing = read.missing;
  playlist.missingFiles = std::move(read.missingFiles);  // a script's user wants to know which
  return playlist;
}

void TellMissingTracks(const CompilationPlaylist& playlist, std::ostream& err) {
  // Writes nothing when no entry was missing, so a complete playlist adds no line to err.
  if (playlist.missing > 0)
    err << "songloom-cli: " << playlist.missing
        << " missing track(s) of the playlist were left out: their files do not exist\n";
}
