#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tracks/PlaylistTextLines.h"

// One entry as the lines of a playlist file give it, before its file is looked for.
struct RawPlaylistEntry {
  std::string bytes;  // the entry's line as the file holds it
  std::string text;   // the line as UTF-8, when it differs from bytes
  std::string name;   // from the "#EXTINF:" line before it or its PLS title; empty when none

  // The line as UTF-8.
  std::string_view utf8() const { return text.empty() ? std::string_view(bytes) : text; }
};

// Finds the entries the lines of a playlist file name, M3U and PLS alike:
// - "#EXTINF:" at the start of a line gives the name of the next entry (ExtInfName);
// - "TitleN=" gives the name of PLS entry N, before or after its "FileN=" line;
// - a line that names an ".mp3" file (any case), or is a web address, is an entry; PLS entries
//   ("FileN=") come in the order of N, each in a place a PLS entry took in the file;
// - every other line is passed over.
// Reads no file: PlaylistEntries tells where each entry is.
class PlaylistParser {
 public:
  void line(const PlaylistLine& line);
  // The entries of every line taken, in order.
  std::vector<RawPlaylistEntry> finish();

 private:
  struct Entry {
    RawPlaylistEntry raw;
    std::optional<std::uint64_t> plsNumber;  // N of a "FileN=" line
  };

  void orderPlsEntries();

  std::string pendingName_;
  std::vector<Entry> entries_;
  std::map<std::uint64_t, std::string> titles_;
};
