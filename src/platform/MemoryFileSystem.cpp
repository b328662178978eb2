/*
 * Keeps a whole file system in memory as three containers: file paths to shared byte strings, file
 * paths to modification stamps taken from a counter, and a set of folder paths. Readers and
 * writers share the byte string with the map entry, so a truncating createFile shows in open
 * readers. rename, remove and addFile rebind or drop the entry instead, which leaves open readers
 * on the old bytes. Each operation with a fault switch passes it through strike, which counts it
 * when on, and canCreate is the one check for new names.
 */
#include "platform/MemoryFileSystem.h"

#include <algorithm>
#include <cstring>

#include "platform/PathParts.h"

namespace platform {
namespace {

// The folder a path lies in, as the folder set holds it: without a trailing "/" except for "/";
// empty for a path without any "/".
std::string ParentFolder(const std::string& path) {
  std::string folder = FolderPart(path);
  // For "/a/b" the folder part ends in "/", which is dropped to give "/a"; for "/b" it is "/" and
  // stays.
  if (folder.size() > 1) folder.pop_back();
  return folder;
}

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

class MemoryReadFile final : public ReadFile {
 public:
  explicit MemoryReadFile(std::shared_ptr<const std::string> bytes)
      : bytes_(std::move(bytes)), size_(static_cast<std::int64_t>(bytes_->size())) {}

  std::int64_t size() const override { return size_; }

  std::int64_t readAt(std::int64_t offset, void* buffer, std::size_t n) override {
    if (offset < 0) return -1;
    const auto now = static_cast<std::int64_t>(bytes_->size());  // a truncation shows at once
    // An offset at or past the end reads nothing and returns 0, as at end of file.
    if (offset >= now) return 0;
    const std::size_t count = std::min<std::size_t>(n, static_cast<std::size_t>(now - offset));
    std::memcpy(buffer, bytes_->data() + offset, count);
    return static_cast<std::int64_t>(count);
  }

 private:
  std::shared_ptr<const std::string> bytes_;
  std::int64_t size_;
};

}  // namespace

class MemoryFileSystem::Writer final : public WriteFile {
 public:
  Writer(MemoryFileSystem& owner, std::shared_ptr<std::string> bytes)
      : owner_(owner), bytes_(std::move(bytes)) {}

  bool write(const void* data, std::size_t n) override {
    const std::int64_t limit = owner_.faults.writeLimit;
    // The whole write fails and nothing is appended: with limit 10 and 8 bytes written, a 3-byte
    // write gives 11 > 10 and is refused.
    const bool overLimit = limit >= 0 && static_cast<std::int64_t>(bytes_->size() + n) > limit;
    // closed_ is tested first, so a write after close fails without counting a fault.
    if (closed_ || owner_.strike(overLimit)) return false;
    bytes_->append(static_cast<const char*>(data), n);
    return true;
  }
  bool flush() override { return !closed_ && !owner_.strike(owner_.faults.flush); }
  bool close() override {
    const bool wasOpen = !closed_;
    closed_ = true;
    return wasOpen && !owner_.strike(owner_.faults.close);
  }

