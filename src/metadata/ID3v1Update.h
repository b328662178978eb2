#pragma once

#include <string>
#include <string_view>

#include "metadata/ID3v2FrameEdits.h"

// An ID3v1 tag (the 128-byte "TAG" block at the end of a file) with the edited texts written in,
// so that readers which prefer it show what the person set: title, artist, album, year, comment
// and genre (and a track number, where the block has the version 1.1 track byte). Texts go in as
// Latin-1 ("?" for other characters), cut to their fields and padded with zero bytes; a genre is
// its number in the genre table, 255 when it is not a name of the table. Fields not edited keep
// their bytes.
std::string UpdatedId3v1Block(std::string_view block, const ID3v2FrameEdits& edits);

// Whether the edits touch anything an ID3v1 tag holds.
bool EditsTouchId3v1(const ID3v2FrameEdits& edits);
