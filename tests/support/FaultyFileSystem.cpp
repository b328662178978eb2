/*
 * Wraps the real local file system and checks the public switches on each call, so a test can turn
 * a fault on even after a file is open. Written files go through LimitedWriteFile, which holds a
 * reference to this object and reads its flags live. Read files are swapped for FailingReadFile
 * when reads must fail. createNewFile counts its calls so that a single numbered call can be
 * picked to fail or to corrupt its bytes. Successful renames and occupied names are logged for the
 * test to inspect.
 */
#include "support/FaultyFileSystem.h"

#include <algorithm>

namespace {

// Keeps the real file's size so callers see a plausible length, while every readAt returns -1.
class FailingReadFile final : public platform::ReadFile {
 public:
  explicit FailingReadFile(std::int64_t size) : size_(size) {}
  std::int64_t size() const override { return size_; }
  std::int64_t readAt(std::int64_t, void*, std::size_t) override { return -1; }

 private:
  std::int64_t size_;
};

class LimitedWriteFile final : public platform::WriteFile {
 public:
  // copyLimit >= 0: writes stop after that many bytes, the last one cut short.
  LimitedWriteFile(std::unique_ptr<platform::WriteFile> inner, const FaultyFileSystem& owner,
                   std::int64_t copyLimit, bool corrupt)
      : inner_(std::move(inner)), owner_(owner), copyLimit_(copyLimit), corrupt_(corrupt) {}

  // The owner-wide byte limit is checked first. It compares the running total with writeLimit, so
  // with writeLimit 100 a write of 30 bytes after 80 fails whole and nothing of it reaches the
  // disk.
  bool write(const void* data, std::size_t n) override {
    if (owner_.failWriteAfterBytes && written_ + static_cast<std::int64_t>(n) > owner_.writeLimit)
      return false;
    // Cut-short case, with copyLimit 100: after 80 bytes, a 50-byte write stores only 20 and
    // returns false. Every later write then stores 0 bytes and also fails.
    if (copyLimit_ >= 0 && written_ + static_cast<std::int64_t>(n) > copyLimit_) {
      inner_->write(data, static_cast<std::size_t>(copyLimit_ - written_));
      written_ = copyLimit_;
      return false;
    }
    written_ += static_cast<std::int64_t>(n);
    if (!corrupt_) return inner_->write(data, n);
    std::string changed(static_cast<const char*>(data), n);
    // Each byte is XORed with 0x5A, so the stored content differs from what was written while
    // keeping the same length.
    for (char& c : changed) c = static_cast<char>(c ^ 0x5A);
    return inner_->write(changed.data(), changed.size());
  }
  bool flush() override { return !owner_.failFlush && inner_->flush(); }
  // The inner close always runs, so the real file is closed even when failClose makes the result
  // false.
  bool close() override {
    const bool ok = inner_->close();
    return ok && !owner_.failClose;
  }

 private:
  std::unique_ptr<platform::WriteFile> inner_;
  const FaultyFileSystem& owner_;
  std::int64_t written_ = 0;
  std::int64_t copyLimit_;
  bool corrupt_;
};

}  // namespace

std::unique_ptr<platform::WriteFile> FaultyFileSystem::faulty(
    std::unique_ptr<platform::WriteFile> file, bool failingCopy, bool corrupt) {
  if (!file) return nullptr;
  // A non-failing file gets copyLimit -1, which means no cut; a null file stays null.
  return std::make_unique<LimitedWriteFile>(std::move(file), *this,
                                            failingCopy ? failedCopyLeavesBytes : -1, corrupt);
}

std::unique_ptr<platform::ReadFile> FaultyFileSystem::faulty(
    std::unique_ptr<platform::ReadFile> file) {
  // The real handle is dropped and a FailingReadFile of the same size is returned in its place.
  if (file && failRead) return std::make_unique<FailingReadFile>(file->size());
  return file;
}

std::unique_ptr<platform::ReadFile> FaultyFileSystem::openRead(const std::string& path) {
  if (failOpenRead) return nullptr;
  return faulty(real_.openRead(path));
}

std::unique_ptr<platform::ReadFile> FaultyFileSystem::openReadFromDisk(const std::string& path) {
  if (failOpenRead) return nullptr;
  auto file = faulty(real_.openReadFromDisk(path));
  // failReadBack applies on top of failRead, and only to files opened through this read-back path.
  if (file && failReadBack) return std::make_unique<FailingReadFile>(file->size());
  return file;
}

