/*
 * Reads a playlist file's raw entries and resolves each one on its own into a RelinkEntry with its
 * given name, the path it resolved to and whether that file is missing. An unreadable file gives
 * nullopt, with its error text in error.
 */
#include "cli/RelinkEntries.h"

#include "tracks/PlaylistEntries.h"
#include "tracks/PlaylistFile.h"

// Each entry is looked for on its own, so that the missing ones keep their names and places.
std::optional<std::vector<RelinkEntry>> ReadRelinkEntries(const std::string& playlist,
                                                          platform::FileSystem& fs,
                                                          std::string& error) {
  RawPlaylistRead raw = ReadRawPlaylistFile(playlist, fs);
  if (raw.error) {
    error = *raw.error;
    return std::nullopt;
  }
  std::vector<RelinkEntry> entries;
  for (RawPlaylistEntry& entry : raw.entries) {
    // Taken before the entry is moved into the resolver below.
    std::string name = entry.name;
    // An entry that resolves to neither a found item nor a missing file is left out.
    PlaylistEntries found = ResolvePlaylistEntries({std::move(entry)}, playlist, fs);
    if (!found.items.empty())
      entries.push_back({std::move(name), std::move(found.items.front().path), false});
    else if (!found.missingFiles.empty())
      entries.push_back({std::move(name), std::move(found.missingFiles.front()), true});
  }
  return entries;
}
