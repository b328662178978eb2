#pragma once

#include <string>
#include <vector>

#include "platform/FileSystem.h"

// How copying one file ended.
enum class FileCopyResult {
  Copied,      // in the folder, and read back as its source when that was asked
  Differs,     // in the folder, but it does not read back as its source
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

// Copies source into a new file target (never over an existing one): created, filled by the
// file system's own copy (inside the kernel where it can) and closed, then given the source's
// permission bits and times. Not flushed: the caller flushes all copies once, at the end, which
// spares a wait for the disk per file. Never Differs.
FileCopyResult CopyOneFile(platform::FileSystem& fs, const std::string& source,
                           const std::string& target, FileCopyBuffers& buffers);

// Whether the copy at target, read from the disk (after its flush), holds exactly the source's
// bytes; a file that cannot be read counts as different. buffers made for reading back.
bool ReadsBackAsSource(platform::FileSystem& fs, const std::string& source,
                       const std::string& target, FileCopyBuffers& buffers);
