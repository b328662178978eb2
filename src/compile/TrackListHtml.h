#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "compile/CompilationTrack.h"

// The printable track list written inside a compilation folder.

inline constexpr char kTrackListFileName[] = "tracklist.html";

// A playing time as a track list shows it: "m:ss" below an hour, else "h:mm:ss"; the seconds
// are truncated toward zero.
std::string TrackListDuration(std::int64_t durationMs);

// The page, UTF-8: the title as its heading, a table of the copies' positions, track names and
// durations, and the total time. It fits the width of A4 and Letter paper alike, and a long list
// breaks between rows onto the next pages with the column heads repeated.
std::string TrackListHtml(const std::string& title, const std::vector<CompilationCopy>& copies);

// The table row of one copy in that page.
std::string TrackListRow(const CompilationCopy& copy);