std::unique_ptr<platform::WriteFile> FaultyFileSystem::createFile(const std::string& path) {
  if (failCreate) return nullptr;
  // Plain creations never take copy or corruption faults, but they are still wrapped so the write
  // limit, failFlush and failClose reach them.
  return faulty(real_.createFile(path), false, false);
}

std::unique_ptr<platform::WriteFile> FaultyFileSystem::createNewFile(const std::string& path) {
  // The call number is taken before any early return, so calls refused by failCreate still advance
  // the count used by copyFailsAtCall.
  const int call = createNewFileCalls++;
  if (failCreate) return nullptr;
  if (occupyNewFileNames > 0) {
    --occupyNewFileNames;
    // A squatter file is made at the same path first, so the path already holds a file when the
    // real createNewFile runs for it. The name is noted only if making the squatter succeeded.
    if (auto squatter = real_.createNewFile(path)) {
      // sizeof minus 1 leaves out the string's terminating null byte.
      squatter->write(kOccupiedBytes, sizeof kOccupiedBytes - 1);
      squatter->close();
      occupiedNames.push_back(path);
    }
  }
  // With copyFailsAtCall 2, the third call fails (the count starts at 0). With
  // failedCopyLeavesBytes at -1, that call returns null instead of a cut-short file.
  const bool failingCopy = failCopy || call == copyFailsAtCall;
  if (failingCopy && failedCopyLeavesBytes < 0) return nullptr;
  return faulty(real_.createNewFile(path), failingCopy, call == corruptCopyAtCall);
}

bool FaultyFileSystem::fileExists(const std::string& path) { return real_.fileExists(path); }
bool FaultyFileSystem::directoryExists(const std::string& path) {
  return real_.directoryExists(path);
}
std::int64_t FaultyFileSystem::fileSize(const std::string& path) { return real_.fileSize(path); }

bool FaultyFileSystem::rename(const std::string& from, const std::string& to) {
  // Refused targets match only by exact string equality.
  const bool refused = std::find(refusedRenameTargets.begin(), refusedRenameTargets.end(), to) !=
                       refusedRenameTargets.end();
  if (failRename || refused || !real_.rename(from, to)) return false;
  // A rename is logged only when it actually succeeded.
  renamed.push_back(from + " -> " + to);
  return true;
}

bool FaultyFileSystem::remove(const std::string& path) {
  return !failRemove && real_.remove(path);
}

bool FaultyFileSystem::createDirectory(const std::string& path) {
  return !failCreateDirectory && real_.createDirectory(path);
}

bool FaultyFileSystem::copyFile(const std::string& from, const std::string& to) {
  return real_.copyFile(from, to);
}

bool FaultyFileSystem::flushFile(const std::string& path) {
  return !failFlush && real_.flushFile(path);
}

bool FaultyFileSystem::flushFolder(const std::string& path) {
  return !failFlush && real_.flushFolder(path);
}

bool FaultyFileSystem::copyPermissions(const std::string& from, const std::string& to) {
  return real_.copyPermissions(from, to);
}

bool FaultyFileSystem::copyTimes(const std::string& from, const std::string& to) {
  return real_.copyTimes(from, to);
}

std::int64_t FaultyFileSystem::freeSpace(const std::string& path) {
  return freeSpaceOverride >= 0 ? freeSpaceOverride : real_.freeSpace(path);
}

bool FaultyFileSystem::listDirectory(const std::string& path,
                                     std::vector<platform::DirEntry>& entries) {
  // entries is cleared first, so a refused or unreadable folder leaves the caller an empty list.
  entries.clear();
  if (std::ranges::count(unreadableFolders, path) > 0 || directoryAccessRefused(path)) {
    return false;
  }
  return real_.listDirectory(path, entries);
}

std::optional<platform::FolderIdentity> FaultyFileSystem::folderIdentity(
    const std::string& path) {
  return real_.folderIdentity(path);
}

bool FaultyFileSystem::directoryAccessRefused(const std::string& path) {
  // Folders in refusedFolders count as refused here and, through this method, as unreadable in
  // listDirectory too.
  return std::ranges::count(refusedFolders, path) > 0 || real_.directoryAccessRefused(path);
}
