#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What tells two playlist entries to be the same track: the file they hold, or the same artist
// and title with playing times within kSameTrackSeconds of each other.
// Members all have initializers, so designated initializers may name any few of them.
struct TrackIdentity {
  std::string path{};
  std::string artist{};
  std::string title{};
  double duration = 0.0;  // seconds
};

inline constexpr double kSameTrackSeconds = 2.0;

// The path as one spelling of its file: "/m/a/../a/x.mp3" and "/m/a/x.mp3" are the same file.
std::string SameFileKey(std::string_view path);

// The index of every entry after the first of its kind: the same file as an entry before it, or
// the same artist and title (compared without ASCII case and outer blanks; both non-empty) with
// a playing time within kSameTrackSeconds of it. Ascending.
std::vector<std::size_t> DuplicateIndices(const std::vector<TrackIdentity>& tracks);

// How many entries hold a file that an entry before them holds.
std::size_t RepeatedFileCount(const std::vector<std::string>& paths);
