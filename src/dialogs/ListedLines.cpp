#include "dialogs/ListedLines.h"

// Puts "\r\n" before each of the first kMaxListedFiles entries and counts the rest, so 25 entries
// give 20 lines followed by "and 5 more".
std::string ListedLines(const std::vector<std::string>& entries) {
  std::string list;
  for (std::size_t i = 0; i < entries.size() && i < kMaxListedFiles; ++i)
    list += "\r\n" + entries[i];
  if (entries.size() > kMaxListedFiles)
    list += "\r\nand " + std::to_string(entries.size() - kMaxListedFiles) + " more";
  return list;
}
