/*
 * Opens the lock file and takes an exclusive flock without waiting, then keeps the descriptor open
 * for the object's life, since closing it in the destructor is what releases the lock. holderId
 * opens the file read-only and takes no lock, so it can read the text while another process holds
 * it.
 */
#include "platform/WriterLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace platform {

std::unique_ptr<WriterLock> WriterLock::tryTake(const std::string& lockPath) {
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) return nullptr;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return nullptr;
  }
  // Only for a person wondering who holds it: the lock itself is what counts.
  const std::string id = std::to_string(static_cast<long>(::getpid())) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, id.data(), id.size(), 0);
  }
  return std::unique_ptr<WriterLock>(new WriterLock(fd));
}

std::optional<long> WriterLock::holderId(const std::string& lockPath) {
  const int fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  // One byte of the buffer is never read into, so sscanf always sees a terminated string.
  char text[32] = {};
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  ::close(fd);
  long id = 0;
  if (got <= 0 || std::sscanf(text, "%ld", &id) != 1) return std::nullopt;
  return id;
}

WriterLock::~WriterLock() { ::close(fd_); }

}  // namespace platform
