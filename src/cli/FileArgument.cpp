/*
 * Checks file and folder arguments before a command uses them, telling err one line for the first
 * argument it refuses.
 */
#include "cli/FileArgument.h"

#include "platform/AbsolutePath.h"

bool CheckFileArgument(const std::string& path, std::ostream& err, platform::FileSystem& fs) {
  if (fs.fileExists(path)) return true;
  // A size means that something is there: a folder, a FIFO, a device.
  err << "songloom-cli: " << (fs.fileSize(path) >= 0 ? "not a file: " : "no such file: ") << path
      << "\n";
  return false;
}

std::optional<std::vector<std::string>> CheckFolderArguments(
    const std::vector<std::string>& folders, std::ostream& err, platform::FileSystem& fs) {
  std::vector<std::string> absolute;
  // Stops at the first argument that is not a folder; the others are returned absolute, in their
  // given order.
  for (const std::string& folder : folders) {
    if (!fs.directoryExists(folder)) {
      err << "songloom-cli: not a folder: " << folder << "\n";
      return std::nullopt;
    }
    absolute.push_back(platform::AbsolutePath(folder));
  }
  return absolute;
}
