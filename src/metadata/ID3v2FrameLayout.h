#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The fields of the frames whose content starts with a text-encoding byte, so that their texts
// can be decoded and written again in another encoding while every other byte stays as it was.
//
// A layout is a string of field codes after the encoding byte:
//   L  a Latin-1 string ended by a zero byte       T  a string in the frame's encoding, ended
//   U  Latin-1 bytes to the end (a URL)                by its zero character
//   R  strings in the frame's encoding to the end  J  the same, read as one text (values join
//   1, 3, 8  that many bytes as they are               with "/", as version 2.3 knows no lists)
//   B  bytes to the end as they are                S  to the end: a T and 4 bytes, repeated
// Empty for a frame without an encoding byte.
std::string_view LayoutOf(std::string_view id);

struct ContentField {
  char code;          // the layout code that read it
  std::string value;  // UTF-8 for T, R and J; the bytes as they are for the others
};

struct ContentFields {
  std::vector<ContentField> fields;
};

// The content (after the encoding byte's frame header and flag data) split by the layout of id;
// nothing when id has no layout, the encoding byte is unknown or a fixed field is cut off. A
// string without its terminator runs to the end of the content.
std::optional<ContentFields> SplitContent(std::string_view id, std::string_view content);

// The content again, its texts in encoding 0 (Latin-1) when every one fits, else 1 (UTF-16 with
// a byte-order mark): a frame of version 2.3.
std::string JoinContent23(const ContentFields& texts);

// Whether the content already is what version 2.3 allows: encoding 0 or 1, and no second value
// in a text frame.
bool ContentIsValid23(std::string_view id, std::string_view content);
