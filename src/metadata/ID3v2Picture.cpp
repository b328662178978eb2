/*
 * Reads version 2.3 "APIC" frames as ID3v2Picture values and applies a cover edit to a frame list.
 * PictureOfFrame splits a frame by the "APIC" layout, and the helpers use it to find front covers
 * and descriptions already in use. ApplyCoverEdit removes the shown cover, replaces the first
 * front cover where it stands, or appends a new frame built by PictureFrame.
 */
#include "metadata/ID3v2Picture.h"

#include <algorithm>

#include "metadata/ID3v2FrameLayout.h"

namespace {

constexpr std::string_view kPictureId = "APIC";

// Flags 0 and the layout L1TB: JoinContent23 encodes the description and copies the MIME type,
// type byte and data unchanged.
ID3v2Frame PictureFrame(const ID3v2Picture& picture) {
  ContentFields fields;
  fields.fields = {{'L', picture.mime},
                   {'1', std::string(1, static_cast<char>(picture.type))},
                   {'T', picture.description},
                   {'B', picture.data}};
  return {std::string(kPictureId), 0, JoinContent23(fields)};
}

bool IsFrontCover(const ID3v2Frame& frame) {
  const auto picture = PictureOfFrame(frame);
  return picture && picture->type == kFrontCoverType;
}

bool DescriptionTaken(const ID3v2FrameList& frames, const std::string& description) {
  return std::any_of(frames.begin(), frames.end(), [&](const ID3v2Frame& frame) {
    const auto picture = PictureOfFrame(frame);
    return picture && picture->description == description;
  });
}

// Two pictures of a tag may not share a description.
std::string FreeDescription(const ID3v2FrameList& frames) {
  // The empty description while no picture has it; else "Cover", then "Cover 2", "Cover 3" and on,
  // the first that no picture holds.
  if (!DescriptionTaken(frames, "")) return "";
  std::string description = "Cover";
  for (int n = 2; DescriptionTaken(frames, description); ++n) description = "Cover " + std::to_string(n);
  return description;
}

}  // namespace

std::optional<ID3v2Picture> PictureOfFrame(const ID3v2Frame& frame) {
  if (frame.id != kPictureId || !ContentIsPlain23(frame.flags)) return std::nullopt;
  const auto fields = SplitContent(frame.id, FrameContent23(frame));
  if (!fields || fields->fields.size() < 4) return std::nullopt;
  // The '1' field only reads with exactly one byte, so value[0] exists.
  return ID3v2Picture{fields->fields[0].value, static_cast<std::uint8_t>(fields->fields[1].value[0]),
                      fields->fields[2].value, fields->fields[3].value};
}

int CoverIndex(const ID3v2FrameList& frames) {
  const auto front = std::find_if(frames.begin(), frames.end(), IsFrontCover);
  if (front != frames.end()) return static_cast<int>(front - frames.begin());
  const auto any = std::find_if(frames.begin(), frames.end(),
                                [](const ID3v2Frame& f) { return PictureOfFrame(f).has_value(); });
  return any == frames.end() ? -1 : static_cast<int>(any - frames.begin());
}

void ApplyCoverEdit(ID3v2FrameList& frames, const CoverEdit& edit) {
  if (!edit.picture) {
    // Follows CoverIndex, so without a front cover the first picture is the one removed.
    const int shown = CoverIndex(frames);
    if (shown >= 0) frames.erase(frames.begin() + shown);
    return;
  }
  ID3v2Picture picture = *edit.picture;
  picture.type = kFrontCoverType;
  const auto front = std::find_if(frames.begin(), frames.end(), IsFrontCover);
  if (front != frames.end()) {
    // front is a front cover, so PictureOfFrame on it has a value.
    picture.description = PictureOfFrame(*front)->description;
    *front = PictureFrame(picture);
    return;
  }
  picture.description = FreeDescription(frames);
  frames.push_back(PictureFrame(picture));
}
