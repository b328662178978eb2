/*
 * Builds a cdrdao TOC file from an image layout: a disc CD_TEXT block, then for each track its
 * CD_TEXT, an optional pregap and the span of the shared BIN it plays. Text fields pass through
 * CdText, which decodes UTF-8 with NextCodePoint and writes ISO 8859-1 with escapes. The BIN's
 * name passes through FileName, which keeps its bytes as they are.
 */
#include "compile/CdrdaoToc.h"

#include <cstdint>
#include <cstdio>

namespace {

// The next code point of UTF-8 text at i (moved past it); U+FFFD for a broken sequence.
char32_t NextCodePoint(const std::string& text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  // The lead byte gives the number of continuation bytes to follow; a lead of 0x80 to 0xBF is
  // itself a continuation byte and counts as broken.
  const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (more < 0) return 0xFFFD;
  // Keeps only the lead's payload bits. For "é" (C3 A9): 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 is
  // 0xE9.
  char32_t code = lead & (0x3F >> more);
  for (int k = 0; k < more; ++k) {
    // The byte that breaks a sequence is not consumed, so the next call reads it again as a lead.
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
    code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  return code;
}

// A CD-TEXT string: ISO 8859-1, the bytes beyond ASCII and the controls as octal escapes.
std::string CdText(const std::string& utf8) {
  std::string out = "\"";
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t code = NextCodePoint(utf8, i);
    // U+FFFD is above 0xFF too, so a broken sequence also comes out as '?'.
    if (code > 0xFF) code = '?';
    if (code == '"' || code == '\\') {
      out += '\\';
      out += static_cast<char>(code);
    } else if (code < 0x20 || code >= 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned>(code));
      out += escape;
    } else {
      out += static_cast<char>(code);
    }
  }
  return out + "\"";
}

// A file name: its own bytes, only the quote and backslash escaped.
std::string FileName(const std::string& name) {
  std::string out = "\"";
  for (const char c : name) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string TextBlock(const std::string& title, const std::string& performer,
                      const std::string& indent) {
  return indent + "  LANGUAGE 0 {\n" + indent + "    TITLE " + CdText(title) + "\n" + indent +
         "    PERFORMER " + CdText(performer) + "\n" + indent + "  }\n";
}

}  // namespace

std::string CdrdaoTocText(const CdImageLayout& layout) {
  std::string toc = "CD_DA\n\nCD_TEXT {\n  LANGUAGE_MAP {\n    0 : EN\n  }\n";
  toc += TextBlock(layout.title, layout.performer, "") + "}\n";
  // The track's first sector in the BIN. It grows only by the tracks' own sectors, so pauses take
  // no room in the file.
  std::int64_t start = 0;
  for (std::size_t i = 0; i < layout.tracks.size(); ++i) {
    const CdImageTrack& track = layout.tracks[i];
    toc += "\n// Track " + std::to_string(i + 1) + "\nTRACK AUDIO\nCD_TEXT {\n";
    toc += TextBlock(track.title, track.performer, "") + "}\n";
    // 00:02:00 is 150 sectors. Only tracks after the first get it, and only with two-second
    // pauses.
    if (i > 0 && layout.gap == AudioGap::TwoSeconds) toc += "PREGAP 00:02:00\n";
    // Tracks of 4,500 and 3,000 sectors: the second reads "01:00:00 00:40:00".
    toc += "FILE " + FileName(layout.binName) + " SWAP " + SectorsMsf(start) + " " +
           SectorsMsf(track.sectors) + "\n";
    start += track.sectors;
  }
  return toc;
}
