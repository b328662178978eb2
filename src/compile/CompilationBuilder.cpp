#include "compile/CompilationBuilder.h"

#include "compile/PlaylistTracks.h"

CompilationBuilder::CompilationBuilder(TrackTables& tables, PlaylistEditor& editor,
                                       const PlaylistDocument& document, UserDialogs& dialogs)
    : tables_(tables), editor_(editor), document_(document), maker_(dialogs, tables.fileSystem()) {}

CompilationResult CompilationBuilder::CreateMP3Compilation(const CompilationOptions& options) {
  return maker_.Make(CollectPlaylist(), options);
}

CompilationPlaylist CompilationBuilder::CollectPlaylist() {
  CompilationPlaylist playlist;
  TrackGrid& grid = tables_.grdPlaylist();
  playlist.empty = grid.isEmpty();
  if (playlist.empty) return playlist;
  playlist.missing = editor_.CheckMissingFiles(false);
  playlist.totalSize = tables_.MP3Size(grid).Size;
  playlist.name = document_.playlistName();
  playlist.tracks = PlaylistTracks(tables_);
  for (const CompilationTrack& track : playlist.tracks) playlist.sources.push_back(track.source);
  return playlist;
}
