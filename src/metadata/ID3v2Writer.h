#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "metadata/ID3v2FrameEdits.h"
#include "metadata/ID3v2TagEdits.h"
#include "metadata/TagWriteResult.h"
#include "platform/FileSystem.h"

// Writing a version 2.3.0 tag: the edited frames among all the others, and the replacement of a
// file's tags through a temporary file renamed over it.

// Texts of the frames of ID3v2FrameIds, in that order, UTF-8; empty ones are
// left out. The track is its decimal digits.
using ID3v2FrameTexts = std::array<std::string, 12>;

// The frames of a tag holding only these texts, in the order of ID3v2FrameIds, without header.
// A text goes out as Latin-1 (encoding 0) when every character fits, else as UTF-16 with a
// byte-order mark (encoding 1).
std::string BuildID3v2Frames(const ID3v2FrameTexts& texts);

// Header (version 3.0, flags 0, size in 7-bit groups) and body, without
// padding; nothing when the body is too large for the 28-bit size.
std::optional<std::string> BuildID3v2Tag(std::string_view body);

// Rewrites the file with one version 2.3 tag in place of the tags at its start: every frame they
// held, converted to version 2.3 where needed (see ReadTagFrames23), with the edits applied (see
// ApplyFrameEdits) and the user texts set (see ApplyUserTextEdits); then the audio after the
// old tags. An ID3v1 tag at the end gets the edited
// texts too; a file without one gets none. The file is replaced in one step: on any failure it
// keeps its old content, the temporary file is removed and the result says what failed.
TagWriteResult ReplaceID3v2Tag(platform::FileSystem& fs, const std::string& fileName,
                               const ID3v2FrameEdits& edits, const UserTextEdits& userTexts = {});
// The same with every kind of edit (see ApplyTagEdits); only the texts reach an ID3v1 tag.
TagWriteResult ReplaceID3v2Tag(platform::FileSystem& fs, const std::string& fileName,
                               const ID3v2TagEdits& edits);
