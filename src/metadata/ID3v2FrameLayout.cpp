/*
 * Splits the content of frames that begin with a text-encoding byte into fields by a layout string
 * per id, and joins such fields back as version 2.3 content. LayoutOf picks the layout from
 * kLayouts, or "J" for any other id starting with 'T'. SplitContent walks that layout code by code
 * through ReadField, and each field moves one ContentReader forward. JoinContent23 writes the
 * fields back in order, re-encoding only the text codes T, R and J. ContentIsValid23 tells whether
 * a content may stay as it is.
 */
#include "metadata/ID3v2FrameLayout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "metadata/TextCodec.h"

namespace {

// An id found here wins over the default "J" given to ids beginning with 'T', so "TXXX", "TIPL"
// and "TMCL" are read by their entries and the lists keep their values apart.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kLayouts = {{
    {"TXXX", "TR"},
    {"WXXX", "TU"},
    {"COMM", "3TR"},
    {"USLT", "3TR"},
    {"USER", "3R"},
    {"APIC", "L1TB"},
    {"GEOB", "LTTB"},
    {"SYLT", "311TS"},
    {"OWNE", "L8R"},
    {"COMR", "L8L1TTLB"},
    {"IPLS", "R"},
    {"TIPL", "R"},
    {"TMCL", "R"},
}};

// Encodings 1 and 2 are the UTF-16 ones, ended by two zero bytes; 0 and 3 end a string at one zero
// byte.
bool IsWide(std::uint8_t encoding) { return encoding == 1 || encoding == 2; }

// Where the string that starts at `from` ends, and where the next begins.
std::pair<std::size_t, std::size_t> StringEnd(std::string_view bytes, std::size_t from,
                                              std::uint8_t encoding) {
  // The step of two from `from` counts a zero pair only at an even distance from the string's
  // start: for 41 00 00 00 the pair at 0 is not zero, and the pair at 2 ends the string with {2,
  // 4}.
  if (IsWide(encoding)) {
    for (std::size_t i = from; i + 1 < bytes.size(); i += 2) {
      if (bytes[i] == '\0' && bytes[i + 1] == '\0') return {i, i + 2};
    }
    // Without a terminator end equals next, and Texts uses that to tell a final terminator from
    // none.
    return {bytes.size(), bytes.size()};
  }
  const std::size_t zero = bytes.find('\0', from);
  if (zero == std::string_view::npos) return {bytes.size(), bytes.size()};
  return {zero, zero + 1};
}

// Reads one content's fields in order after its encoding byte; pos_ only moves forward and stops
// at bytes_.size(), never past it.
class ContentReader {
 public:
  ContentReader(std::string_view content, std::uint8_t encoding)
      : bytes_(content), encoding_(encoding) {}

  bool atEnd() const { return pos_ >= bytes_.size(); }

  // Decodes the string at pos_ in the frame's encoding and moves past its terminator; at the end
  // it reads no bytes and stays put.
  std::string Text() {
    const auto [end, next] = StringEnd(bytes_, pos_, encoding_);
    std::string text = DecodeId3Text(encoding_, bytes_.substr(pos_, end - pos_));
    pos_ = next;
    return text;
  }

  // Always a one-byte terminator and no decoding, whatever the frame's encoding, for MIME types
  // and owner fields.
  std::string Latin1() {
    const auto [end, next] = StringEnd(bytes_, pos_, 0);
    std::string raw(bytes_.substr(pos_, end - pos_));
    pos_ = next;
    return raw;
  }

  // Leaves pos_ where it was when fewer than n bytes remain, so the split can fail on a cut-off
  // fixed field.
  std::optional<std::string> Fixed(std::size_t n) {
    if (pos_ + n > bytes_.size()) return std::nullopt;
    std::string raw(bytes_.substr(pos_, n));
    pos_ += n;
    return raw;
  }

  // The rest decoded as one text, zero characters between its values included.
  std::string RestText() { return DecodeId3Text(encoding_, Rest()); }

  std::string Rest() {
    std::string raw(bytes_.substr(std::min(pos_, bytes_.size())));
    pos_ = bytes_.size();
    return raw;
  }

  // The strings to the end: "a\0b\0" gives a, b and an empty last one, so that joining them
  // with terminators gives the same list back.
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    do {
      // Checked before Text moves pos_: for "a\0b\0" the first string gives end 1 and next 2, not
      // the size, so nothing extra; the second gives end 3 and next 4, the size, so an empty text
      // follows "b". Empty content still yields one empty text, since the loop body runs once.
      const bool endsWithTerminator = [&] {
        const auto [end, next] = StringEnd(bytes_, pos_, encoding_);
        return next > end && next == bytes_.size();
      }();
      texts.push_back(Text());
      if (endsWithTerminator) texts.emplace_back();
    } while (!atEnd());
    return texts;
  }

 private:
  std::string_view bytes_;
  std::uint8_t encoding_;
  std::size_t pos_ = 0;
};

