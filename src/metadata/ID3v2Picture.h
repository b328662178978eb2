#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "metadata/ID3v2Frame.h"

// A picture of a tag ("APIC"): its MIME type, its type (3 is the front cover), its description
// (UTF-8) and its bytes.
inline constexpr std::uint8_t kFrontCoverType = 3;

struct ID3v2Picture {
  std::string mime;
  std::uint8_t type = kFrontCoverType;
  std::string description;
  std::string data;

  friend bool operator==(const ID3v2Picture&, const ID3v2Picture&) = default;
};

// The picture a frame holds; nothing for another frame or one that cannot be read as it stands
// (compressed, encrypted, cut off before its type).
std::optional<ID3v2Picture> PictureOfFrame(const ID3v2Frame& frame);

// The picture shown as the cover: the first front cover, else the first picture; -1 for none.
int CoverIndex(const ID3v2FrameList& frames);

// The cover to set: a picture, or none to remove the one shown.
struct CoverEdit {
  std::optional<ID3v2Picture> picture;

  friend bool operator==(const CoverEdit&, const CoverEdit&) = default;
};

// A picture becomes the front cover: it replaces the first front cover where it stood (keeping
// that one's description), or goes after the frames, with a description no other picture has.
// Removing takes away the picture shown as the cover; every other picture stays.
void ApplyCoverEdit(ID3v2FrameList& frames, const CoverEdit& edit);
