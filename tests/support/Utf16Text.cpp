/*
 * Converts to UTF-16 little-endian, then swaps each byte pair when big-endian order is asked.
 */
#include "support/Utf16Text.h"

#include <utility>

#include "metadata/TextCodec.h"

std::string Utf16Text(std::string_view utf8, bool bigEndian) {
  std::string bytes = Utf8ToUtf16Le(utf8);
  if (bigEndian)
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
  return bytes;
}
