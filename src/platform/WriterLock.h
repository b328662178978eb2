#pragma once

#include <memory>
#include <optional>
#include <string>

// Says which running program may write a file that several may read: the one holding an
// advisory lock on a lock file beside it. The system lets go of the lock when its holder ends,
// however it ends, so the lock of a program that died is taken over by the next one to ask.
// Two holders in one process exclude each other too (each takes its own open file).
namespace platform {

class WriterLock {
 public:
  // Takes the lock of lockPath (the file is made when missing) and writes this process's id
  // into it; null when another holder has it or the file cannot be made.
  static std::unique_ptr<WriterLock> tryTake(const std::string& lockPath);
  // The process id its holder wrote; nullopt when none can be read.
  static std::optional<long> holderId(const std::string& lockPath);

  ~WriterLock();
  WriterLock(const WriterLock&) = delete;
  WriterLock& operator=(const WriterLock&) = delete;

 private:
  explicit WriterLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace platform
