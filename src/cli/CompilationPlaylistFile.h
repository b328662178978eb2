#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "compile/CompilationMaker.h"
#include "platform/FileSystem.h"

// The playlist file `path` (M3U or PLS) as a compilation sees it: its entries whose files exist
// made into rows as the window's playlist makes them (each file read for its size, playing time
// and, where the entry gives no name, its track name), and the rows into tracks as the window's
// compilation makes them; the missing entries counted and named; the file as the name. nullopt
// after telling err why the file cannot be used.
std::optional<CompilationPlaylist> ReadCompilationPlaylist(const std::string& path,
                                                           std::ostream& err,
                                                           platform::FileSystem& fs);

// Tells err that missing entries were left out, when there are any.
void TellMissingTracks(const CompilationPlaylist& playlist, std::ostream& err);
