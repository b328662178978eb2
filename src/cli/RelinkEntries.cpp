#include "cli/RelinkEntries.h"

#include <set>

#include "tracks/PlaylistFile.h"

namespace {

// The file system as it is, but for the missing files of a playlist, which it says exist: so the
// playlist reader gives those entries with their names, in their places among the others.
class MissingFilesFound final : public platform::FileSystem {
 public:
  MissingFilesFound(platform::FileSystem& fs, const std::vector<std::string>& missing)
      : fs_(fs), missing_(missing.begin(), missing.end()) {}

  bool fileExists(const std::string& path) override {
    return fs_.fileExists(path) || missing_.contains(path);
  }
  std::unique_ptr<platform::ReadFile> openRead(const std::string& path) override {
    return fs_.openRead(path);
  }
  std::unique_ptr<platform::WriteFile> createFile(const std::string&) override { return nullptr; }
  bool directoryExists(const std::string& path) override { return fs_.directoryExists(path); }
  std::int64_t fileSize(const std::string& path) override { return fs_.fileSize(path); }
  bool rename(const std::string&, const std::string&) override { return false; }
  bool remove(const std::string&) override { return false; }
  bool createDirectory(const std::string&) override { return false; }
  bool copyFile(const std::string&, const std::string&) override { return false; }
  bool copyPermissions(const std::string&, const std::string&) override { return false; }
  bool copyTimes(const std::string&, const std::string&) override { return false; }
  std::int64_t freeSpace(const std::string&) override { return -1; }
  bool listDirectory(const std::string& path, std::vector<platform::DirEntry>& entries) override {
    return fs_.listDirectory(path, entries);
  }

 private:
  platform::FileSystem& fs_;
  std::set<std::string> missing_;
};

}  // namespace

// The reader keeps the entries whose files are missing apart, without their names: a second
// read that takes those files for found gives every entry in its place.
std::optional<std::vector<RelinkEntry>> ReadRelinkEntries(const std::string& playlist,
                                                          platform::FileSystem& fs,
                                                          std::string& error) {
  const PlaylistReadResult first = ReadPlaylistFile(playlist, fs);
  if (first.error) {
    error = *first.error;
    return std::nullopt;
  }
  MissingFilesFound withMissing(fs, first.missingFiles);
  const std::set<std::string> missing(first.missingFiles.begin(), first.missingFiles.end());
  std::vector<RelinkEntry> entries;
  for (PlaylistEntry& entry : ReadPlaylistFile(playlist, withMissing).entries) {
    const bool isMissing = missing.contains(entry.path);
    entries.push_back({std::move(entry.name), std::move(entry.path), isMissing});
  }
  return entries;
}
