#pragma once

#include <cstddef>
#include <string_view>

// What a picture's bytes are, told by the bytes themselves (not by a name or a MIME type), and
// its size in pixels where its header gives it.
enum class ImageFormat { None, Jpeg, Png };

struct ImageShape {
  ImageFormat format = ImageFormat::None;
  int width = 0;  // 0 when the header does not say
  int height = 0;
};

ImageShape ShapeOfImage(std::string_view bytes);

// "image/jpeg", "image/png"; empty for None.
std::string_view MimeTypeOf(ImageFormat format);

// A picture larger than this is not put into a tag: players choke on it and every tag write
// would copy it.
inline constexpr std::size_t kMaxPictureBytes = std::size_t{16} << 20;
