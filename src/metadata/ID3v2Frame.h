#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A frame as a version 2.3 tag holds it: the tag writer reads every frame of an old tag into this
// shape (converting those of versions 2.2 and 2.4), changes the few that were edited and writes
// them all out again.
struct ID3v2Frame {
  std::string id;  // four characters
  std::uint16_t flags = 0;
  std::string payload;  // after the 10-byte header: any flag data, then the content

  friend bool operator==(const ID3v2Frame&, const ID3v2Frame&) = default;
};

using ID3v2FrameList = std::vector<ID3v2Frame>;

// A version 2.3 frame's bytes: id, 32-bit big-endian size, flags, payload. A frame read from a
// version 2.3 tag comes out byte for byte as it was.
std::string FrameBytes23(const ID3v2Frame& frame);
std::string FramesBytes23(const ID3v2FrameList& frames);

// Version 2.3 frame format flags and the bytes each puts before the content, in this order.
enum : std::uint16_t {
  kFrame23Compressed = 0x0080,  // 4 bytes: the decompressed size
  kFrame23Encrypted = 0x0040,   // 1 byte: the method
  kFrame23Grouped = 0x0020,     // 1 byte: the group
};

// Bytes of flag data before the content of a version 2.3 frame.
std::size_t FlagDataSize23(std::uint16_t flags);
// Whether the content can be read as it stands (neither compressed nor encrypted).
bool ContentIsPlain23(std::uint16_t flags);
// The content after the flag data (empty when the payload is shorter than its flag data).
std::string_view FrameContent23(const ID3v2Frame& frame);
