/*
 * Writes a copy whose audio frames have their global gain changed by a number of steps, and checks
 * such a copy by levelling the source again in memory and comparing it with what is read back from
 * the disk. Both hold the whole file in memory.
 */
#include "compile/LevelledCopy.h"

#include <cstdint>
#include <span>

#include "loudness/GlobalGain.h"

namespace {

bool WriteAll(platform::FileSystem& fs, const std::string& target, const std::string& bytes,
              bool& created) {
  const auto out = fs.createNewFile(target);
  // Recorded so the caller can tell a target never made from one left partial.
  created = out != nullptr;
  if (!out) return false;
  const bool written = out->write(bytes.data(), bytes.size());
  return out->close() && written;
}

// The source's bytes with the gain changed; false when it cannot be read.
bool LevelledBytes(platform::FileSystem& fs, const std::string& source, int steps,
                   std::string& bytes) {
  if (!platform::readWholeFile(fs, source, bytes)) return false;
  ApplyGlobalGainToFile(
      std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()), steps);
  return true;
}

}  // namespace

FileCopyResult CopyLevelledFile(platform::FileSystem& fs, const std::string& source,
                                const std::string& target, int steps) {
  std::string bytes;
  if (!LevelledBytes(fs, source, steps, bytes)) return FileCopyResult::NotCreated;
  bool created = false;
  if (!WriteAll(fs, target, bytes, created)) {
    // A target that was created but not fully written or closed is reported NotWritten, since it
    // exists and is partial.
    return created ? FileCopyResult::NotWritten : FileCopyResult::NotCreated;
  }
  fs.copyPermissions(source, target);
  fs.copyTimes(source, target);
  return FileCopyResult::Copied;
}

bool ReadsBackAsLevelled(platform::FileSystem& fs, const std::string& source,
                         const std::string& target, int steps) {
  std::string bytes;
  if (!LevelledBytes(fs, source, steps, bytes)) return false;
  const auto copy = fs.openReadFromDisk(target);
  // A size mismatch fails before any read; otherwise one read of the whole length must return
  // every byte, and all of them must match.
  if (!copy || copy->size() != static_cast<std::int64_t>(bytes.size())) return false;
  std::string back(bytes.size(), '\0');
  return copy->readAt(0, back.data(), back.size()) == static_cast<std::int64_t>(back.size()) &&
         back == bytes;
}
