/*
 * Wraps another file system and appends a text event to events_ for creations, writes, flushes,
 * closes, read-backs and removals. RecordedWriteFile holds a reference to that same log, so the
 * per-file events interleave in true order with the path-based ones.
 */
#include "support/RecordingFileSystem.h"

#include <utility>

namespace {

// Logs before forwarding, so a write, flush or close that fails is still recorded; the file must
// not outlive the RecordingFileSystem whose log it holds.
class RecordedWriteFile final : public platform::WriteFile {
 public:
  RecordedWriteFile(std::unique_ptr<platform::WriteFile> inner, std::string path,
                    std::vector<std::string>& events)
      : inner_(std::move(inner)), path_(std::move(path)), events_(events) {}

  bool write(const void* data, std::size_t n) override {
    events_.push_back("write " + path_);
    return inner_->write(data, n);
  }
  bool flush() override {
    events_.push_back("flush " + path_);
    return inner_->flush();
  }
  bool close() override {
    events_.push_back("close " + path_);
    return inner_->close();
  }

 private:
  std::unique_ptr<platform::WriteFile> inner_;
  std::string path_;
  std::vector<std::string>& events_;
};

}  // namespace

std::unique_ptr<platform::WriteFile> RecordingFileSystem::recorded(
    std::unique_ptr<platform::WriteFile> file, const std::string& path) {
  // A creation that failed returns null and leaves no "create" event, so the log holds only files
  // that exist.
  if (!file) return nullptr;
  events_.push_back("create " + path);
  return std::make_unique<RecordedWriteFile>(std::move(file), path, events_);
}

std::unique_ptr<platform::ReadFile> RecordingFileSystem::openReadFromDisk(const std::string& path) {
  // Logged before the call, so a read-back that fails still appears.
  events_.push_back("read back " + path);
  return inner().openReadFromDisk(path);
}

std::unique_ptr<platform::WriteFile> RecordingFileSystem::createFile(const std::string& path) {
  return recorded(inner().createFile(path), path);
}

std::unique_ptr<platform::WriteFile> RecordingFileSystem::createNewFile(const std::string& path) {
  return recorded(inner().createNewFile(path), path);
}

bool RecordingFileSystem::remove(const std::string& path) {
  // Logged whether or not the removal succeeds.
  events_.push_back("remove " + path);
  return inner().remove(path);
}

bool RecordingFileSystem::flushFile(const std::string& path) {
  events_.push_back("flush file " + path);
  return inner().flushFile(path);
}

bool RecordingFileSystem::flushFolder(const std::string& path) {
  events_.push_back("flush folder " + path);
  return inner().flushFolder(path);
}
