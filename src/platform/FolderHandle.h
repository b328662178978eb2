#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class EntryKind { File, Directory, Other };

struct DirEntry {
  std::string name;  // without the folder
  EntryKind kind = EntryKind::Other;
  bool isSymlink = false;  // a link (to a folder or file); walks never follow folder links
};

// What tells one folder from another on this machine (device and inode here), so that a walk
// can see that it reached a folder it entered before.
struct FolderIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  friend bool operator==(const FolderIdentity&, const FolderIdentity&) = default;
};

// A folder held open for a walk. Its entries are read and its subfolders opened relative to it,
// so a walk never resolves a full path again for every folder and reaches folders whose full
// path is longer than the system accepts in one call.
class FolderHandle {
 public:
  virtual ~FolderHandle() = default;
  // The entries without "." and ".."; false when they cannot be read.
  virtual bool list(std::vector<DirEntry>& entries) = 0;
  // The subfolder called name; null when it cannot be entered. Where the file system tells
  // links apart, a link is never followed here.
  virtual std::unique_ptr<FolderHandle> openSubfolder(const std::string& name) = 0;
  // nullopt when the file system cannot tell.
  virtual std::optional<FolderIdentity> identity() = 0;
};

}  // namespace platform
