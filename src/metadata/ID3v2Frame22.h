#pragma once

#include <optional>
#include <string_view>

#include "metadata/ID3v2Frame.h"

// A frame of a version 2.2 tag as version 2.3 holds it: the three-letter id mapped to its
// four-letter counterpart, a picture's image format turned into a MIME type, a link's frame id
// mapped. Texts need no change (version 2.2 knows only Latin-1 and UTF-16). Nothing for a frame
// without a counterpart.
std::optional<ID3v2Frame> Frame22As23(std::string_view id, std::string_view payload);

// The version 2.3 id of a version 2.2 id; empty when there is none.
std::string_view FrameId22As23(std::string_view id);
