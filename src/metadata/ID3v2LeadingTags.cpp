/*
 * Finds the run of ID3v2 tags at a file's start, reading one tag header at each offset and jumping
 * by its declared size until a header is short or does not parse, a size is 0 or kMostTags are
 * found.
 */
#include "metadata/ID3v2LeadingTags.h"

#include <array>

namespace {

// More tags in a row than any tagger leaves: what follows is read as audio.
constexpr std::size_t kMostTags = 16;

}  // namespace

LeadingTags FindLeadingTags(TagByteSource& source, std::int64_t fileSize,
                            const std::function<void(const id3v2::TagHeader&)>& onTag) {
  LeadingTags found;
  std::int64_t offset = 0;
  while (found.tags.size() < kMostTags) {
    const auto head = source.View(offset, id3v2::kTagHeaderSize);
    if (head.size() < id3v2::kTagHeaderSize) break;
    auto tag = id3v2::ParseTagHeader(head, fileSize - offset);
    if (!tag) break;
    tag->offset = offset;
    found.tags.push_back(*tag);
    if (onTag) onTag(*tag);
    // Here audioStart stays at this tag's own offset.
    if (tag->tagSize == 0) break;
    offset += tag->tagSize;
  }
  found.audioStart = offset;
  return found;
}

LeadingTags FindLeadingTags(platform::ReadFile& file) {
  std::array<std::uint8_t, 4096> window;
  TagByteSource source(file, window);
  return FindLeadingTags(source, file.size());
}
