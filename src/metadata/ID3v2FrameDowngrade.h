#pragma once

#include <string>
#include <string_view>

#include "metadata/ID3v2Format.h"
#include "metadata/ID3v2Frame.h"

// Carrying frames of a version 2.4 tag over into a version 2.3 tag, which knows only the text
// encodings 0 (Latin-1) and 1 (UTF-16 with BOM), other flags, and dates of its own.

struct EncodedText {
  char encoding;
  std::string bytes;
};

// A UTF-8 text as Latin-1 (encoding 0) when every character fits, else as
// UTF-16 little-endian with a byte-order mark (encoding 1); no terminator.
EncodedText EncodeId3v23Text(std::string_view utf8);

// The version 2.3 frames for one version 2.4 frame (payload as stored, after its header):
// - texts in UTF-8 or UTF-16BE are written again in Latin-1 or UTF-16 with BOM, descriptions,
//   languages and binary fields kept; a list of values in a text frame joins with "/";
// - "TDRC" becomes "TYER" with "TDAT" and "TIME" as far as the date goes, "TDOR" becomes "TORY",
//   "TIPL" becomes "IPLS", a genre list becomes references or names ("TCON");
// - other frames that only version 2.4 knows are kept as they are (players read them);
// - the flags and the data they add are carried over; a compressed or encrypted frame keeps
//   its content unread.
// A frame whose payload is cut short before its content becomes an empty frame. Empty for a
// frame that cannot be carried over (an id that is not one, a compressed frame without its
// decompressed size).
ID3v2FrameList Frame24As23(const id3v2::FrameHeader& frame, const id3v2::TagHeader& tag,
                           std::string payload);
