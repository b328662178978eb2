/*
 * Names and moves the files beside the store on the local file system: the lock, the first free
 * name for a damaged store, and the move of the store together with its journals.
 */
#include "library/StoreFile.h"

#include <array>

#include "platform/FileSystem.h"

namespace {

constexpr std::array<const char*, 2> kJournalSuffixes = {"-wal", "-shm"};

bool NameTaken(platform::FileSystem& fs, const std::string& path) {
  return fs.fileSize(path) >= 0 || fs.linkTarget(path) != path;
}

}  // namespace

std::string StoreLockPath(const std::string& storePath) { return storePath + ".lock"; }

bool StoreFileMissing(const std::string& storePath) {
  return platform::localFileSystem().fileSize(storePath) < 0;
}

std::string DamagedStorePath(const std::string& storePath) {
  platform::FileSystem& fs = platform::localFileSystem();
  const std::string base = storePath + ".damaged";
  std::string candidate = base;
  // Example: when .damaged is taken, .damaged.1 is tried; a name is also skipped when its -wal
  // exists, so an older journal is never overwritten.
  for (int number = 1; NameTaken(fs, candidate) || NameTaken(fs, candidate + "-wal"); ++number)
    candidate = base + "." + std::to_string(number);
  return candidate;
}

bool SetStoreAside(const std::string& storePath) {
  platform::FileSystem& fs = platform::localFileSystem();
  const std::string target = DamagedStorePath(storePath);
  bool moved = fs.rename(storePath, target);
  // Removing it lets a new store be made at the path even when the old one cannot be kept.
  if (!moved) fs.remove(storePath);
  for (const char* suffix : kJournalSuffixes) {
    const std::string journal = storePath + suffix;
    if (fs.fileSize(journal) >= 0 && !fs.rename(journal, target + suffix)) fs.remove(journal);
  }
  return moved;
}
