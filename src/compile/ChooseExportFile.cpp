/*
 * Works out the file an export is saved to from a filter text of alternating descriptions and
 * patterns. FilterParts splits it at each '|', and FilterExtension takes the pattern at part
 * 2·index+1. WithFilterExtension asks IsFilterExtension whether the path's own extension is
 * replaced or kept. ChooseExportFile runs the save dialog, applies the extension and asks before
 * an existing file is replaced.
 */
#include "compile/ChooseExportFile.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/PathParts.h"
#include "tracks/PlaylistFile.h"

namespace {

std::vector<std::string_view> FilterParts(std::string_view filter) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t bar = filter.find('|', start);
    // The last part runs to the end. An empty text gives one empty part, and "a||b" gives an empty
    // middle one.
    parts.push_back(filter.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) return parts;
    start = bar + 1;
  }
}

// Whether extension (with its dot) is one that a filter writes, or its short form ".htm".
bool IsFilterExtension(std::string_view filter, std::string_view extension) {
  const auto same = [extension](std::string_view other) {
    return std::ranges::equal(extension, other, [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) ==
             std::tolower(static_cast<unsigned char>(b));
    });
  };
  // ".htm" counts whether or not any filter lists it.
  if (same(".htm")) return true;
  // Tries filters 0, 1, … until FilterExtension returns empty, which marks the end of the list.
  for (int index = 0;; ++index) {
    const std::string known = FilterExtension(filter, index);
    if (known.empty()) return false;
    if (same(known)) return true;
  }
}

}  // namespace

std::string FilterExtension(std::string_view filter, int index) {
  const std::vector<std::string_view> parts = FilterParts(filter);
  // Filter 1 of "TXT File|*.txt|HTML File|*.html" is part 3, "*.html".
  const std::size_t pattern = 2 * static_cast<std::size_t>(index) + 1;
  // A negative index, or one past the last pattern, gives an empty extension.
  if (index < 0 || pattern >= parts.size()) return std::string();
  std::string_view extension = parts[pattern];
  if (extension.starts_with('*')) extension.remove_prefix(1);
  return std::string(extension);
}

std::string WithFilterExtension(std::string_view path, std::string_view filter, int index) {
  const std::string stem = RemoveExtension(path);
  // The tail that RemoveExtension took off, such as ".txt"; empty when the name has none.
  const std::string_view own = path.substr(stem.size());
  const std::string extension = FilterExtension(filter, index);
  return (IsFilterExtension(filter, own) ? stem : std::string(path)) + extension;
}

std::string ChooseExportFile(UserDialogs& dialogs, platform::FileSystem& fs,
                             const std::string& filter) {
  const SaveFileChoice chosen = dialogs.chooseSaveFileAndFilter(filter);
  // An empty path means the dialog was cancelled.
  if (chosen.path.empty()) return std::string();
  const std::string path = WithFilterExtension(chosen.path, filter, chosen.filter);
  if (fs.fileExists(path) && !dialogs.askYesNo(ReplaceQuestion(path))) return std::string();
  return path;
}
