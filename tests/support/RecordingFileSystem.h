#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/ForwardingFileSystem.h"

// Another file system seen through a log of what is done to files: each creation, write, flush
// and close of a written file, each flush of a file or folder by path, each read-back from the
// disk and each removal, in the order they happen, as "create <path>", "write <path>",
// "flush <path>", "close <path>", "flush file <path>", "flush folder <path>", "read back <path>"
// and "remove <path>". Everything else passes through unseen.
class RecordingFileSystem : public ForwardingFileSystem {
 public:
  using ForwardingFileSystem::ForwardingFileSystem;

  const std::vector<std::string>& events() const { return events_; }

  std::unique_ptr<platform::ReadFile> openReadFromDisk(const std::string& path) override;
  std::unique_ptr<platform::WriteFile> createFile(const std::string& path) override;
  std::unique_ptr<platform::WriteFile> createNewFile(const std::string& path) override;
  bool remove(const std::string& path) override;
  bool flushFile(const std::string& path) override;
  bool flushFolder(const std::string& path) override;

 private:
  std::unique_ptr<platform::WriteFile> recorded(std::unique_ptr<platform::WriteFile> file,
                                                const std::string& path);

  std::vector<std::string> events_;
};
