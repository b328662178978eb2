#pragma once

#include <ostream>
#include <string>

// One track a playlist file names, as the reader found it: the name the file gave and the
// file the entry resolved to. Names may hold any character, "|" included.
struct PlaylistEntry {
  std::string name;  // from "#EXTINF:" or a PLS title, as UTF-8; empty when the file gave none
  std::string path;  // the full path of the existing file, with the bytes that found it

  bool operator==(const PlaylistEntry&) const = default;
};

// For test failure output and logs: "name" -> path.
inline std::ostream& operator<<(std::ostream& out, const PlaylistEntry& entry) {
  return out << '"' << entry.name << "\" -> " << entry.path;
}
