#pragma once

#include <string>
#include <vector>

#include "platform/FileSystem.h"

// What a path given on the command line (as a desktop entry passes it) names.
enum class StartPathKind {
  Folder,    // selected in the folder tree
  Playlist,  // an .m3u, .m3u8 or .pls file: opened as the playlist
  Mp3File,   // an .mp3 file: its folder is selected
  Other,     // missing, or another kind of file: nothing happens
};

StartPathKind StartPathKindOf(const std::string& path, platform::FileSystem& fs);

// The path among the program's arguments (the program's own name first): the first argument
// that is not an option ("-x", "--x"), or any argument after "--"; "" when there is none.
std::string StartPathArgument(const std::vector<std::string>& arguments);
