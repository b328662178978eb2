/*
 * Copies one file into a new target through the file system's own copy, and compares a finished
 * copy with its source chunk by chunk. Both work with caller-made buffers, one for data and one
 * for read-back, so many files share one allocation.
 */
#include "compile/FileCopy.h"

#include <cstring>

namespace {

constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

// Whether the copy holds exactly the source's bytes; a read that fails counts as a difference.
bool SameContent(platform::ReadFile& source, platform::ReadFile& copy, FileCopyBuffers& buffers) {
  if (source.size() != copy.size()) return false;
  for (std::int64_t offset = 0;;) {
    const std::int64_t a = source.readAt(offset, buffers.data.data(), buffers.data.size());
    const std::int64_t b = copy.readAt(offset, buffers.readBack.data(), buffers.readBack.size());
    // Both reads must return the same count each round, so a count of 0 from both at once means
    // every byte matched.
    if (a < 0 || a != b) return false;
    if (a == 0) return true;
    if (std::memcmp(buffers.data.data(), buffers.readBack.data(), static_cast<std::size_t>(a)) != 0)
      return false;
    offset += a;
  }
}

}  // namespace

FileCopyBuffers MakeFileCopyBuffers(bool readBack) {
  FileCopyBuffers buffers;
  buffers.data.resize(kChunkBytes);
  if (readBack) buffers.readBack.resize(kChunkBytes);
  return buffers;
}

FileCopyResult CopyOneFile(platform::FileSystem& fs, const std::string& source,
                           const std::string& target, FileCopyBuffers& buffers) {
  const auto in = fs.openRead(source);
  if (!in) return FileCopyResult::NotCreated;
  const auto out = fs.createNewFile(target);
  if (!out) return FileCopyResult::NotCreated;
  bool written = fs.copyFileContent(*in, *out, buffers.data);
  // The target is closed even after a failed copy, and a failed close also makes the result
  // NotWritten.
  written = out->close() && written;
  if (!written) return FileCopyResult::NotWritten;
  // Best effort, as a FAT memory stick refuses some of them: the data is what counts.
  fs.copyPermissions(source, target);
  fs.copyTimes(source, target);
  return FileCopyResult::Copied;
}

bool ReadsBackAsSource(platform::FileSystem& fs, const std::string& source,
                       const std::string& target, FileCopyBuffers& buffers) {
  const auto in = fs.openRead(source);
  // The target is opened only when the source opened, and from the disk, so the comparison sees
  // what was written there.
  const auto copy = in ? fs.openReadFromDisk(target) : nullptr;
  return copy && SameContent(*in, *copy, buffers);
}
