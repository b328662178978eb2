/*
 * Makes a volume name by decoding the UTF-8 name one code point at a time. The bytes of each
 * acceptable character are kept, and each unacceptable one becomes "_". It stops after
 * kIsoVolumeIdChars characters and then trims trailing spaces.
 */
#include "isoimage/IsoVolumeName.h"

#include <cstdint>
#include <string_view>

namespace {

constexpr char kFallbackName[] = "SONGLOOM";
constexpr char32_t kInvalid = 0xFFFFFFFF;
constexpr char32_t kLastUcs2 = 0xFFFF;
constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kDelete = 0x7F;

// The code point that starts at text[i], moving i past it; kInvalid for a broken sequence.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  // A byte from 0x80 to 0xBF cannot start a sequence, so it is invalid on its own.
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) > text.size()) return kInvalid;
  // The mask keeps the lead's payload bits: 0x1F for a two-byte lead, 0x0F for three bytes, 0x07
  // for four.
  char32_t point = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    const auto next = static_cast<unsigned char>(text[i]);
    // On a bad continuation byte, i stays on it, and the next call reads it as a lead.
    if ((next & 0xC0) != 0x80) return kInvalid;
    point = (point << 6) | (next & 0x3F);
    ++i;
  }
  return point;
}

bool Replaced(char32_t point) {
  return point == kInvalid || point > kLastUcs2 || point < kFirstPrintable || point == kDelete;
}

}  // namespace

std::string IsoVolumeName(const std::string& name) {
  std::string result;
  std::size_t characters = 0;
  // The limit counts characters, not bytes, and each "_" counts as one.
  for (std::size_t i = 0; i < name.size() && characters < kIsoVolumeIdChars; ++characters) {
    const std::size_t start = i;
    const char32_t point = NextCodePoint(name, i);
    if (Replaced(point))
      result += '_';
    else
      result.append(name, start, i - start);
  }
  while (!result.empty() && result.back() == ' ') result.pop_back();
  // Both an empty name and an all-blank name fall back here.
  return result.empty() ? kFallbackName : result;
}
