#pragma once

#include <memory>
#include <string>

#include "platform/FolderHandle.h"

namespace platform {

// A folder of this machine held by its descriptor: entries are read with fdopendir, kinds and
// subfolders looked up with fstatat and openat relative to it.
class LocalFolderHandle final : public FolderHandle {
 public:
  // Takes the descriptor over.
  explicit LocalFolderHandle(int fd) : fd_(fd) {}
  ~LocalFolderHandle() override;
  LocalFolderHandle(const LocalFolderHandle&) = delete;
  LocalFolderHandle& operator=(const LocalFolderHandle&) = delete;

  // The folder at path (links followed), however long the path; null when it cannot be opened.
  static std::unique_ptr<LocalFolderHandle> open(const std::string& path);

  bool list(std::vector<DirEntry>& entries) override;
  std::unique_ptr<FolderHandle> openSubfolder(const std::string& name) override;
  std::optional<FolderIdentity> identity() override;

 private:
  DirEntry describe(const char* name, unsigned char type) const;

  int fd_;
};

}  // namespace platform
