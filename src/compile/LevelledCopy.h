#pragma once

#include <string>

#include "compile/FileCopy.h"
#include "platform/FileSystem.h"

// Copies source into a new file target as CopyOneFile does, with the global gain of its audio
// frames changed by `steps` on the way (see loudness/GlobalGain): the source stays as it is.
// With readBack, the copy is read from the disk and compared with the levelled bytes.
FileCopyResult CopyLevelledFile(platform::FileSystem& fs, const std::string& source,
                                const std::string& target, int steps, bool readBack);
