#include "tracks/PlaylistFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "dialogs/ListedLines.h"
#include "metadata/LegacyText.h"
#include "platform/PathParts.h"
#include "tracks/PlaylistEntries.h"
#include "tracks/PlaylistKeys.h"
#include "tracks/PlaylistParser.h"
#include "tracks/PlaylistTextLines.h"
#include "tracks/PlaylistUri.h"

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;
constexpr std::string_view kTempSuffix = ".songloom-tmp";
// Players agree that this kind is UTF-8, whatever its lines hold.
constexpr std::string_view kUtf8Extension = "M3U8";

bool StartsWithFileKey(std::string_view line) { return StartsWithKey(line, "file"); }

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool StartsWithDriveLetter(std::string_view path) {
  return path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':';
}

// What a reader could take for another kind of line than this relative path: a comment or name
// line, a PLS key or title, a file address, a drive ("C:" or "C:\"), a drive's root ("\"), this
// machine's root, or the "./" the writer puts in front of all these.
bool LooksLikeAnotherForm(std::string_view relative) {
  return relative.starts_with('#') || relative.starts_with('\\') || relative.starts_with('/') ||
         relative.starts_with("./") || StartsWithDriveLetter(relative) ||
         (StartsWithFileKey(relative) && relative.find('=') != std::string_view::npos) ||
         ParsePlsLine(relative).has_value() || StartsLikeFileUri(relative);
}

// A path relative to the playlist's folder made full. One "./" in front names that folder; what
// follows it is kept as written, so that the writer's "./" + "/x.mp3" comes back exactly.
std::string InPlaylistFolder(std::string_view relative, const std::string& playlistPath) {
  if (relative.starts_with("./")) relative.remove_prefix(2);
  return FolderPart(playlistPath) + std::string(relative);
}

std::string TooLargeErrorText(const std::string& path) {
  return ReadErrorText(path) + " The file is larger than " +
         std::to_string(kMaxPlaylistFileSize / (1024 * 1024)) + " MB and is not a playlist.";
}

std::string UnknownEncodingErrorText(const std::string& path) {
  return ReadErrorText(path) +
         " Its text is in none of the encodings a playlist is read in (UTF-8, UTF-16 with a byte "
         "order mark, Windows-1252).";
}

// Feeds the file's bytes, up to its size at opening, to the lines; false when a read fails.
bool FeedFile(platform::ReadFile& file, PlaylistTextLines& lines) {
  std::string chunk(kReadChunk, '\0');
  // Read no further than the size at opening, so a file that keeps growing ends.
  const std::int64_t size = file.size();
  for (std::int64_t offset = 0; offset < size;) {
    const auto want = static_cast<std::size_t>(
        std::min<std::int64_t>(size - offset, static_cast<std::int64_t>(chunk.size())));
    const std::int64_t got = file.readAt(offset, chunk.data(), want);
    if (got < 0) return false;
    if (got == 0) break;  // the file shrank since it was opened
    lines.feed(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
    offset += got;
  }
  lines.finish();
  return true;
}

}  // namespace

std::string LiteralTrackPath(std::string_view line, const std::string& playlistPath) {
  if (line.starts_with('/')) return std::string(line);
  return InPlaylistFolder(line, playlistPath);
}

std::string ResolveTrackLine(std::string_view line, const std::string& playlistPath) {
  if (StartsWithFileKey(line)) {
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos) line.remove_prefix(equals + 1);
  }
  std::string path(line);
  std::replace(path.begin(), path.end(), '\\', '/');
  if (StartsWithDriveLetter(path) && path.size() > 2 && path[2] == '/') path.erase(0, 2);
  return LiteralTrackPath(path, playlistPath);
}

RawPlaylistRead ReadRawPlaylistFile(const std::string& path, platform::FileSystem& fs) {
  RawPlaylistRead result;
  if (!fs.fileExists(path)) return result;
  auto file = fs.openRead(path);
  if (!file) {
    result.error = ReadErrorText(path);
    return result;
  }
  if (file->size() > kMaxPlaylistFileSize) {
    result.error = TooLargeErrorText(path);
    return result;
  }
  PlaylistParser parser;
  PlaylistTextLines lines(UpperExtension(path) == kUtf8Extension,
                          [&parser](const PlaylistLine& line) { parser.line(line); });
  if (!FeedFile(*file, lines)) {
    result.error = ReadErrorText(path);
    return result;
  }
  result.entries = parser.finish();
  if (result.entries.empty() && lines.heldZero()) result.error = UnknownEncodingErrorText(path);
  return result;
}

