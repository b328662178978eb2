#pragma once

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "tracks/PlaylistEntry.h"
#include "tracks/PlaylistParser.h"

// Where the entries of one playlist file are, in order.
struct PlaylistEntries {
  std::vector<PlaylistEntry> items;       // each entry whose file exists
  std::vector<std::string> missingFiles;  // the full paths of the others, as UTF-8
  int webAddresses = 0;                   // entries that are web addresses, not files
};

// Looks for the file of each entry of the playlist file at playlistPath; this is the one place
// where an entry's file is checked for. An entry's file is looked for as its line stands, then as
// a file address (file://), then read the lenient way (ResolveTrackLine); a line that was not
// UTF-8 is tried as its bytes first, so that a file named in those bytes is found, then as the
// text they were read as. An entry that names no file is a web address or missing.
PlaylistEntries ResolvePlaylistEntries(const std::vector<RawPlaylistEntry>& entries,
                                       const std::string& playlistPath, platform::FileSystem& fs);
