/*
 * Derives the compilation folder's path and the copies' file names from the playlist name, the
 * track and its source path. Position numbers are zero-padded to the digit count of the total, so
 * the copies' names sort in playlist order. Source file names go through TextAsUtf8, so copies and
 * messages show them as UTF-8.
 */
#include "compile/CompilationNames.h"

#include "metadata/LegacyText.h"
#include "platform/PathParts.h"

std::string CompilationBaseName(const PlaylistName& playlistName) {
  return WithoutSeparators(playlistName.shown());
}

std::string CompilationFolderPath(const std::string& destination, const std::string& baseName) {
  // The root "/" already ends in a separator, so "/" with "Mix" gives "/Mix" rather than "//Mix";
  // an empty destination also gives "/Mix".
  const bool endsInSeparator = !destination.empty() && destination.back() == '/';
  return destination + (endsInSeparator ? "" : "/") + baseName;
}

// Counts the decimal digits: 9 gives 1, 12 gives 2, 100 gives 3.
int PrefixWidth(int count) { return static_cast<int>(std::to_string(count).size()); }

std::string PositionPrefix(int position, int count) {
  std::string prefix = std::to_string(position);
  const std::size_t width = static_cast<std::size_t>(PrefixWidth(count));
  // Position 7 of 12: the width is 2, so "7" becomes "07" and then "07 "; a position already that
  // wide is left as it is.
  if (prefix.size() < width) prefix.insert(0, width - prefix.size(), '0');
  return prefix + " ";
}

std::string SourceFileName(std::string_view source) { return TextAsUtf8(FileNamePart(source)); }

std::string TrackNamedFile(const CompilationTrack& track) {
  const std::string file = SourceFileName(track.source);
  // A name that is empty or only blanks falls back to the source's own file name.
  if (track.name.find_first_not_of(' ') == std::string::npos) return file;
  std::string name = WithoutSeparators(track.name);
  // Only bytes below 0x20 and DEL are replaced; bytes from 0x80 up are kept, since UTF-8 multibyte
  // characters lie there.
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '_';
  // The extension is taken from the last dot, so "a.b.mp3" gives ".mp3"; a file name without a dot
  // adds no extension.
  const std::size_t dot = file.rfind('.');
  return dot == std::string::npos ? name : name + file.substr(dot);
}

std::string TargetName(int row, int count, std::string_view source) {
  return PositionPrefix(row, count) + SourceFileName(source);
}
