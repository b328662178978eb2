#pragma once

#include <string>
#include <vector>

#include "platform/FileSystem.h"

// How copying one file ended.
enum class FileCopyResult {
  Copied,      // on the disk, and read back as its source when that was asked
  Differs,     // on the disk, but it does not read back as its source
  NotCreated,  // the source could not be opened or the target not made: nothing was written
  NotWritten,  // the target was made, but writing, flushing or closing it failed: it is partial
};

// Room for the chunks of one copy and its read-back, made once for many files: large chunks keep
// the calls few, and one allocation serves the whole compilation.
struct FileCopyBuffers {
  std::vector<char> data;
  std::vector<char> readBack;  // empty unless reading back
};

// Chunks of 1 MiB: beyond that, larger calls gain nothing on a disk or a memory stick.
FileCopyBuffers MakeFileCopyBuffers(bool readBack);

// Copies source into a new file target (never over an existing one): created, written, flushed
// to the disk and closed, then given the source's permission bits and times. With readBack
// (buffers made for it), the copy is then read from the disk and compared with the source.
FileCopyResult CopyOneFile(platform::FileSystem& fs, const std::string& source,
                           const std::string& target, bool readBack, FileCopyBuffers& buffers);
