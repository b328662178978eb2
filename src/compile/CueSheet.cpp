/*
 * Writes a CUE sheet for a CdImageLayout, with every line ending in CRLF. The disc's texts come
 * first, then one FILE line for the BIN. Each track follows with its number, texts, an optional
 * pregap and its INDEX 01, placed at a running sector offset inside the BIN.
 */
#include "compile/CueSheet.h"

#include <algorithm>

namespace {

// A quote or line break inside the text would end the quoted field or the line early.
std::string Quoted(std::string text) {
  std::ranges::replace(text, '"', '\'');
  std::ranges::replace(text, '\n', ' ');
  std::ranges::replace(text, '\r', ' ');
  return "\"" + text + "\"";
}

// A text line; none for an empty text, which burning programs refuse.
std::string TextLine(const std::string& indent, const char* key, const std::string& text) {
  return text.empty() ? "" : indent + key + " " + Quoted(text) + "\r\n";
}

// Pads only to two digits: index 0 gives "01", index 9 gives "10", and index 99 gives "100".
std::string TrackNumber(std::size_t index) {
  const std::string number = std::to_string(index + 1);
  return number.size() < 2 ? "0" + number : number;
}

}  // namespace

std::string CueSheetText(const CdImageLayout& layout) {
  std::string cue;
  cue += TextLine("", "TITLE", layout.title);
  cue += TextLine("", "PERFORMER", layout.performer);
  cue += "FILE " + Quoted(layout.binName) + " BINARY\r\n";
  // Counts only the tracks' own sectors, because the PREGAP silence is not held in the BIN and so
  // never moves a later track's start.
  std::int64_t start = 0;
  for (std::size_t i = 0; i < layout.tracks.size(); ++i) {
    const CdImageTrack& track = layout.tracks[i];
    cue += "  TRACK " + TrackNumber(i) + " AUDIO\r\n";
    cue += TextLine("    ", "TITLE", track.title);
    cue += TextLine("    ", "PERFORMER", track.performer);
    if (i > 0 && layout.gap == AudioGap::TwoSeconds) cue += "    PREGAP 00:02:00\r\n";
    cue += "    INDEX 01 " + SectorsMsf(start) + "\r\n";
    start += track.sectors;
  }
  return cue;
}
