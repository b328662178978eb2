#include "compile/FileCopy.h"

#include <cstring>

namespace {

constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

// Everything from the reader into the writer, up to the reader's end.
bool CopyContent(platform::ReadFile& in, platform::WriteFile& out, std::vector<char>& buffer) {
  for (std::int64_t offset = 0;;) {
    const std::int64_t got = in.readAt(offset, buffer.data(), buffer.size());
    if (got < 0) return false;
    if (got == 0) return true;
    if (!out.write(buffer.data(), static_cast<std::size_t>(got))) return false;
    offset += got;
  }
}

// Whether the copy holds exactly the source's bytes; a read that fails counts as a difference.
bool SameContent(platform::ReadFile& source, platform::ReadFile& copy, FileCopyBuffers& buffers) {
  if (source.size() != copy.size()) return false;
  for (std::int64_t offset = 0;;) {
    const std::int64_t a = source.readAt(offset, buffers.data.data(), buffers.data.size());
    const std::int64_t b = copy.readAt(offset, buffers.readBack.data(), buffers.readBack.size());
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
                           const std::string& target, bool readBack, FileCopyBuffers& buffers) {
  const auto in = fs.openRead(source);
  if (!in) return FileCopyResult::NotCreated;
  const auto out = fs.createNewFile(target);
  if (!out) return FileCopyResult::NotCreated;
  bool written = CopyContent(*in, *out, buffers.data) && out->flush();
  written = out->close() && written;
  if (!written) return FileCopyResult::NotWritten;
  // Best effort, as a FAT memory stick refuses some of them: the data is what counts.
  fs.copyPermissions(source, target);
  fs.copyTimes(source, target);
  if (!readBack) return FileCopyResult::Copied;
  const auto copy = fs.openReadFromDisk(target);
  return copy && SameContent(*in, *copy, buffers) ? FileCopyResult::Copied
                                                  : FileCopyResult::Differs;
}
