#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/FileSystem.h"

// The padding after the files that the writer adds, as burning programs expect: the read-ahead
// of a drive at the end of a disc then finds blocks to read.
inline constexpr std::int64_t kIsoTailSectors = 150;
inline constexpr std::int64_t kIsoSectorBytes = 2'048;

enum class IsoImageOutcome {
  Written,
  FolderUnreadable,  // the folder or one of its subfolders could not be listed, or mastered
  NameTaken,         // something already has the image's name: nothing written
  NotEnoughSpace,    // the image is larger than the free space beside it: nothing written
  NotWritten,        // writing failed; the partial image was removed
  Cancelled,         // the progress said stop; the partial image was removed
};

// Told the bytes written of the image's total as it is written (every megabyte); false stops
// the writing.
using IsoImageProgress = std::function<bool(std::int64_t written, std::int64_t total)>;

struct IsoImageResult {
  IsoImageOutcome outcome = IsoImageOutcome::FolderUnreadable;
  std::int64_t bytes = 0;  // the image's size, once it was laid out
};

// Masters the tree of a folder (its files and subfolders, which become the disc's root) as an
// ISO 9660 image with Joliet and Rock Ridge names: ISO level 1 for the primary names, the volume
// name as given (see IsoVolumeName), and kIsoTailSectors of padding. The image is laid out
// first, so its size is known before anything is written. The folders are listed through fs;
// the files' contents are read from the local disk by the mastering library.
class IsoImageWriter {
 public:
  explicit IsoImageWriter(platform::FileSystem& fs = platform::localFileSystem());

  // The size the image of folder takes, in bytes; -1 when it cannot be laid out.
  std::int64_t ImageBytes(const std::string& folder, const std::string& volumeName);

  // Writes the image of folder to imagePath, which nothing may have yet: into a new temporary
  // file beside it, renamed to imagePath once complete, so a failed image never stands under
  // that name. The free space beside imagePath is checked first.
  IsoImageResult Write(const std::string& folder, const std::string& volumeName,
                       const std::string& imagePath, const IsoImageProgress& progress = {});

 private:
  platform::FileSystem& fs_;
};
