#pragma once

#include <functional>
#include <string>
#include <string_view>

// One line of a playlist file.
struct PlaylistLine {
  std::string_view bytes;  // as the file holds it; a UTF-16 file's decoded to UTF-8
  std::string_view text;   // the same line as UTF-8
};

// Cuts the bytes of a playlist file into lines, read as text. A byte order mark at the start
// decides: UTF-16 (little- or big-endian) is decoded, UTF-8 is taken as it is. Without one, a
// line that is not UTF-8 is read as Windows-1252, as older players wrote it; in a file that is
// UTF-8 by its kind (M3U8) what is not UTF-8 becomes U+FFFD instead. A line ends at LF, CR LF or
// a CR alone (files of old Macs end lines so); lines longer than kMaxPlaylistLine are skipped
// whole.
class PlaylistTextLines {
 public:
  using Sink = std::function<void(const PlaylistLine&)>;
  PlaylistTextLines(bool utf8Only, Sink sink);

  void feed(std::string_view bytes);
  void finish();

  // A zero character was read: no text file holds one, so the file may be in an encoding the
  // reader does not know.
  bool heldZero() const { return heldZero_; }

 private:
  enum class Encoding { Unknown, Bytes, Utf16LE, Utf16BE };

  void start();
  void decode(std::string_view bytes);
  void decodeUtf16(std::string_view bytes);
  void appendUnit(std::string& out, char16_t unit);
  void split(std::string_view text);
  void endLine();

  bool utf8Only_;
  Sink sink_;
  Encoding encoding_ = Encoding::Unknown;
  std::string head_;       // the first bytes, until the byte order mark can be told
  int oddByte_ = -1;       // the first byte of a UTF-16 unit cut by the end of a piece
  char16_t highHalf_ = 0;  // a high surrogate waiting for its low half
  std::string line_;
  std::string decodedLine_;
  bool afterCr_ = false;
  bool tooLong_ = false;
  bool heldZero_ = false;
};
