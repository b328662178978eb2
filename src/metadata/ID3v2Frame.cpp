/*
 * Writes version 2.3 frames and finds their content behind the flag data. FrameBytes23 writes one
 * frame, FramesBytes23 joins them in list order, and the content helpers skip the bytes that
 * compression, encryption and grouping put first.
 */
#include "metadata/ID3v2Frame.h"

std::string FrameBytes23(const ID3v2Frame& frame) {
  std::string out = frame.id;
  const auto size = static_cast<std::uint32_t>(frame.payload.size());
  // The payload length goes out big-endian, most significant byte first; for example, 300 bytes
  // give 00 00 01 2C.
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((size >> shift) & 0xFF);
  out += static_cast<char>(frame.flags >> 8);
  out += static_cast<char>(frame.flags & 0xFF);
  out += frame.payload;
  return out;
}

std::string FramesBytes23(const ID3v2FrameList& frames) {
  std::string out;
  for (const ID3v2Frame& frame : frames) out += FrameBytes23(frame);
  return out;
}

std::size_t FlagDataSize23(std::uint16_t flags) {
  return ((flags & kFrame23Compressed) ? 4u : 0u) + ((flags & kFrame23Encrypted) ? 1u : 0u) +
         ((flags & kFrame23Grouped) ? 1u : 0u);
}

std::string_view FrameContent23(const ID3v2Frame& frame) {
  const std::size_t flagData = FlagDataSize23(frame.flags);
  // For example, flags 0x00A0 (compressed and grouped) skip 5 bytes; a payload of 5 bytes or fewer
  // yields empty content.
  return flagData >= frame.payload.size() ? std::string_view()
                                          : std::string_view(frame.payload).substr(flagData);
}

bool ContentIsPlain23(std::uint16_t flags) {
  return (flags & (kFrame23Compressed | kFrame23Encrypted)) == 0;
}
