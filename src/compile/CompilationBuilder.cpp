/*
 * Gathers the main window's playlist into a CompilationPlaylist and hands it with the options to
 * the CompilationMaker, which runs the checks, questions and copying.
 */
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
  // With no playlist rows, the playlist is returned with no tracks, no missing count and no name.
  if (tables_.grid(GridId::Playlist).isEmpty()) return playlist;
  playlist.missing = editor_.CheckMissingFiles(false);
  // The handler is asked only when some rows are missing, and its answer replaces the count.
  if (playlist.missing > 0 && OfferMissingFiles)
    playlist.missing = OfferMissingFiles(playlist.missing);
  playlist.name = document_.playlistName();
  playlist.tracks = PlaylistTracks(tables_);
  return playlist;
}
