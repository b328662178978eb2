#pragma once

#include <string>
#include <string_view>

#include "compile/CompilationTrack.h"
#include "tracks/PlaylistName.h"

// How the compilation folder and the copies in it are named.

// The folder's base name: the name the playlist caption shows (a typed name whole, a playlist
// file's name without folder and extension, "Untitled"), with every "/" replaced, since it names
// one folder. A target's own rules replace what else its medium does not take.
std::string CompilationBaseName(const PlaylistName& playlistName);

// destination + "/" + baseName, with a single "/" when destination already ends in one (the
// root "/").
std::string CompilationFolderPath(const std::string& destination, const std::string& baseName);

// The number of decimal digits of count: the width of every position prefix.
int PrefixWidth(int count);

// The number a copy's name starts with: position zero-padded to the width of count, and one
// blank ("07 " of 12).
std::string PositionPrefix(int position, int count);

// The file name of a source as copies and messages name it: UTF-8, read as Windows-1252 when its
// bytes are not.
std::string SourceFileName(std::string_view source);

// The file name a copy gets after its track: the track name with "/" and control characters as
// "_" (it names one file, on one line), and the extension of the source's file name
// ("Björk - Pluto" + ".mp3"). The source's file name when the track has no name.
std::string TrackNamedFile(const CompilationTrack& track);

// The name of the copy of source at position row (1 … count): the row zero-padded to the
// width of count, one blank, and the source's file name (SourceFileName) with its extension.
std::string TargetName(int row, int count, std::string_view source);
