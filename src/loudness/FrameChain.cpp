/*
 * Finds MPEG audio frames by walking the bytes one position at a time. A header is accepted only
 * when it links to a neighbouring frame of the same stream. HeaderAt checks the sync bits and
 * rejects reserved field values, and SameStream compares version, layer and sample rate. After
 * each accepted header, FindFrameChain jumps a whole frame. IsStreamInfoFrame looks inside a
 * chained frame for a stream-info tag.
 */
#include "loudness/FrameChain.h"

#include <cstring>
#include <optional>

#include "metadata/MPEGTables.h"

namespace {

constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kVbriOffset = 36;

std::optional<MPEGFrameInfo> HeaderAt(std::span<const std::uint8_t> bytes, std::size_t at) {
  if (at + kHeaderSize > bytes.size()) return std::nullopt;
  // Eleven sync bits: 0xFF, then the top three bits of the next byte.
  if (bytes[at] != 0xFF || (bytes[at + 1] & 0xE0) != 0xE0) return std::nullopt;
  MPEGFrameInfo header = DecodeFrameHeader(bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]);
  // A reserved version, bitrate index 15 or sample rate index 3 makes the header unusable.
  const bool valid = header.versionBits != 1 && header.layerBits != 0 &&
                     header.bitrateIndex != 15 && header.sampleRateIndex != 3;
  if (!valid) return std::nullopt;
  return header;
}

bool SameStream(const MPEGFrameInfo& a, const MPEGFrameInfo& b) {
  return a.versionBits == b.versionBits && a.layerBits == b.layerBits &&
         a.sampleRateIndex == b.sampleRateIndex;
}

bool TextAt(std::span<const std::uint8_t> bytes, std::size_t at, const char* text) {
  return at + 4 <= bytes.size() && std::memcmp(bytes.data() + at, text, 4) == 0;
}

}  // namespace

FrameChain FindFrameChain(std::span<const std::uint8_t> bytes) {
  FrameChain chain;
  std::size_t pos = 0;
  std::optional<ChainedFrame> previous;
  while (pos + kHeaderSize <= bytes.size()) {
    const std::optional<MPEGFrameInfo> header = HeaderAt(bytes, pos);
    if (!header) {
      ++pos;
      continue;
    }
    // A free-format frame has no length to jump by, so it is only recorded and scanned past byte
    // by byte.
    if (header->bitrateIndex == 0) {
      chain.freeFormatSeen = true;
      ++pos;
      continue;
    }
    const std::size_t length = FrameLength(*header);
    const bool continues = previous && previous->offset + previous->length == pos &&
                           SameStream(previous->header, *header);
    const std::optional<MPEGFrameInfo> next = HeaderAt(bytes, pos + length);
    const bool followed = length > 0 && next && SameStream(*header, *next);
    // A lone header that neither continues the previous frame nor leads to a matching next one is
    // taken as a false sync.
    if (length == 0 || (!continues && !followed)) {
      ++pos;
      continue;
    }
    previous = ChainedFrame{pos, length, *header};
    chain.frames.push_back(*previous);
    pos += length;
  }
  return chain;
}

bool IsStreamInfoFrame(std::span<const std::uint8_t> bytes, const ChainedFrame& frame) {
  const std::size_t xing = frame.offset + SideInfoOffset(frame.header);
  return TextAt(bytes, xing, "Xing") || TextAt(bytes, xing, "Info") ||
         TextAt(bytes, frame.offset + kVbriOffset, "VBRI");
}
