#include "tracks/PlaylistEntries.h"

#include <optional>
#include <string_view>

#include "metadata/LegacyText.h"
#include "tracks/PlaylistFile.h"
#include "tracks/PlaylistKeys.h"
#include "tracks/PlaylistUri.h"

namespace {

// The files the lines of one playlist file name.
class EntryResolver {
 public:
  EntryResolver(const std::string& playlistPath, platform::FileSystem& fs)
      : playlistPath_(playlistPath), fs_(fs) {}

  void resolve(const RawPlaylistEntry& entry, PlaylistEntries& result) const;

 private:
  std::string existingTrack(const RawPlaylistEntry& entry) const;
  std::string existingFileOfLine(std::string_view line) const;
  std::string existingFile(std::string_view line) const;
  std::string missingPath(const RawPlaylistEntry& entry) const;

  const std::string& playlistPath_;
  platform::FileSystem& fs_;
};

void EntryResolver::resolve(const RawPlaylistEntry& entry, PlaylistEntries& result) const {
  std::string path = existingTrack(entry);
  if (!path.empty())
    result.items.push_back({entry.name, std::move(path)});
  else if (IsWebAddress(TrackLineValue(entry.utf8())))
    ++result.webAddresses;
  else
    result.missingFiles.push_back(missingPath(entry));
}

// The file the entry names: found by its bytes first, then by its text. Empty when none exists.
std::string EntryResolver::existingTrack(const RawPlaylistEntry& entry) const {
  std::string path = existingFileOfLine(entry.bytes);
  if (path.empty() && !entry.text.empty()) path = existingFileOfLine(entry.text);
  return path;
}

// A file address is read as one, never the lenient way: its path may hold "=" or "\".
std::string EntryResolver::existingFileOfLine(std::string_view line) const {
  const std::optional<std::string> uriPath = FileUriPath(TrackLineValue(line));
  if (!uriPath) return existingFile(line);
  std::string path = existingFile(*uriPath);
  if (path.empty() && !IsUtf8(*uriPath)) path = existingFile(PathAsUtf8(*uriPath));
  if (path.empty()) {
    const std::string literal = LiteralTrackPath(line, playlistPath_);
    if (fs_.fileExists(literal)) path = literal;
  }
  return path;
}

// The existing file a line names: as it stands first, so that a name holding "\", ":" or "="
// is found; then read the lenient way. Empty when neither names a file.
std::string EntryResolver::existingFile(std::string_view line) const {
  // No file can have a zero byte in its name; the C interface would cut the path there.
  if (line.find('\0') != std::string_view::npos) return std::string();
  const std::string literal = LiteralTrackPath(line, playlistPath_);
  if (fs_.fileExists(literal)) return literal;
  const std::string lenient = ResolveTrackLine(line, playlistPath_);
  if (lenient != literal && fs_.fileExists(lenient)) return lenient;
  return std::string();
}

std::string EntryResolver::missingPath(const RawPlaylistEntry& entry) const {
  const std::string_view text = entry.utf8();
  const std::optional<std::string> uriPath = FileUriPath(TrackLineValue(text));
  return uriPath ? PathAsUtf8(ResolveTrackLine(*uriPath, playlistPath_))
                 : ResolveTrackLine(text, playlistPath_);
}

}  // namespace

PlaylistEntries ResolvePlaylistEntries(const std::vector<RawPlaylistEntry>& entries,
                                       const std::string& playlistPath, platform::FileSystem& fs) {
  const EntryResolver resolver(playlistPath, fs);
  PlaylistEntries result;
  for (const RawPlaylistEntry& entry : entries) resolver.resolve(entry, result);
  return result;
}
