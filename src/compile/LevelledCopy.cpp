#include "compile/LevelledCopy.h"

#include <cstdint>
#include <span>

#include "loudness/GlobalGain.h"

namespace {

bool WriteAll(platform::FileSystem& fs, const std::string& target, const std::string& bytes,
              bool& created) {
  const auto out = fs.createNewFile(target);
  created = out != nullptr;
  if (!out) return false;
  bool written = out->write(bytes.data(), bytes.size()) && out->flush();
  return out->close() && written;
}

bool ReadsBackAs(platform::FileSystem& fs, const std::string& target, const std::string& bytes) {
  const auto copy = fs.openReadFromDisk(target);
  if (!copy || copy->size() != static_cast<std::int64_t>(bytes.size())) return false;
  std::string back(bytes.size(), '\0');
  return copy->readAt(0, back.data(), back.size()) == static_cast<std::int64_t>(back.size()) &&
         back == bytes;
}

}  // namespace

FileCopyResult CopyLevelledFile(platform::FileSystem& fs, const std::string& source,
                                const std::string& target, int steps, bool readBack) {
  std::string bytes;
  if (!platform::readWholeFile(fs, source, bytes)) return FileCopyResult::NotCreated;
  ApplyGlobalGainToFile(
      std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()), steps);
  bool created = false;
  if (!WriteAll(fs, target, bytes, created)) {
    return created ? FileCopyResult::NotWritten : FileCopyResult::NotCreated;
  }
  fs.copyPermissions(source, target);
  fs.copyTimes(source, target);
  if (!readBack) return FileCopyResult::Copied;
  return ReadsBackAs(fs, target, bytes) ? FileCopyResult::Copied : FileCopyResult::Differs;
}
