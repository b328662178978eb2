/*
 * Reads, cleans and writes the list of library folders kept in a text file. Reading takes the
 * whole file, drops a leading byte order mark, decides whether CRs end lines, splits at LF and
 * hands the lines to CleanLibraryFolders. That cleaning is the only filter: writing runs it too,
 * so both directions keep the same rules. Writing puts a "#" header line first, which the cleaning
 * drops on the next read, creates the file's folder and replaces the file in one step.
 */
#include "browser/LibraryFolders.h"

#include <algorithm>
#include <string_view>

#include "platform/PathParts.h"

namespace {

constexpr char kTempSuffix[] = ".songloom-tmp";
constexpr char kHeader[] =
    "# Songloom library folders: one folder a line. Without any, the local disks are scanned.\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// At least one character is kept, so "/" stays "/"; "/music//" becomes "/music".
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// False for text without any LF, and for a LF at the very start or without a CR before it:
// "a\r\nb\r\n" gives true, "a\r\nb\n" gives false.
bool EveryLineEndsInCrLf(std::string_view text) {
  bool any = false;
  for (std::size_t lf = text.find('\n'); lf != std::string_view::npos;
       lf = text.find('\n', lf + 1)) {
    if (lf == 0 || text[lf - 1] != '\r') return false;
    any = true;
  }
  return any;
}

}  // namespace

std::vector<std::string> CleanLibraryFolders(const std::vector<std::string>& folders) {
  std::vector<std::string> clean;
  for (const std::string& folder : folders) {
    // This one test also drops the empty lines, relative paths and "#" lines of the file, none of
    // which starts with "/".
    if (!folder.starts_with('/') || folder.find('\n') != std::string::npos) continue;
    std::string path = WithoutTrailingSlash(folder);
    // Trimmed before the duplicate test, so "/a/" after "/a" is dropped and the first one keeps
    // its place.
    if (std::ranges::find(clean, path) == clean.end()) clean.push_back(std::move(path));
  }
  return clean;
}

std::vector<std::string> ReadLibraryFolders(platform::FileSystem& fs, const std::string& file) {
  std::string content;
  // A missing or unreadable file gives no folders.
  if (!platform::readWholeFile(fs, file, content)) return {};
  std::string_view text = content;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // The file is written with LF alone, so a CR there belongs to a folder's name; only a file
  // whose every line ends in CR LF (edited on Windows) has CRs that end lines.
  const bool crlf = EveryLineEndsInCrLf(text);
  std::vector<std::string> lines;
  while (!text.empty()) {
    // A last line without LF runs to the end of the text.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // With CR LF lines, "/m\r\n" gives "/m"; otherwise the CR stays in the folder's name.
    if (crlf && end < text.size() && line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    // The min stops at the end of the text after a last line without LF, which ends the loop.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return CleanLibraryFolders(lines);
}

bool WriteLibraryFolders(platform::FileSystem& fs, const std::string& file,
                         const std::vector<std::string>& folders) {
  std::string text = kHeader;
  for (const std::string& folder : CleanLibraryFolders(folders)) text += folder + "\n";
  // A size of 1 or less passes over an empty folder part and the root "/", which need no creating.
  const std::string folder = FolderPart(file);
  if (folder.size() > 1) platform::CreateFolderPath(fs, WithoutTrailingSlash(folder));
  return platform::ReplaceFileAtomically(fs, file, kTempSuffix, [&](platform::WriteFile& out) {
    return out.write(text.data(), text.size());
  });
}
