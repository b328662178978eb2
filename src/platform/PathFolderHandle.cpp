#include "platform/PathFolderHandle.h"

#include <utility>

namespace platform {

PathFolderHandle::PathFolderHandle(FileSystem& fs, std::string path)
    : fs_(fs), path_(std::move(path)) {}

bool PathFolderHandle::list(std::vector<DirEntry>& entries) {
  return fs_.listDirectory(path_, entries);
}

std::unique_ptr<FolderHandle> PathFolderHandle::openSubfolder(const std::string& name) {
  // A trailing "/" is kept as the folder had it, so both read alike to the file system.
  const bool slashed = path_.ends_with('/');
  return fs_.openFolder((slashed ? path_ : path_ + "/") + name + (slashed ? "/" : ""));
}

std::optional<FolderIdentity> PathFolderHandle::identity() { return fs_.folderIdentity(path_); }

}  // namespace platform
