#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "tracks/PlaylistEntry.h"
#include "tracks/PlaylistTextLines.h"

// What the lines of one playlist file name, in order.
struct PlaylistEntries {
  std::vector<PlaylistEntry> items;       // each entry whose file exists
  std::vector<std::string> missingFiles;  // the full paths of the others, as UTF-8
  int webAddresses = 0;                   // entries that are web addresses, not files
};

// Finds the tracks the lines of a playlist file name, M3U and PLS alike:
// - "#EXTINF:" at the start of a line gives the name of the next track (ExtInfName);
// - "TitleN=" gives the name of PLS entry N, before or after its "FileN=" line;
// - a line that names an ".mp3" file (any case), or is a web address, is an entry; PLS entries
//   ("FileN=") come in the order of N, each in a place a PLS entry took in the file;
// - every other line is passed over.
// An entry's file is looked for as its line stands, then as a file address (file://), then read
// the lenient way (ResolveTrackLine); a line that was not UTF-8 is tried as its bytes first, so
// that a file named in those bytes is found, then as the text they were read as.
class PlaylistEntryReader {
 public:
  PlaylistEntryReader(const std::string& playlistPath, platform::FileSystem& fs)
      : playlistPath_(playlistPath), fs_(fs) {}

  void line(const PlaylistLine& line);
  // The entries of every line taken, in order.
  PlaylistEntries finish();

 private:
  struct Entry {
    std::string bytes;                       // the line as the file holds it
    std::string text;                        // the line as UTF-8, when it differs from bytes
    std::string name;                        // from the "#EXTINF:" line before it
    std::optional<std::uint64_t> plsNumber;  // N of a "FileN=" line
  };

  void orderPlsEntries();
  void resolve(const Entry& entry, PlaylistEntries& result) const;
  std::string existingTrack(const Entry& entry) const;
  std::string existingFileOfLine(std::string_view line) const;
  std::string existingFile(std::string_view line) const;
  std::string missingPath(const Entry& entry) const;

  const std::string& playlistPath_;
  platform::FileSystem& fs_;
  std::string pendingName_;
  std::vector<Entry> entries_;
  std::map<std::uint64_t, std::string> titles_;
};
