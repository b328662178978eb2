#include "platform/LongPath.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <string_view>

namespace platform {

LongPath::LongPath(const std::string& path) : dir_(AT_FDCWD) {
  std::string_view rest = path;
  while (rest.size() >= PATH_MAX) {
    const std::size_t cut = rest.rfind('/', PATH_MAX - 1);
    if (cut == std::string_view::npos) {
      ok_ = false;  // a single name longer than any path
      return;
    }
    const std::string part(rest.substr(0, cut == 0 ? 1 : cut));  // "/" when the path starts there
    // O_PATH: the folder is only a starting point for the next part; no right to read it is needed.
    const int next = ::openat(dir_, part.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (owned_) ::close(dir_);
    dir_ = next;
    owned_ = next >= 0;
    if (next < 0) {
      ok_ = false;
      return;
    }
    rest.remove_prefix(cut + 1);
  }
  name_ = rest.empty() ? std::string(".") : std::string(rest);
}

LongPath::~LongPath() {
  if (owned_) ::close(dir_);
}

}  // namespace platform
