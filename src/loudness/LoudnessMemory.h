#pragma once

#include <optional>
#include <string>

#include "loudness/LoudnessMeasure.h"
#include "platform/FileSystem.h"

// Results of earlier measures, by path and stamp (size and modification time), so that a file
// that did not change is decoded once. Used on the owner's thread only.
class LoudnessMemory {
 public:
  virtual ~LoudnessMemory() = default;
  // The result kept for the file with this stamp; nullopt when none (or the file changed).
  virtual std::optional<Loudness> recall(const std::string& path,
                                         const platform::FileStamp& stamp) = 0;
  // Keeps a result that will hold as long as the file does not change (see WorthKeeping).
  virtual void keep(const std::string& path, const platform::FileStamp& stamp,
                    const Loudness& result) = 0;
};

// A measure or a file that cannot be decoded stays so until the file changes; a file that could
// not be read or a cancelled measure may come out otherwise next time.
bool WorthKeeping(const Loudness& result);
