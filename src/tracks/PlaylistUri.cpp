#include "tracks/PlaylistUri.h"

#include "tracks/PlaylistKeys.h"

namespace {

constexpr std::string_view kFileScheme = "file:";
constexpr std::string_view kSchemeEnd = "://";
constexpr std::string_view kLocalhost = "localhost";
constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the scheme a line begins with when "://" follows it; 0 when none does. One
// letter is a drive ("C://"), not a scheme.
std::size_t SchemeLength(std::string_view line) {
  if (line.empty() || !IsAsciiLetter(line[0])) return 0;
  std::size_t n = 1;
  while (n < line.size() && (IsAsciiLetter(line[n]) || IsDigit(line[n]) || line[n] == '+' ||
                             line[n] == '-' || line[n] == '.'))
    ++n;
  return n >= 2 && line.substr(n).starts_with(kSchemeEnd) ? n : 0;
}

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  const char lower = static_cast<char>(c | 0x20);
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// "%41" becomes "A"; a "%" without two hex digits after it stays as it is.
std::string PercentDecoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool escape = text[i] == '%' && i + 2 < text.size();
    const int high = escape ? HexValue(text[i + 1]) : -1;
    const int low = escape ? HexValue(text[i + 2]) : -1;
    if (high < 0 || low < 0) {
      out += text[i];
      continue;
    }
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

// "/C:/..." or "/C:" alone, as written (an escaped colon, "/o%3A/", is a folder named "o:", as
// this program writes one): a folder named "s:v" ("/s:v/...") is a path of this system.
bool IsDriveAfterSlash(std::string_view path) {
  return path.size() >= 3 && path[0] == '/' && IsAsciiLetter(path[1]) && path[2] == ':' &&
         (path.size() == 3 || path[3] == '/');
}

bool KeptUnescaped(char c) {
  return IsAsciiLetter(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

bool StartsLikeFileUri(std::string_view line) {
  return StartsWithKey(line, kFileScheme) && line.substr(kFileScheme.size()).starts_with('/');
}

std::optional<std::string> FileUriPath(std::string_view line) {
  if (!StartsLikeFileUri(line)) return std::nullopt;
  std::string_view rest = line.substr(kFileScheme.size());
  if (rest.starts_with("//")) {
    // The host: none or this machine names a local path; another host keeps its name in front,
    // as a network path, which is no local file.
    rest.remove_prefix(2);
    const std::size_t slash = rest.find('/');
    const std::string_view host = rest.substr(0, slash);
    if (slash == std::string_view::npos) return std::nullopt;
    const bool local =
        host.empty() || (host.size() == kLocalhost.size() && StartsWithKey(host, kLocalhost));
    if (!local) return "//" + PercentDecoded(rest);
    rest.remove_prefix(slash);
  }
  if (IsDriveAfterSlash(rest)) rest.remove_prefix(1);
  return PercentDecoded(rest);
}

bool IsWebAddress(std::string_view line) {
  const std::size_t scheme = SchemeLength(line);
  return scheme > 0 && !StartsWithKey(line, kFileScheme);
}

std::string FileUri(std::string_view path) {
  std::string uri = "file://";
  for (const char c : path) {
    if (KeptUnescaped(c)) {
      uri += c;
      continue;
    }
    const auto byte = static_cast<unsigned char>(c);
    uri += '%';
    uri += kHexDigits[byte >> 4];
    uri += kHexDigits[byte & 0x0F];
  }
  return uri;
}
