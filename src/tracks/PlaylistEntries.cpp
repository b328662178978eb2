#include "tracks/PlaylistEntries.h"

#include <algorithm>
#include <utility>

#include "metadata/LegacyText.h"
#include "tracks/PlaylistFile.h"
#include "tracks/PlaylistKeys.h"
#include "tracks/PlaylistUri.h"

namespace {

constexpr std::string_view kExtInf = "#EXTINF:";

bool ContainsMp3(std::string_view line) {
  for (std::size_t i = 0; i + 4 <= line.size(); ++i) {
    if (line[i] == '.' && StartsWithKey(line.substr(i + 1), "mp3")) return true;
  }
  return false;
}

// The path or address a line gives: a PLS line's value, else the whole line.
std::string_view ValueOf(std::string_view line) {
  const std::optional<PlsLine> pls = ParsePlsLine(line);
  return pls && pls->key == PlsLine::Key::File ? pls->value : line;
}

}  // namespace

void PlaylistEntryReader::line(const PlaylistLine& line) {
  // Only at the start of a line: a track's path may hold these characters too.
  if (line.text.starts_with(kExtInf)) {
    pendingName_ = std::string(ExtInfName(line.text.substr(kExtInf.size())));
    return;
  }
  const std::optional<PlsLine> pls = ParsePlsLine(line.text);
  if (pls && pls->key == PlsLine::Key::Title) {
    titles_[pls->number] = std::string(pls->value);
    return;
  }
  const std::string_view value = ValueOf(line.text);
  if (!ContainsMp3(value) && !IsWebAddress(value)) return;
  Entry entry;
  entry.bytes = std::string(line.bytes);
  if (line.text != line.bytes) entry.text = std::string(line.text);
  entry.name = std::exchange(pendingName_, std::string());
  if (pls) entry.plsNumber = pls->number;
  entries_.push_back(std::move(entry));
}

PlaylistEntries PlaylistEntryReader::finish() {
  orderPlsEntries();
  PlaylistEntries result;
  for (const Entry& entry : entries_) resolve(entry, result);
  return result;
}

// Each place a PLS entry took gets the entries in the order of their numbers.
void PlaylistEntryReader::orderPlsEntries() {
  std::vector<std::size_t> places;
  std::vector<Entry> pls;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].plsNumber) continue;
    places.push_back(i);
    pls.push_back(std::move(entries_[i]));
  }
  std::ranges::stable_sort(pls, {}, [](const Entry& entry) { return *entry.plsNumber; });
  for (std::size_t i = 0; i < places.size(); ++i) entries_[places[i]] = std::move(pls[i]);
}

void PlaylistEntryReader::resolve(const Entry& entry, PlaylistEntries& result) const {
  const std::string path = existingTrack(entry);
  const std::string_view text = entry.text.empty() ? entry.bytes : entry.text;
  if (!path.empty()) {
    const auto title = entry.plsNumber ? titles_.find(*entry.plsNumber) : titles_.end();
    result.items.push_back({title != titles_.end() ? title->second : entry.name, path});
  } else if (IsWebAddress(ValueOf(text))) {
    ++result.webAddresses;
  } else {
    result.missingFiles.push_back(missingPath(entry));
  }
}

// The file the entry names: found by its bytes first, then by its text. Empty when none exists.
std::string PlaylistEntryReader::existingTrack(const Entry& entry) const {
  std::string path = existingFileOfLine(entry.bytes);
  if (path.empty() && !entry.text.empty()) path = existingFileOfLine(entry.text);
  return path;
}

// A file address is read as one, never the lenient way: its path may hold "=" or "\".
std::string PlaylistEntryReader::existingFileOfLine(std::string_view line) const {
  const std::optional<std::string> uriPath = FileUriPath(ValueOf(line));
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
std::string PlaylistEntryReader::existingFile(std::string_view line) const {
  // No file can have a zero byte in its name; the C interface would cut the path there.
  if (line.find('\0') != std::string_view::npos) return std::string();
  const std::string literal = LiteralTrackPath(line, playlistPath_);
  if (fs_.fileExists(literal)) return literal;
  const std::string lenient = ResolveTrackLine(line, playlistPath_);
  if (lenient != literal && fs_.fileExists(lenient)) return lenient;
  return std::string();
}

std::string PlaylistEntryReader::missingPath(const Entry& entry) const {
  const std::string_view text = entry.text.empty() ? entry.bytes : entry.text;
  const std::optional<std::string> uriPath = FileUriPath(ValueOf(text));
  return uriPath ? PathAsUtf8(ResolveTrackLine(*uriPath, playlistPath_))
                 : ResolveTrackLine(text, playlistPath_);
}
