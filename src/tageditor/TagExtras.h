#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "metadata/ID3v2Frame.h"
#include "metadata/ID3v2Picture.h"
#include "metadata/ID3v2TagEdits.h"
#include "platform/FileSystem.h"

// The fields the tag editor shows below the six texts: the track and disc numbers with their
// totals (digits as typed), the album artist and the composer (UTF-8). Members all have
// initializers, so designated initializers may name any few of them.
struct MoreTagFields {
  std::string track{};
  std::string trackTotal{};
  std::string disc{};
  std::string discTotal{};
  std::string albumArtist{};
  std::string composer{};

  friend bool operator==(const MoreTagFields&, const MoreTagFields&) = default;
};

// Those fields and the cover of a file's tags.
struct TagExtras {
  MoreTagFields fields;
  std::optional<ID3v2Picture> cover;
};

TagExtras TagExtrasOf(const ID3v2FrameList& frames);
// From the tags at the start of the file; nothing when they cannot be read.
TagExtras ReadTagExtras(platform::FileSystem& fs, const std::string& path);

// "5/12" as "5" and "12"; "5" as "5" and "".
std::pair<std::string, std::string> SplitNumberPair(std::string_view text);
// "5" and "12" as "5/12"; a total without its number is nothing, as a frame cannot begin with it.
std::string NumberPairText(std::string_view number, std::string_view total);
// Empty, or up to four digits: what a number field takes.
bool IsNumberFieldText(std::string_view text);

// The edits that make the fields read into the fields wanted: only those that differ.
ID3v2TagEdits MoreFieldEdits(const MoreTagFields& read, const MoreTagFields& wanted);
