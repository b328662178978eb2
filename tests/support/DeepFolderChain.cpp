#include "support/DeepFolderChain.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

int OpenFolderAt(int dir, const char* name) {
  return ::openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Replaces the descriptor held by fd with the one of its subfolder (or its parent, with "..").
bool Descend(int& fd, const char* name) {
  const int next = OpenFolderAt(fd, name);
  ::close(std::exchange(fd, next));
  return fd >= 0;
}

bool WriteFileAt(int dir, const std::string& name, const std::string& bytes) {
  const int fd = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  return ::close(fd) == 0 && ok;
}

}  // namespace

DeepFolderChain::DeepFolderChain(const std::string& base, int depth,
                                 std::map<int, std::string> files, const std::string& bytes,
                                 std::string folderName)
    : base_(base), depth_(depth), files_(std::move(files)), folderName_(std::move(folderName)) {
  int fd = OpenFolderAt(AT_FDCWD, base_.c_str());
  for (int level = 1; level <= depth_ && fd >= 0; ++level) {
    if (::mkdirat(fd, folderName_.c_str(), 0755) != 0 || !Descend(fd, folderName_.c_str())) break;
    const auto file = files_.find(level);
    if (file != files_.end() && !WriteFileAt(fd, file->second, bytes)) break;
  }
  if (fd < 0) ADD_FAILURE() << "cannot make the folder chain in " << base_;
  if (fd >= 0) ::close(fd);
}

// Down to the bottom, then up one folder at a time, removing what lies below.
DeepFolderChain::~DeepFolderChain() {
  int fd = OpenFolderAt(AT_FDCWD, base_.c_str());
  int level = 0;
  while (fd >= 0 && level < depth_ && Descend(fd, folderName_.c_str())) ++level;
  if (fd < 0) return;
  for (; level >= 1; --level) {
    const auto file = files_.find(level);
    if (file != files_.end()) ::unlinkat(fd, file->second.c_str(), 0);
    if (!Descend(fd, "..")) return;
    ::unlinkat(fd, folderName_.c_str(), AT_REMOVEDIR);
  }
  ::close(fd);
}

std::vector<std::string> DeepFolderChain::filePaths() const {
  std::vector<std::string> paths;
  std::string folder = base_;
  for (int level = 1; level <= depth_; ++level) {
    folder += "/" + folderName_;
    const auto file = files_.find(level);
    if (file != files_.end()) paths.push_back(folder + "/" + file->second);
  }
  return paths;
}
