#include "metadata/ID3v1Update.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "metadata/GenreText.h"
#include "metadata/ID3v1.h"
#include "metadata/TextCodec.h"

namespace {

struct Field {
  std::size_t slot;  // of ID3v2FrameIds
  std::size_t offset;
  std::size_t length;
};

constexpr std::size_t kTrackSlot = 3, kGenreSlot = 5, kCommentSlot = 6;
constexpr std::size_t kCommentOffset = 97, kTrackMark = 125, kTrackByte = 126, kGenreByte = 127;

constexpr Field kTextFields[] = {{0, 3, 30}, {1, 33, 30}, {2, 63, 30}, {4, 93, 4}};

// Version 1.1 keeps the track in the comment's last byte, behind a zero byte.
bool HasTrackByte(std::string_view block) {
  return block[kTrackMark] == '\0' && block[kTrackByte] != '\0';
}

// A field's text as the reader shows it: without its trailing blanks and zeros.
std::string ShownText(std::string_view block, std::size_t offset, std::size_t length) {
  std::string_view field = block.substr(offset, length);
  while (!field.empty() && static_cast<unsigned char>(field.back()) <= 0x20) field.remove_suffix(1);
  return Latin1ToUtf8(field);
}

// A text the field already shows keeps the field's bytes (its padding included).
void PutText(std::string& block, std::size_t offset, std::size_t length, std::string_view utf8) {
  if (ShownText(block, offset, length) == utf8) return;
  std::string latin1;
  Utf8ToLatin1(utf8, latin1);
  latin1.resize(length, '\0');
  block.replace(offset, length, latin1);
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::uint8_t GenreByte(std::string_view genre) {
  const std::string name = GenreDisplayText(genre);
  for (std::size_t i = 0; i < ID3v1GenreNames.size(); ++i) {
    if (SameIgnoringCase(ID3v1GenreNames[i], name)) return static_cast<std::uint8_t>(i);
  }
  return 255;
}

// The number before any "/", when it is one from 1 to 255.
int TrackNumber(std::string_view text) {
  text = text.substr(0, text.find('/'));
  if (text.empty() || text.size() > 3) return 0;
  int number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  return number <= 255 ? number : 0;
}

}  // namespace

bool EditsTouchId3v1(const ID3v2FrameEdits& edits) {
  for (const Field& field : kTextFields) {
    if (edits[field.slot]) return true;
  }
  return edits[kGenreSlot] || edits[kCommentSlot] || edits[kTrackSlot];
}

std::string UpdatedId3v1Block(std::string_view block, const ID3v2FrameEdits& edits) {
  std::string out(block);
  for (const Field& field : kTextFields) {
    if (edits[field.slot]) PutText(out, field.offset, field.length, *edits[field.slot]);
  }
  const bool trackByte = HasTrackByte(block);
  if (edits[kCommentSlot]) {
    PutText(out, kCommentOffset, trackByte ? 28 : 30, *edits[kCommentSlot]);
  }
  if (edits[kGenreSlot]) out[kGenreByte] = static_cast<char>(GenreByte(*edits[kGenreSlot]));
  if (edits[kTrackSlot] && trackByte) {
    const int track = TrackNumber(*edits[kTrackSlot]);
    // A track of 0 would turn the block into version 1.0, whose comment then runs on: keep it.
    if (track > 0) out[kTrackByte] = static_cast<char>(track);
  }
  return out;
}
