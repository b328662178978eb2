#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "metadata/MPEGaudio.h"
#include "metadata/TrackInfo.h"
#include "platform/FileSystem.h"

// One file of the library as the store keeps it: where it is, the stamp it had when it was read
// (size and modification time), and what was read from it. A playlist file has only its size.
struct StoredTrack {
  std::string path;
  std::int64_t size = 0;
  std::int64_t modifiedNs = 0;
  recMP3Info info;
};

// What one step of a refresh changes in the library: rows added or brought up to date (by
// path), and paths whose rows go.
struct LibraryChanges {
  std::vector<StoredTrack> upserts;
  std::vector<std::string> removals;
  bool empty() const { return upserts.empty() && removals.empty(); }
};

// Reads the file at path, whose stamp was just taken, as the store keeps it: an MP3 file's
// track record, a playlist file's size.
StoredTrack ReadStoredTrack(TMPEGaudio& analyser, const std::string& path,
                            const platform::FileStamp& stamp);