PlaylistReadResult ReadPlaylistFile(const std::string& path, platform::FileSystem& fs) {
  PlaylistReadResult result;
  RawPlaylistRead raw = ReadRawPlaylistFile(path, fs);
  if (raw.error) {
    result.error = std::move(raw.error);
    return result;
  }
  PlaylistEntries entries = ResolvePlaylistEntries(raw.entries, path, fs);
  result.entries = std::move(entries.items);
  result.missingFiles = std::move(entries.missingFiles);
  result.missing = static_cast<int>(result.missingFiles.size());
  result.webAddresses = entries.webAddresses;
  return result;
}

std::string M3UTrackPath(const std::string& playlistPath, const std::string& trackPath) {
  // The file is UTF-8: a path whose bytes are not is written as a file address, which names
  // the same bytes.
  if (!IsUtf8(trackPath)) return FileUri(trackPath);
  const std::string playlistFolder = FolderPart(playlistPath);
  const std::string trackFolder = FolderPart(trackPath);
  if (trackFolder.compare(0, playlistFolder.size(), playlistFolder) != 0) return trackPath;
  return M3URelativeTrackLine(std::string_view(trackPath).substr(playlistFolder.size()));
}

std::string M3URelativeTrackLine(std::string_view relative) {
  return LooksLikeAnotherForm(relative) ? "./" + std::string(relative) : std::string(relative);
}

// CR and LF inside a name or path would start a new line of the file.
std::string M3UOneLine(std::string_view text) {
  std::string result(text);
  std::replace(result.begin(), result.end(), '\r', ' ');
  std::replace(result.begin(), result.end(), '\n', ' ');
  return result;
}

std::string ComposeM3U(const std::string& playlistPath, const std::vector<M3UEntry>& entries) {
  std::string text = "#EXTM3U\r\n";
  for (const M3UEntry& entry : entries) {
    long long seconds = 0;
    if (entry.duration >= 1.0)  // also false for NaN
      seconds = static_cast<long long>(
          std::min(std::trunc(entry.duration),
                   static_cast<double>(std::numeric_limits<std::int32_t>::max())));
    text += "#EXTINF: " + std::to_string(seconds) + "," + M3UOneLine(entry.trackName) + "\r\n";
    text += M3UOneLine(M3UTrackPath(playlistPath, entry.path)) + "\r\n";
  }
  return text;
}

bool ReplaceFileContents(const std::string& path, std::string_view bytes,
                         platform::FileSystem& fs) {
  return platform::ReplaceFileAtomically(
      fs, path, std::string(kTempSuffix),
      [bytes](platform::WriteFile& file) { return file.write(bytes.data(), bytes.size()); });
}

std::string ReadErrorText(const std::string& path) { return "Cannot read file \"" + path + "\"."; }

std::string WriteErrorText(const std::string& path) {
  return "Cannot write file \"" + path + "\".";
}

std::string ReplaceQuestion(const std::string& path) {
  return "File " + FileNamePart(path) + " already exists. Replace?";
}

std::string WebAddressesMessage(int webAddresses) {
  return webAddresses == 1
             ? std::string("1 entry is a web address and was skipped")
             : std::to_string(webAddresses) + " entries are web addresses and were skipped";
}

std::string MissingFilesMessage(const std::vector<std::string>& missingFiles) {
  return std::to_string(missingFiles.size()) +
         " MP3 files were not added to MP3 Playlist\r\nbecause they don't exist on specified "
         "locations." +
         ListedLines(missingFiles);
}

std::string SkippedEntriesMessage(const std::vector<std::string>& missingFiles, int webAddresses) {
  std::string message = missingFiles.empty() ? std::string() : MissingFilesMessage(missingFiles);
  if (webAddresses > 0)
    message += (message.empty() ? "" : "\r\n") + WebAddressesMessage(webAddresses);
  return message;
}
