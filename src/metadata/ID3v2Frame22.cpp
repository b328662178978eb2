/*
 * Turns a version 2.2 frame into its version 2.3 form. Frame22As23 looks up the four-letter id in
 * a linear table and passes most payloads through unchanged. It rewrites two kinds: a picture's
 * three-character image format becomes a zero-terminated MIME type, and a link's three-letter
 * frame id is mapped through the same table. A frame without a mapping, or with a payload too
 * short, gives nothing.
 */
#include "metadata/ID3v2Frame22.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace {

// Each version 2.2 frame with a counterpart, and the sort and compilation frames that common
// music managers write into version 2.2 tags.
constexpr std::array<std::pair<std::string_view, std::string_view>, 72> kIds = {{
    {"BUF", "RBUF"}, {"CNT", "PCNT"}, {"COM", "COMM"}, {"CRA", "AENC"}, {"ETC", "ETCO"},
    {"EQU", "EQUA"}, {"GEO", "GEOB"}, {"IPL", "IPLS"}, {"LNK", "LINK"}, {"MCI", "MCDI"},
    {"MLL", "MLLT"}, {"PIC", "APIC"}, {"POP", "POPM"}, {"REV", "RVRB"}, {"RVA", "RVAD"},
    {"SLT", "SYLT"}, {"STC", "SYTC"}, {"TAL", "TALB"}, {"TBP", "TBPM"}, {"TCM", "TCOM"},
    {"TCO", "TCON"}, {"TCR", "TCOP"}, {"TDA", "TDAT"}, {"TDY", "TDLY"}, {"TEN", "TENC"},
    {"TFT", "TFLT"}, {"TIM", "TIME"}, {"TKE", "TKEY"}, {"TLA", "TLAN"}, {"TLE", "TLEN"},
    {"TMT", "TMED"}, {"TOA", "TOPE"}, {"TOF", "TOFN"}, {"TOL", "TOLY"}, {"TOR", "TORY"},
    {"TOT", "TOAL"}, {"TP1", "TPE1"}, {"TP2", "TPE2"}, {"TP3", "TPE3"}, {"TP4", "TPE4"},
    {"TPA", "TPOS"}, {"TPB", "TPUB"}, {"TRC", "TSRC"}, {"TRD", "TRDA"}, {"TRK", "TRCK"},
    {"TSI", "TSIZ"}, {"TSS", "TSSE"}, {"TT1", "TIT1"}, {"TT2", "TIT2"}, {"TT3", "TIT3"},
    {"TXT", "TEXT"}, {"TXX", "TXXX"}, {"TYE", "TYER"}, {"UFI", "UFID"}, {"ULT", "USLT"},
    {"WAF", "WOAF"}, {"WAR", "WOAR"}, {"WAS", "WOAS"}, {"WCM", "WCOM"}, {"WCP", "WCOP"},
    {"WPB", "WPUB"}, {"WXX", "WXXX"}, {"TCP", "TCMP"}, {"TS2", "TSO2"}, {"TSA", "TSOA"},
    {"TSC", "TSOC"}, {"TSP", "TSOP"}, {"TST", "TSOT"}, {"TDR", "TDRL"}, {"TDS", "TDES"},
    {"TID", "TGID"}, {"WFD", "WFED"},
}};

// Matched against the format in upper case, so "jpg" also finds image/jpeg; the link marker maps
// to itself.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kImageTypes = {{
    {"JPG", "image/jpeg"}, {"PNG", "image/png"}, {"GIF", "image/gif"}, {"BMP", "image/bmp"},
    {"-->", "-->"},  // the picture is a link
}};

std::string MimeOf(std::string_view format) {
  std::string upper(format);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& [type, mime] : kImageTypes) {
    if (type == upper) return std::string(mime);
  }
  std::string lower(format);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Any other format becomes "image/" plus the format in lower case; for example, "TIF" gives
  // "image/tif".
  return "image/" + lower;
}

// Encoding, image format (three characters), then the rest as it is: type, description, data.
std::optional<std::string> Picture22As23(std::string_view payload) {
  // The payload needs the encoding byte, three format bytes and at least the picture type byte;
  // for example, "\0JPG\3..." becomes "\0image/jpeg\0\3...".
  if (payload.size() < 5) return std::nullopt;
  std::string out(1, payload[0]);
  out += MimeOf(payload.substr(1, 3));
  out += '\0';
  out += payload.substr(4);
  return out;
}

// The linked frame's id, then the URL and the data as they are.
std::optional<std::string> Link22As23(std::string_view payload) {
  if (payload.size() < 3) return std::nullopt;
  // A linked id without a version 2.3 counterpart drops the whole frame.
  const std::string_view linked = FrameId22As23(payload.substr(0, 3));
  if (linked.empty()) return std::nullopt;
  return std::string(linked) + std::string(payload.substr(3));
}

}  // namespace

std::string_view FrameId22As23(std::string_view id) {
  for (const auto& [id22, id23] : kIds) {
    // A linear search over the 72 pairs; the view it returns points into the constant table, so it
    // stays valid.
    if (id22 == id) return id23;
  }
  return {};
}

std::optional<ID3v2Frame> Frame22As23(std::string_view id, std::string_view payload) {
  const std::string_view id23 = FrameId22As23(id);
  if (id23.empty()) return std::nullopt;
  // The payload starts out unchanged; only pictures and links are rewritten, and a nullopt from
  // their converters rejects the frame. The new frame gets flags 0, since version 2.2 frames carry
  // none.
  std::optional<std::string> converted(payload);
  if (id23 == "APIC") converted = Picture22As23(payload);
  if (id23 == "LINK") converted = Link22As23(payload);
  if (!converted) return std::nullopt;
  return ID3v2Frame{std::string(id23), 0, std::move(*converted)};
}
