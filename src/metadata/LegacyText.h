#pragma once

#include <string>
#include <string_view>

// Texts that come from outside and need not be UTF-8: lines of playlists written by older
// players, and file names made on systems with an 8-bit code page. Inside, every name is UTF-8.

bool IsUtf8(std::string_view bytes);

// Each byte as its Windows-1252 character; the five bytes that code page leaves unassigned
// become the control characters of the same number.
std::string Windows1252ToUtf8(std::string_view bytes);

// Bytes that are UTF-8 unchanged; any other text read as Windows-1252 as a whole.
std::string TextAsUtf8(std::string_view bytes);

// A path or file name as it is shown and written: each part between "/" read as TextAsUtf8
// reads it, so a name in another code page does not spoil the UTF-8 names around it.
std::string PathAsUtf8(std::string_view path);
