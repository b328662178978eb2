/*
 * Classifies a command-line path by what it names on disk, and picks that path out of the
 * program's arguments.
 */
#include "window/StartPath.h"

#include "platform/PathParts.h"

StartPathKind StartPathKindOf(const std::string& path, platform::FileSystem& fs) {
  if (path.empty()) return StartPathKind::Other;
  // Directories are checked first, so a directory named x.mp3 counts as a Folder.
  if (fs.directoryExists(path)) return StartPathKind::Folder;
  if (!fs.fileExists(path)) return StartPathKind::Other;
  const std::string extension = UpperExtension(path);
  if (extension == "M3U" || extension == "M3U8" || extension == "PLS")
    return StartPathKind::Playlist;
  if (extension == "MP3") return StartPathKind::Mp3File;
  return StartPathKind::Other;
}

std::string StartPathArgument(const std::vector<std::string>& arguments) {
  bool optionsEnded = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Only the first "--" ends the options; a later "--" is returned as the path.
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (optionsEnded || !argument.starts_with('-')) return argument;
  }
  return {};
}
