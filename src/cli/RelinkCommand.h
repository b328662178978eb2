#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ParsedArguments.h"
#include "platform/FileSystem.h"
#include "platform/MountTable.h"

// The arguments of
// `songloom-cli relink PLAYLIST [--store PATH] [--root DIR]... [--output OUT | --in-place]`.
struct RelinkArguments {
  std::string playlist;
  std::optional<std::string> store;  // the library store to look in
  std::vector<std::string> roots;    // folders refreshed (into the store, if any) first
  std::optional<std::string> output;
  bool inPlace = false;
};

Parsed<RelinkArguments> ParseRelinkArguments(const std::vector<std::string>& args);

// Looks each entry of the playlist whose file is missing up in the library (the store as it is,
// the roots refreshed into it; the roots alone without a store) and prints a line per such entry:
// "relinked: OLD -> NEW", "ambiguous: OLD (N candidates)" or "not found: OLD", then the counts.
// The playlist, relinked entries changed and every other entry as it was, is written as M3U to
// the output, or over the playlist with inPlace; with neither, nothing is written and the last
// line says so. Returns 0, or 1 with a message on err (playlist unreadable, a root not a folder,
// neither store nor root, the playlist not written).
int RunRelinkCommand(const RelinkArguments& arguments, std::ostream& out, std::ostream& err,
                     platform::FileSystem& fs = platform::localFileSystem(),
                     platform::MountTable& mounts = platform::localMountTable());
