#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "metadata/ID3v2Format.h"
#include "metadata/TagByteSource.h"
#include "platform/FileSystem.h"

// The ID3v2 tags at the start of a file: usually one, but some taggers put a new tag in front of
// the old one instead of replacing it, so several may follow each other before the audio.
struct LeadingTags {
  std::vector<id3v2::TagHeader> tags;  // in file order, each with its offset
  std::int64_t audioStart = 0;         // after the last of them

  bool empty() const { return tags.empty(); }
};

// Looks only at the 10-byte headers, through the source's window (so the usual small tags cost
// no read of their own). A tag whose declared size runs past the end of the file (size 0) ends
// the row: nothing after it is known to be a tag. Empty when the file does not begin with a tag
// or its header cannot be read.
// onTag sees each tag as it is found, before the next header is looked for, so that reading its
// frames through the same source finds its first bytes still in the window.
LeadingTags FindLeadingTags(TagByteSource& source, std::int64_t fileSize,
                            const std::function<void(const id3v2::TagHeader&)>& onTag = {});
// The same through a window of its own.
LeadingTags FindLeadingTags(platform::ReadFile& file);
