/*
 * Wraps an open folder descriptor so a folder can be listed, entered and identified without
 * resolving its path again. open reaches a path of any length through LongPath, openSubfolder
 * opens children relative to the descriptor, and list hands each readdir entry to describe, which
 * trusts d_type for plain files and folders and asks fstatat for the rest.
 */
#include "platform/LocalFolderHandle.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

#include "platform/LongPath.h"

namespace platform {
namespace {

// O_DIRECTORY makes openat fail on anything but a folder, so a handle holds a folder.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

}  // namespace

LocalFolderHandle::~LocalFolderHandle() { ::close(fd_); }

std::unique_ptr<LocalFolderHandle> LocalFolderHandle::open(const std::string& path) {
  const LongPath at(path);
  if (!at.ok()) return nullptr;
  const int fd = ::openat(at.dir(), at.name(), kFolderFlags);
  return fd < 0 ? nullptr : std::make_unique<LocalFolderHandle>(fd);
}

bool LocalFolderHandle::list(std::vector<DirEntry>& entries) {
  entries.clear();
  // The stream gets a descriptor of its own, which closedir closes; it shares the reading
  // position with fd_, so it starts from the top each time.
  const int copy = ::dup(fd_);
  DIR* dir = copy < 0 ? nullptr : ::fdopendir(copy);
  if (!dir) {
    if (copy >= 0) ::close(copy);
    return false;
  }
  ::rewinddir(dir);
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    entries.push_back(describe(e->d_name, e->d_type));
  }
  ::closedir(dir);
  return true;
}

std::unique_ptr<FolderHandle> LocalFolderHandle::openSubfolder(const std::string& name) {
  // O_NOFOLLOW makes openat fail when the name is a symbolic link, so a link to a folder is not
  // entered.
  const int fd = ::openat(fd_, name.c_str(), kFolderFlags | O_NOFOLLOW);
  if (fd < 0) return nullptr;
  return std::make_unique<LocalFolderHandle>(fd);
}

std::optional<FolderIdentity> LocalFolderHandle::identity() {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return std::nullopt;
  // Device and inode together identify the folder itself, whatever path reached it.
  return FolderIdentity{static_cast<std::uint64_t>(st.st_dev),
                        static_cast<std::uint64_t>(st.st_ino)};
}

DirEntry LocalFolderHandle::describe(const char* name, unsigned char type) const {
  DirEntry entry{name, EntryKind::Other, false};
  if (type == DT_REG) {
    entry.kind = EntryKind::File;
    return entry;
  }
  if (type == DT_DIR) {
    entry.kind = EntryKind::Directory;
    return entry;
  }
  // Links and file systems that do not report the type: ask fstatat.
  struct stat st {};
  // The first call looks at the name itself to mark a link; the second follows it, so a link to a
  // folder is reported as Directory with isSymlink set, and a broken link keeps kind Other.
  if (::fstatat(fd_, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
    entry.isSymlink = true;
  if (::fstatat(fd_, name, &st, 0) == 0) {
    if (S_ISREG(st.st_mode))
      entry.kind = EntryKind::File;
    else if (S_ISDIR(st.st_mode))
      entry.kind = EntryKind::Directory;
  }
  return entry;
}

}  // namespace platform
