#include "metadata/ImageBytes.h"

#include <cstdint>

namespace {

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

ImageShape PngShape(std::string_view bytes) {
  ImageShape shape{ImageFormat::Png};
  // The first chunk is "IHDR": its width and height follow the chunk's length and type.
  if (bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR") {
    shape.width = static_cast<int>(BigEndian(bytes, 16, 4) & 0x7FFFFFFF);
    shape.height = static_cast<int>(BigEndian(bytes, 20, 4) & 0x7FFFFFFF);
  }
  return shape;
}

// A start-of-frame marker (C0 to CF, except C4, C8 and CC, which are tables and others).
bool IsStartOfFrame(unsigned char marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

ImageShape JpegShape(std::string_view bytes) {
  ImageShape shape{ImageFormat::Jpeg};
  std::size_t at = 2;
  while (at + 4 <= bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF) {
    const auto marker = static_cast<unsigned char>(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    const std::size_t length = BigEndian(bytes, at + 2, 2);
    if (IsStartOfFrame(marker)) {
      if (at + 9 <= bytes.size()) {
        shape.height = static_cast<int>(BigEndian(bytes, at + 5, 2));
        shape.width = static_cast<int>(BigEndian(bytes, at + 7, 2));
      }
      break;
    }
    if (marker == 0xDA || length < 2) break;  // the image data starts: no size before it
    at += 2 + length;
  }
  return shape;
}

}  // namespace

ImageShape ShapeOfImage(std::string_view bytes) {
  if (bytes.size() >= 8 && bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1A\n", 8)) {
    return PngShape(bytes);
  }
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF") return JpegShape(bytes);
  return {};
}

std::string_view MimeTypeOf(ImageFormat format) {
  switch (format) {
    case ImageFormat::Jpeg: return "image/jpeg";
    case ImageFormat::Png: return "image/png";
    case ImageFormat::None: break;
  }
  return {};
}
