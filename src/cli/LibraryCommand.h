#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ParsedArguments.h"
#include "platform/FileSystem.h"
#include "platform/MountTable.h"

// The arguments of
// `songloom-cli library [--store PATH] [--root DIR]... [--search TEXT] [--no-refresh]`.
struct LibraryArguments {
  std::vector<std::string> roots;     // none: the local disks, as the window scans them
  std::optional<std::string> search;  // the search box's text
  std::optional<std::string> store;   // the library store to use (made when absent)
  bool noRefresh = false;             // with a store: what is stored, without a walk
};

// The arguments after "library"; the misfit when they do not fit (then the usage is shown).
Parsed<LibraryArguments> ParseLibraryArguments(const std::vector<std::string>& args);

// Builds the library as the window does (the roots, else the local disks) and prints its rows
// like `songloom-cli list`: the header line, one tab-separated line per row, the totals line;
// with a search, the rows the search yields and their totals. progress: the scan's progress
// goes to err as one line (for a person at a terminal). With a store, its rows are brought up to
// date by a refresh (unless noRefresh) and printed instead of scanning; the store's status line,
// if any, goes to err. Returns 0, or 1 with a message on err when a root is not a folder or
// --no-refresh comes without --store.
int RunLibraryCommand(const LibraryArguments& arguments, std::ostream& out, std::ostream& err,
                      bool progress, platform::FileSystem& fs = platform::localFileSystem(),
                      platform::MountTable& mounts = platform::localMountTable());