 private:
  MemoryFileSystem& owner_;
  std::shared_ptr<std::string> bytes_;
  bool closed_ = false;
};

bool MemoryFileSystem::strike(bool fault) {
  if (fault) ++faultsHit;
  return fault;
}

bool MemoryFileSystem::canCreate(const std::string& path) const {
  // A folder held as "/a" also blocks "/a/", since the folder test drops trailing slashes.
  return folders_.contains(ParentFolder(path)) && !files_.contains(path) &&
         !folders_.contains(WithoutTrailingSlash(path)) && !FileNamePart(path).empty();
}

void MemoryFileSystem::addFile(const std::string& path, std::string bytes) {
  // addFolder creates missing parents; the new shared string replaces the old one, so readers
  // opened before keep the old bytes.
  addFolder(ParentFolder(path));
  files_[path] = std::make_shared<std::string>(std::move(bytes));
  touch(path);
}

void MemoryFileSystem::setModificationTime(const std::string& path, std::int64_t modifiedNs) {
  if (files_.contains(path)) modified_[path] = modifiedNs;
}

void MemoryFileSystem::addFolder(const std::string& path) {
  // Recursion ends at an existing folder, "/" always being one, or at the empty parent of a path
  // without "/"; parents are inserted before the child.
  if (path.empty() || folders_.contains(path)) return;
  addFolder(ParentFolder(path));
  folders_.insert(path);
}

const std::string* MemoryFileSystem::content(const std::string& path) const {
  const auto it = files_.find(path);
  return it == files_.end() ? nullptr : it->second.get();
}

std::vector<std::string> MemoryFileSystem::filePaths() const {
  std::vector<std::string> paths;
  for (const auto& [path, bytes] : files_) paths.push_back(path);
  return paths;
}

std::unique_ptr<ReadFile> MemoryFileSystem::openRead(const std::string& path) {
  const auto it = files_.find(path);
  if (it == files_.end()) return nullptr;
  return std::make_unique<MemoryReadFile>(it->second);
}

std::unique_ptr<WriteFile> MemoryFileSystem::createFile(const std::string& path) {
  // The create switch is checked before anything else, so it fails even for an existing file.
  if (strike(faults.create)) return nullptr;
  const auto it = files_.find(path);
  if (it != files_.end()) {
    it->second->clear();  // the same file, truncated: readers that have it open see that
    touch(path);
    return std::make_unique<Writer>(*this, it->second);
  }
  if (!canCreate(path)) return nullptr;
  auto bytes = std::make_shared<std::string>();
  files_[path] = bytes;
  touch(path);
  return std::make_unique<Writer>(*this, bytes);
}

bool MemoryFileSystem::fileExists(const std::string& path) { return files_.contains(path); }

bool MemoryFileSystem::directoryExists(const std::string& path) {
  return folders_.contains(WithoutTrailingSlash(path));
}

std::int64_t MemoryFileSystem::fileSize(const std::string& path) {
  if (const std::string* bytes = content(path)) return static_cast<std::int64_t>(bytes->size());
  return directoryExists(path) ? 0 : -1;
}

std::optional<FileStamp> MemoryFileSystem::fileStamp(const std::string& path) {
  const std::string* bytes = content(path);
  if (!bytes) return std::nullopt;
  const auto time = modified_.find(path);
  return FileStamp{static_cast<std::int64_t>(bytes->size()),
                   time == modified_.end() ? 0 : time->second};
}

bool MemoryFileSystem::rename(const std::string& from, const std::string& to) {
  const auto it = files_.find(from);
  // strike comes first, so a switched-on rename fails and counts even when from is missing.
  if (strike(faults.rename) || it == files_.end()) return false;
  if (from == to) return true;
  // The target may be an existing file, which is replaced, or a new name that canCreate accepts;
  // an existing folder is refused.
  if (!files_.contains(to) && !canCreate(to)) return false;
  files_[to] = it->second;  // readers of the old `to` keep its old content
  modified_[to] = modified_[from];
  files_.erase(from);
  modified_.erase(from);
  return true;
}

bool MemoryFileSystem::remove(const std::string& path) {
  modified_.erase(path);
  return files_.erase(path) > 0;
}

bool MemoryFileSystem::createDirectory(const std::string& path) {
  const std::string folder = WithoutTrailingSlash(path);
  // No parents are created, and an existing folder or file of that name makes this fail.
  if (!canCreate(folder)) return false;
  folders_.insert(folder);
  return true;
}

bool MemoryFileSystem::copyFile(const std::string& from, const std::string& to) {
  const auto it = files_.find(from);
  if (it == files_.end() || from == to) return false;
  if (!files_.contains(to) && !canCreate(to)) return false;
  // A fresh string, so later writes to either file do not show in the other; copying onto itself
  // is refused, unlike rename.
  files_[to] = std::make_shared<std::string>(*it->second);
  modified_[to] = modified_[from];  // a copy keeps the time, as on disk
  return true;
}

bool MemoryFileSystem::flushFile(const std::string& path) {
  return fileExists(path) && !strike(faults.flush);
}

bool MemoryFileSystem::flushFolder(const std::string& path) {
  return directoryExists(path) && !strike(faults.flush);
}

bool MemoryFileSystem::copyPermissions(const std::string& from, const std::string& to) {
  return files_.contains(from) && files_.contains(to);
}

bool MemoryFileSystem::copyTimes(const std::string& from, const std::string& to) {
  if (!files_.contains(from) || !files_.contains(to)) return false;
  modified_[to] = modified_[from];
  return true;
}

std::int64_t MemoryFileSystem::freeSpace(const std::string& path) {
  constexpr std::int64_t kOneTebibyte = std::int64_t{1} << 40;
  return directoryExists(path) || files_.contains(path) ? kOneTebibyte : -1;
}

bool MemoryFileSystem::listDirectory(const std::string& path, std::vector<DirEntry>& entries) {
  entries.clear();
  const std::string folder = WithoutTrailingSlash(path);
  if (!folders_.contains(folder)) return false;
  // Scans every file and then every folder; each group comes out in byte order of its full paths,
  // which within one folder is the order of the names.
  for (const auto& [file, bytes] : files_) {
    if (ParentFolder(file) == folder) entries.push_back({FileNamePart(file), EntryKind::File});
  }
  for (const std::string& sub : folders_) {
    if (sub != "/" && ParentFolder(sub) == folder)
      entries.push_back({FileNamePart(sub), EntryKind::Directory});
  }
  return true;
}

std::unique_ptr<FolderHandle> MemoryFileSystem::openFolder(const std::string& path) {
  // The refused set is matched without trailing slashes, so "/a" and "/a/" are refused alike, and
  // a refusal counts as a fault.
  if (strike(faults.refusedFolders.contains(WithoutTrailingSlash(path)))) return nullptr;
  return FileSystem::openFolder(path);
}

}  // namespace platform
