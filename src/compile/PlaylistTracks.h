#pragma once

#include <vector>

#include "compile/CompilationTrack.h"
#include "tracks/TrackTable.h"

// The window's playlist as a compilation plans it: one track per row, in order, with the name
// the row shows and the size and playing time kept when the row was filled. Reads no file, so
// it can follow every edit of a long playlist. Empty for the empty playlist.
std::vector<CompilationTrack> PlaylistTracks(const TrackTables& tables);
