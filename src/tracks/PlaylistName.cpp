/*
 * Derives the texts that the caption, the edit box and the save dialog use from a PlaylistName,
 * choosing by whether its text was typed or is a file's path.
 */
#include "tracks/PlaylistName.h"

#include <algorithm>
#include <utility>

#include "metadata/LegacyText.h"
#include "platform/PathParts.h"

namespace {

constexpr char kUntitled[] = "Untitled";
constexpr char kPlaylistExtension[] = ".m3u";

// When the extension, as UpperExtension gives it, is "M3U", no second extension is added.
bool EndsWithPlaylistExtension(const std::string& name) { return UpperExtension(name) == "M3U"; }

}  // namespace

PlaylistName PlaylistName::OfFile(std::string path) { return PlaylistName(std::move(path), false); }

PlaylistName PlaylistName::Typed(std::string text) { return PlaylistName(std::move(text), true); }

std::string PlaylistName::shown() const {
  if (empty()) return kUntitled;
  // A file's name may come from a file system that does not use UTF-8: it is shown decoded.
  return typed_ ? text_ : TextAsUtf8(RemoveExtension(FileNamePart(text_)));
}

std::string PlaylistName::editable() const { return empty() ? std::string() : shown(); }

std::string PlaylistName::proposedFileName() const {
  // A file's path is returned unchanged, with its separators; an untitled name gives an empty
  // string.
  if (!typed_ || empty()) return text_;
  const std::string name = WithoutSeparators(text_);
  // Typed "Road/Trip" becomes "Road_Trip.m3u".
  return EndsWithPlaylistExtension(name) ? name : name + kPlaylistExtension;
}

std::string WithoutSeparators(std::string text) {
  // Only "/" is replaced; "\" and every other character stay.
  std::ranges::replace(text, '/', '_');
  return text;
}
