#pragma once

#include <string>

#include "compile/FileCopy.h"
#include "platform/FileSystem.h"

// Copies source into a new file target as CopyOneFile does (not flushed), with the global gain
// of its audio frames changed by `steps` on the way (see loudness/GlobalGain): the source stays
// as it is.
FileCopyResult CopyLevelledFile(platform::FileSystem& fs, const std::string& source,
                                const std::string& target, int steps);

// Whether the copy at target, read from the disk, holds the source's bytes levelled by steps;
// a file that cannot be read counts as different.
bool ReadsBackAsLevelled(platform::FileSystem& fs, const std::string& source,
                         const std::string& target, int steps);