// False only when a fixed-size field is cut off; '1', '3' and '8' fall to the default.
bool ReadField(char code, ContentReader& reader, ContentFields& out) {
  switch (code) {
    case 'T': out.fields.push_back({code, reader.Text()}); return true;
    case 'L': out.fields.push_back({code, reader.Latin1()}); return true;
    case 'U':
    case 'B': out.fields.push_back({code, reader.Rest()}); return true;
    case 'R':
      for (std::string& text : reader.Texts()) out.fields.push_back({code, std::move(text)});
      return true;
    case 'J': {
      // As the reader shows it: trimmed, its values joined by "/".
      std::string joined = TrimText(reader.RestText());
      std::replace(joined.begin(), joined.end(), '\0', '/');
      out.fields.push_back({code, std::move(joined)});
      return true;
    }
    // Texts are stored as 'T' and stamps as '4', so the join re-encodes only the texts; a text
    // without its 4 bytes fails the whole split.
    case 'S':
      while (!reader.atEnd()) {
        out.fields.push_back({'T', reader.Text()});
        auto stamp = reader.Fixed(4);
        if (!stamp) return false;
        out.fields.push_back({'4', std::move(*stamp)});
      }
      return true;
    default: {
      // Turns '1', '3', '8' or '4' into that many bytes.
      auto raw = reader.Fixed(static_cast<std::size_t>(code - '0'));
      if (!raw) return false;
      out.fields.push_back({code, std::move(*raw)});
      return true;
    }
  }
}

// The codes whose values are UTF-8 and are re-encoded on writing.
bool IsText(char code) { return code == 'T' || code == 'R' || code == 'J'; }

// Adds no terminator; the wide form puts the little-endian byte-order mark FF FE before each
// string's UTF-16LE units.
void AppendText(std::string& out, std::string_view utf8, bool wide) {
  if (!wide) {
    std::string latin1;
    Utf8ToLatin1(utf8, latin1);
    out += latin1;
    return;
  }
  out += "\xFF\xFE";
  out += Utf8ToUtf16Le(utf8);
}

}  // namespace

// A linear search; an empty result tells callers the frame has no encoding byte and is left as it
// is.
std::string_view LayoutOf(std::string_view id) {
  for (const auto& [frameId, layout] : kLayouts) {
    if (frameId == id) return layout;
  }
  return !id.empty() && id.front() == 'T' ? "J" : "";
}

std::optional<ContentFields> SplitContent(std::string_view id, std::string_view content) {
  const std::string_view layout = LayoutOf(id);
  // Empty content has no encoding byte to read.
  if (layout.empty() || content.empty()) return std::nullopt;
  const auto encoding = static_cast<std::uint8_t>(content.front());
  // ID3v2 defines encodings 0 to 3 only.
  if (encoding > 3) return std::nullopt;
  ContentReader reader(content.substr(1), encoding);
  ContentFields texts;
  // A field that fails discards the whole split rather than giving part of it.
  for (char code : layout) {
    if (!ReadField(code, reader, texts)) return std::nullopt;
  }
  return texts;
}

// One encoding for the whole frame: if any text field does not fit Latin-1, every text goes out as
// UTF-16 under encoding byte 1, else as Latin-1 under byte 0.
std::string JoinContent23(const ContentFields& texts) {
  std::string latin1;
  // latin1 is only scratch; the conversion's result decides whether the text fits.
  const bool wide = std::any_of(texts.fields.begin(), texts.fields.end(), [&](const auto& f) {
    return IsText(f.code) && !Utf8ToLatin1(f.value, latin1);
  });
  std::string out(1, wide ? '\1' : '\0');
  const std::string terminator(wide ? 2 : 1, '\0');
  for (std::size_t i = 0; i < texts.fields.size(); ++i) {
    const ContentField& field = texts.fields[i];
    if (field.code == 'R') {
      // Strings of a list are separated, so the empty last one of "a\0b\0" adds the final zero.
      if (i > 0 && texts.fields[i - 1].code == 'R') out += terminator;
      if (!field.value.empty()) AppendText(out, field.value, wide);
      continue;
    }
    // A T field always ends with a terminator, even one that ran to the end of the content when
    // read.
    if (field.code == 'T') {
      AppendText(out, field.value, wide);
      out += terminator;
      continue;
    }
    // A J value was joined with "/" when read, so a version 2.4 list goes out as one version 2.3
    // value without a terminator.
    if (field.code == 'J') {
      if (!field.value.empty()) AppendText(out, field.value, wide);
      continue;
    }
    // Raw fields go back byte for byte; an L string was read without its zero byte, so it gets one
    // here.
    out += field.value;
    if (field.code == 'L') out += '\0';
  }
  return out;
}

bool ContentIsValid23(std::string_view id, std::string_view content) {
  if (LayoutOf(id).empty() || content.empty()) return true;
  const auto encoding = static_cast<std::uint8_t>(content.front());
  // Encodings 2 and 3 exist only in version 2.4.
  if (encoding == 2 || encoding == 3) return false;
  if (LayoutOf(id) != "J") return true;
  // A zero character inside a text frame starts a second value.
  const auto [end, next] = StringEnd(content.substr(1), 0, encoding);
  return next >= content.size() - 1;
}
