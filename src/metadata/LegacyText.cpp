/*
 * Converts outside text to UTF-8. A text that already decodes as UTF-8 is kept, and anything else
 * is read byte by byte as Windows-1252. Paths are judged part by part between the slashes.
 */
#include "metadata/LegacyText.h"

#include <array>

#include "metadata/TextCodec.h"

namespace {

// Windows-1252 bytes 0x80 … 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t Windows1252Character(unsigned char byte) {
  // Only bytes 0x80 through 0x9F go through the table; every other byte is the code point of the
  // same number.
  return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : char32_t(byte);
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
  for (std::size_t pos = 0; pos < bytes.size();) {
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    // Any byte at or above 0x80 must begin a valid sequence, and a single invalid step rejects the
    // whole text.
    const Utf8Step step = DecodeUtf8At(bytes, pos);
    if (!step.valid) return false;
    pos += step.length;
  }
  return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2);
  for (const char c : bytes) AppendUtf8(out, Windows1252Character(static_cast<unsigned char>(c)));
  return out;
}

std::string TextAsUtf8(std::string_view bytes) {
  return IsUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

std::string PathAsUtf8(std::string_view path) {
  if (IsUtf8(path)) return std::string(path);
  std::string out;
  out.reserve(path.size() + path.size() / 2);
  for (std::size_t start = 0;;) {
    // On the last part slash is npos, so slash - start is huge and substr takes the rest of the
    // path.
    const std::size_t slash = path.find('/', start);
    out += TextAsUtf8(path.substr(start, slash - start));
    if (slash == std::string_view::npos) return out;
    out += '/';
    start = slash + 1;
  }
}
