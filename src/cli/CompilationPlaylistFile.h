#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "compile/CompilationMaker.h"
#include "platform/FileSystem.h"

// The playlist file `path` (M3U or PLS) as a compilation sees it: its entries whose files exist,
// the missing ones counted and named, the total size, and the file as the name. With details,
// each file is read for its playing time and, where the entry gives no name, its track name,
// as the window's rows show them; a plan for a target needs them. nullopt after telling err why
// the file cannot be used.
std::optional<CompilationPlaylist> ReadCompilationPlaylist(const std::string& path, bool details,
                                                           std::ostream& err,
                                                           platform::FileSystem& fs);
