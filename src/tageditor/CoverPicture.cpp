/*
 * Loads a picture file to be set as a front cover, writes a cover's bytes back to a file, and
 * describes a cover's size for display. Loading and saving return an empty message on success and
 * a message naming the path on failure, never throwing.
 */
#include "tageditor/CoverPicture.h"

#include "metadata/ImageBytes.h"

namespace {

// 1234567 as "1,234,567".
std::string Grouped(std::size_t n) {
  std::string digits = std::to_string(n);
  // The index is signed so it can go below zero and end the loop; for "1234567" commas go in at 4
  // and then at 1, giving "1,234,567".
  for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return digits;
}

}  // namespace

CoverLoad LoadCoverPicture(platform::FileSystem& fs, const std::string& path) {
  const std::int64_t size = fs.fileSize(path);
  // A negative size is taken as missing too, and the size is checked before reading so a file that
  // is too large is never read into memory.
  if (!fs.fileExists(path) || size < 0) return {{}, "The picture \"" + path + "\" does not exist."};
  if (static_cast<std::uint64_t>(size) > kMaxPictureBytes) {
    return {{}, "The picture \"" + path + "\" is larger than 16 MB."};
  }
  std::string bytes;
  if (!platform::readWholeFile(fs, path, bytes)) {
    return {{}, "The picture \"" + path + "\" cannot be read."};
  }
  // The format is judged from the bytes themselves, not from the file's extension.
  const ImageFormat format = ShapeOfImage(bytes).format;
  if (format == ImageFormat::None) {
    return {{}, "The file \"" + path + "\" is neither a JPEG nor a PNG picture."};
  }
  return {ID3v2Picture{std::string(MimeTypeOf(format)), kFrontCoverType, "", std::move(bytes)}, ""};
}

std::string SaveCoverPicture(platform::FileSystem& fs, const ID3v2Picture& picture,
                             const std::string& path) {
  const bool saved = platform::ReplaceFileAtomically(fs, path, "~", [&](platform::WriteFile& out) {
    return out.write(picture.data.data(), picture.data.size());
  });
  return saved ? "" : "The picture could not be saved as \"" + path + "\".";
}

std::string CoverSizeText(const ID3v2Picture& picture) {
  const ImageShape shape = ShapeOfImage(picture.data);
  std::string text;
  // Pixels are shown only when both width and height came out positive; otherwise the text gives
  // just the byte count.
  if (shape.width > 0 && shape.height > 0) {
    text = std::to_string(shape.width) + " \u00D7 " + std::to_string(shape.height) + " pixels, ";
  }
  return text + Grouped(picture.data.size()) + " bytes";
}
