/*
 * Turns a playlist file, fed in pieces, into lines. feed keeps the first bytes in head_ until a
 * byte order mark can be told, then start picks the encoding and passes the held bytes on, and
 * later pieces go straight to decode. UTF-16 bytes are paired into units, surrogates are joined
 * and the text becomes UTF-8; split cuts it at CR, LF or CR LF, and endLine converts a byte line
 * that is not UTF-8 and hands it to the sink. An odd byte, a high surrogate, a CR and a partial
 * line all carry over between feeds, so finish must come once at the end to flush them.
 */
#include "tracks/PlaylistTextLines.h"

#include <utility>

#include "metadata/LegacyText.h"
#include "metadata/TextCodec.h"
#include "tracks/PlaylistFile.h"

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";
constexpr std::size_t kLongestBom = 3;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

PlaylistTextLines::PlaylistTextLines(bool utf8Only, Sink sink)
    : utf8Only_(utf8Only), sink_(std::move(sink)) {}

void PlaylistTextLines::feed(std::string_view bytes) {
  if (encoding_ != Encoding::Unknown) {
    decode(bytes);
    return;
  }
  head_.append(bytes);
  // Fewer than three bytes cannot rule out a UTF-8 mark, so a short first piece waits; finish
  // starts a file shorter than that.
  if (head_.size() >= kLongestBom) start();
}

void PlaylistTextLines::finish() {
  if (encoding_ == Encoding::Unknown) start();
  // A high surrogate left at the end of input becomes U+FFFD.
  if (highHalf_ != 0) {
    std::string rest;
    AppendUtf8(rest, kReplacementCharacter);
    highHalf_ = 0;
    split(rest);
  }
  // A too-long last line also goes through endLine so that its flag resets, but it is still not
  // passed on.
  if (!line_.empty() || tooLong_) endLine();
}

// Tells the encoding by the byte order mark and drops the mark.
void PlaylistTextLines::start() {
  std::string_view head = head_;
  // Without a recognised mark the bytes are taken as they are, and so is a UTF-8 file once its
  // mark is dropped.
  encoding_ = Encoding::Bytes;
  if (head.starts_with(kUtf8Bom)) {
    head.remove_prefix(kUtf8Bom.size());
  } else if (head.starts_with(kUtf16LeBom)) {
    encoding_ = Encoding::Utf16LE;
    head.remove_prefix(kUtf16LeBom.size());
  } else if (head.starts_with(kUtf16BeBom)) {
    encoding_ = Encoding::Utf16BE;
    head.remove_prefix(kUtf16BeBom.size());
  }
  decode(head);
  head_.clear();
  head_.shrink_to_fit();
}

void PlaylistTextLines::decode(std::string_view bytes) {
  if (encoding_ == Encoding::Bytes)
    split(bytes);
  else
    decodeUtf16(bytes);
}

void PlaylistTextLines::decodeUtf16(std::string_view bytes) {
  std::string out;
  // Each two-byte unit gives at most three UTF-8 bytes, hence three halves of the byte count.
  out.reserve(bytes.size() * 3 / 2);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // oddByte_ survives between calls, so a unit cut at the end of a piece is completed by the
    // next piece's first byte.
    if (oddByte_ < 0) {
      oddByte_ = byte;
      continue;
    }
    const auto first = static_cast<unsigned>(oddByte_);
    oddByte_ = -1;
    // The bytes 0x41 0x00 give unit 0x0041 in little-endian order and 0x4100 in big-endian order.
    appendUnit(out, static_cast<char16_t>(encoding_ == Encoding::Utf16BE ? (first << 8) | byte
                                                                         : (byte << 8) | first));
  }
  split(out);
}

void PlaylistTextLines::appendUnit(std::string& out, char16_t unit) {
  if (highHalf_ != 0) {
    const char16_t high = std::exchange(highHalf_, 0);
    if (IsLowSurrogate(unit)) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      AppendUtf8(out, 0x10000 + ((char32_t(high) - 0xD800) << 10) + (unit - 0xDC00));
      return;
    }
    // A high half not followed by a low one becomes U+FFFD, and the current unit is then handled
    // on its own.
    AppendUtf8(out, kReplacementCharacter);
  }
  if (IsHighSurrogate(unit)) {
    highHalf_ = unit;
    return;
  }
  // A low surrogate with no high one before it also becomes U+FFFD.
  AppendUtf8(out, IsLowSurrogate(unit) ? kReplacementCharacter : char32_t(unit));
}

void PlaylistTextLines::split(std::string_view text) {
  for (const char c : text) {
    // afterCr_ survives between pieces, so a CR LF split across two feeds still ends only one
    // line.
    const bool lfAfterCr = c == '\n' && afterCr_;
    afterCr_ = c == '\r';
    if (lfAfterCr) continue;
    // The zero is only noted; it stays in the line.
    if (c == '\0') heldZero_ = true;
    if (c == '\r' || c == '\n') {
      endLine();
    } else if (line_.size() < kMaxPlaylistLine) {
      line_ += c;
    } else {
      tooLong_ = true;
    }
  }
}

void PlaylistTextLines::endLine() {
  if (!tooLong_) {
    std::string_view text = line_;
    // A UTF-16 file's lines were made UTF-8 in decoding.
    if (encoding_ == Encoding::Bytes && !IsUtf8(line_)) {
      decodedLine_ = utf8Only_ ? SanitizeUtf8(line_, CutOffEnd::Replace) : Windows1252ToUtf8(line_);
      text = decodedLine_;
    }
    sink_(PlaylistLine{line_, text});
  }
  line_.clear();
  tooLong_ = false;
}
