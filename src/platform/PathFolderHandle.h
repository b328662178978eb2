#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace platform {

// A folder known by its path, for file systems without handles of their own: each call goes to
// the file system by path, and a subfolder is opened through FileSystem::openFolder.
class PathFolderHandle final : public FolderHandle {
 public:
  PathFolderHandle(FileSystem& fs, std::string path);

  bool list(std::vector<DirEntry>& entries) override;
  std::unique_ptr<FolderHandle> openSubfolder(const std::string& name) override;
  std::optional<FolderIdentity> identity() override;

 private:
  FileSystem& fs_;
  std::string path_;  // as it was opened: a subfolder's path is path_, "/" and its name
};

}  // namespace platform
