#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

// The arguments of `songloom-cli compile [--allow-unplayable] PLAYLIST DEST [--target NAME]
// [--split]`.
struct CompileArguments {
  std::string playlist;
  std::string destination;
  bool copyUnplayable = false;
  std::string target = "folder";  // a command-line name of CompilationTargets
  bool split = false;             // yes to "needs N discs, one folder per disc?"
};

// The arguments after "compile", the options anywhere among the two paths; nothing when they do
// not fit (then the usage is shown).
std::optional<CompileArguments> ParseCompileArguments(const std::vector<std::string>& args);

// `songloom-cli compile PLAYLIST DEST`: makes the compilation of the playlist file PLAYLIST
// (M3U or PLS) in a new folder under DEST, as the window does for its playlist: the same
// checks, messages, folder name (PLAYLIST's file name without extension, made unique) and
// numbered copies. Files that hold no MPEG audio are refused unless copyUnplayable is set.
// Every copied file is named on err as it arrives; on success the folder's path goes to out and
// the status is 0. On any failure the message goes to err and the status is 1.
int RunCompileCommand(const std::string& playlist, const std::string& destination,
                      bool copyUnplayable, std::ostream& out, std::ostream& err,
                      platform::FileSystem& fs = platform::localFileSystem());

// The same for a target: its plan first (a track too large for it is an error naming it, an
// unknown target one listing the names); a playlist that needs several discs is an error saying
// how many unless split is set, which makes one folder per disc, each printed on out.
int RunCompileCommand(const CompileArguments& arguments, std::ostream& out, std::ostream& err,
                      platform::FileSystem& fs = platform::localFileSystem());
