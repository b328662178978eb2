#pragma once

#include <cstddef>
#include <string>
#include <vector>

// At most this many entries are listed in a message; the rest are counted.
inline constexpr std::size_t kMaxListedFiles = 20;

// The entries of a message's list, each on a line of its own ("\r\n" before each, the message
// box's line break): the first kMaxListedFiles of them, then "and N more" for the rest.
std::string ListedLines(const std::vector<std::string>& entries);
