#pragma once

#include <string>

namespace platform {

// A local path made usable however long it is: the system refuses a path of PATH_MAX bytes or
// more in one call, so such a path is resolved a part at a time, each part relative to the
// folder the one before it opened. dir() and name() then go to the "at" calls (openat,
// fstatat): for a short path they are AT_FDCWD and the path itself, and nothing is opened.
class LongPath {
 public:
  explicit LongPath(const std::string& path);
  ~LongPath();
  LongPath(const LongPath&) = delete;
  LongPath& operator=(const LongPath&) = delete;

  // False when a folder on the way could not be opened, or one name is too long by itself.
  bool ok() const { return ok_; }
  int dir() const { return dir_; }
  const char* name() const { return name_.c_str(); }

 private:
  int dir_;
  bool owned_ = false;  // dir_ was opened here
  bool ok_ = true;
  std::string name_;
};

}  // namespace platform
