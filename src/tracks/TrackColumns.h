#pragma once

#include <string_view>

// The names of the columns the code looks up by what they hold, as the headers show them.
inline constexpr std::string_view kColumnNumber = "#";
inline constexpr std::string_view kColumnTrackName = "Track Name";
inline constexpr std::string_view kColumnFileName = "File Name";
inline constexpr std::string_view kColumnType = "Type";
inline constexpr std::string_view kColumnSize = "Size";
inline constexpr std::string_view kColumnDuration = "Duration";
inline constexpr std::string_view kColumnArtist = "Artist";
inline constexpr std::string_view kColumnTitle = "Title";
inline constexpr std::string_view kColumnPath = "Path";
inline constexpr std::string_view kColumnLoudness = "Loudness";
// Always hidden: the row's number in its grid, and the plain size behind "Size".
inline constexpr std::string_view kColumnID = "ID";
inline constexpr std::string_view kColumnSize2 = "Size2";
inline constexpr std::string_view kColumnLoudness2 = "Loudness2";  // tenths of LU

enum class CellAlignment { Left, Right };

// The playlist's fixed positions: the chooser never moves these two.
inline constexpr int kPlaylistNumberColumn = 0;     // "#"
inline constexpr int kPlaylistTrackNameColumn = 1;  // "Track Name"
// The playlist's "Track Name" takes the width its pane leaves free, but never less than this
// (a written width, grown as the others).
inline constexpr int kTrackNameMinimumWidth = 50;
