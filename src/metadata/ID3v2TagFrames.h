#pragma once

#include <cstddef>
#include <string>

#include "metadata/ID3v2Frame.h"
#include "metadata/ID3v2LeadingTags.h"
#include "metadata/TagWriteResult.h"
#include "platform/FileSystem.h"

// Every frame of the tags at the start of a file as version 2.3 frames, in order: frames of a
// version 2.3 tag byte for byte (de-unsynchronised if the tag was), those of versions 2.2 and 2.4
// converted. Frames of a later tag follow those of the first, leaving out each one the first
// already has (the same text frame, or a comment, picture, user text ... of the same
// description). A frame cut off by its tag's end keeps what the tag holds of it. Written when
// read; TagTooLarge
// for a tag above maxTagBytes; FileUnreadable on a read error.
TagWriteResult ReadTagFrames23(platform::ReadFile& file, const LeadingTags& leading,
                               std::size_t maxTagBytes, ID3v2FrameList& frames);

// An old tag is held in memory to keep its frames; a larger one is not rewritten.
inline constexpr std::size_t kMaxOldTagBytes = std::size_t{64} << 20;

// ReadTagFrames23 on the tags at the start of the file at path; FileUnreadable when it cannot
// be opened.
TagWriteResult ReadFileTagFrames23(platform::FileSystem& fs, const std::string& path,
                                   ID3v2FrameList& frames);

// What makes two frames the same frame: the id, with the description, owner or language for
// the frames of which a tag may hold several.
std::string FrameIdentity(const ID3v2Frame& frame);
