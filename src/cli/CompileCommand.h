#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ParsedArguments.h"
#include "compile/CompilationOptions.h"
#include "platform/FileSystem.h"

// The arguments of `songloom-cli compile [--allow-unplayable] [--allow-duplicates] PLAYLIST DEST
// [--target NAME] [--disc SIZE] [--image] [--split] [--verify] [--m3u] [--tracklist] [--retag]
// [--level [LUFS]] [--store PATH]`.
struct CompileArguments {
  std::string playlist;
  std::string destination;
  bool copyUnplayable = false;    // --allow-unplayable
  bool copyRepeated = false;      // --allow-duplicates
  std::string target = "folder";  // a command-line name of CompilationTargets
  // --split (yes to "needs N discs, one folder per disc?"); --verify, --m3u and --tracklist
  // turn those on, without them the target decides; --retag; --level [LUFS] levels the copies
  // (-18 LUFS unless a target follows). The target is set from `target`.
  CompilationOptions options{};
  std::optional<std::string> store{};  // --store PATH: loudness kept there, measured once a file
  std::optional<std::string> disc{};   // --disc SIZE (DiscSizes' names); unset: the target's
  // --image: a data disc's folders are also written as ISO images (in options).
};

// The arguments after "compile", the options before, between or after the two paths; the misfit
// when they do not fit (then the usage is shown).
Parsed<CompileArguments> ParseCompileArguments(const std::vector<std::string>& args);

// `songloom-cli compile`: makes the compilation of the playlist file PLAYLIST (M3U or PLS) in a
// new folder under DEST, as the window does for its playlist: the same checks, messages, folder
// name (PLAYLIST's file name without extension, made unique) and numbered copies, for the target
// and with the options asked for. The target's plan comes first: a track too large for it is an
// error naming it, an unknown target one listing the names; a playlist that needs several discs
// is an error saying how many unless --split is given, which makes one folder per disc. Files
// that hold no MPEG audio are refused unless copyUnplayable is set. The names and times of the
// playlist and track list are the entries' own names where the playlist gives them, else those
// the files' tags give, and the files' playing times. Every copied file is named on err as it
// arrives; on success the folders' paths go to out, one a line, and the status is 0. On any
// failure (a copy that does not match its source, and a playlist, track list or tag that could
// not be written, among them) the message goes to err and the status is 1.
int RunCompileCommand(const CompileArguments& arguments, std::ostream& out, std::ostream& err,
                      platform::FileSystem& fs = platform::localFileSystem());
