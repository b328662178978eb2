#include "tracks/PlaylistParser.h"

#include <algorithm>
#include <utility>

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

}  // namespace

void PlaylistParser::line(const PlaylistLine& line) {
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
  const std::string_view value = TrackLineValue(line.text);
  if (!ContainsMp3(value) && !IsWebAddress(value)) return;
  Entry entry;
  entry.raw.bytes = std::string(line.bytes);
  if (line.text != line.bytes) entry.raw.text = std::string(line.text);
  entry.raw.name = std::exchange(pendingName_, std::string());
  if (pls) entry.plsNumber = pls->number;
  entries_.push_back(std::move(entry));
}

std::vector<RawPlaylistEntry> PlaylistParser::finish() {
  orderPlsEntries();
  std::vector<RawPlaylistEntry> result;
  result.reserve(entries_.size());
  for (Entry& entry : entries_) {
    // A PLS title names its entry wherever it stands; an "#EXTINF:" line before it does not.
    const auto title = entry.plsNumber ? titles_.find(*entry.plsNumber) : titles_.end();
    if (title != titles_.end()) entry.raw.name = title->second;
    result.push_back(std::move(entry.raw));
  }
  entries_.clear();
  return result;
}

// Each place a PLS entry took gets the entries in the order of their numbers.
void PlaylistParser::orderPlsEntries() {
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
