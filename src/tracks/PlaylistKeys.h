#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The keyed lines of playlist files: "#EXTINF:" in M3U, "FileN=" and "TitleN=" in PLS.

// True when the line begins with the key, its ASCII letters in any case; lowerKey is written in
// lower case.
bool StartsWithKey(std::string_view line, std::string_view lowerKey);

// The track name of an "#EXTINF:" line from what follows "#EXTINF:": the text after the first
// comma outside double quotes, so that attributes before it may hold commas
// (-1 tvg-name="A, B",Artist - Title). When every comma lies inside quotes (a quote left open),
// the text after the first comma; without a comma, the whole text.
std::string_view ExtInfName(std::string_view info);

// A PLS line that names entry N: "FileN=path" or "TitleN=name", the key in any case.
struct PlsLine {
  enum class Key { File, Title };
  Key key = Key::File;
  std::uint64_t number = 0;  // N; numbers too large to hold count as the largest
  std::string_view value;    // what follows "="
};
std::optional<PlsLine> ParsePlsLine(std::string_view line);

// The path or address a track line gives: a "FileN=" line's value, else the whole line.
std::string_view TrackLineValue(std::string_view line);
