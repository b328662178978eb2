#include "compile/CueSheet.h"

#include <algorithm>

namespace {

std::string Quoted(std::string text) {
  std::ranges::replace(text, '"', '\'');
  std::ranges::replace(text, '\n', ' ');
  std::ranges::replace(text, '\r', ' ');
  return "\"" + text + "\"";
}

std::string TrackNumber(std::size_t index) {
  const std::string number = std::to_string(index + 1);
  return number.size() < 2 ? "0" + number : number;
}

}  // namespace

std::string CueSheetText(const CdImageLayout& layout) {
  std::string cue;
  cue += "TITLE " + Quoted(layout.title) + "\r\n";
  cue += "PERFORMER " + Quoted(layout.performer) + "\r\n";
  cue += "FILE " + Quoted(layout.binName) + " BINARY\r\n";
  std::int64_t start = 0;
  for (std::size_t i = 0; i < layout.tracks.size(); ++i) {
    const CdImageTrack& track = layout.tracks[i];
    cue += "  TRACK " + TrackNumber(i) + " AUDIO\r\n";
    cue += "    TITLE " + Quoted(track.title) + "\r\n";
    cue += "    PERFORMER " + Quoted(track.performer) + "\r\n";
    if (i > 0 && layout.gap == AudioGap::TwoSeconds) cue += "    PREGAP 00:02:00\r\n";
    cue += "    INDEX 01 " + SectorsMsf(start) + "\r\n";
    start += track.sectors;
  }
  return cue;
}
