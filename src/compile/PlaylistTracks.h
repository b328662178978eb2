#pragma once

#include <vector>

#include "compile/CompilationTrack.h"
#include "tracks/TrackTable.h"

// The playlist grid's rows as a compilation's tracks: one track per row, in order, with the name
// the row shows (its file's name when the name was typed away) and the size and playing time
// kept when the row was filled. Reads no file, so it can follow every edit of a long playlist.
// Empty for the empty playlist. The window and the command line both make their tracks here.
std::vector<CompilationTrack> PlaylistTracks(const TrackTables& tables);
