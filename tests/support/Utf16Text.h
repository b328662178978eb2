#pragma once

#include <string>
#include <string_view>

// The bytes of a UTF-8 text in UTF-16 of either byte order, without a byte order mark.
std::string Utf16Text(std::string_view utf8, bool bigEndian);
