#pragma once

#include <optional>
#include <string>

#include "metadata/ID3v2Picture.h"
#include "platform/FileSystem.h"

// A picture file to set as a cover: its bytes must be a JPEG or PNG picture of at most
// kMaxPictureBytes. The picture, or the message that says why it is refused.
struct CoverLoad {
  std::optional<ID3v2Picture> picture;
  std::string error;
};

CoverLoad LoadCoverPicture(platform::FileSystem& fs, const std::string& path);

// Writes the picture's bytes to path, replacing it in one step; the message on failure, else
// empty.
std::string SaveCoverPicture(platform::FileSystem& fs, const ID3v2Picture& picture,
                             const std::string& path);

// "600 × 600 pixels, 52,431 bytes" (the pixels left out when the header does not give them).
std::string CoverSizeText(const ID3v2Picture& picture);
