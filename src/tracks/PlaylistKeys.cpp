/*
 * Recognizes the keyed lines of playlist files by a case-insensitive prefix match. ParsePlsLine
 * tries "file" and then "title" and hands what follows to NumberedValue, which needs digits and
 * then "=". TrackLineValue uses it to strip a "FileN=" key, and ExtInfName takes the name from
 * what follows "#EXTINF:". Every result is a view into the caller's line, so it lives only as long
 * as that line.
 */
#include "tracks/PlaylistKeys.h"

#include <charconv>
#include <limits>

namespace {

constexpr std::string_view kFileKey = "file";
constexpr std::string_view kTitleKey = "title";

// Only A to Z are shifted; every other byte, UTF-8 bytes included, compares as it is.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// "12=value" after a key: the number and the value; nothing without digits and "=".
std::optional<PlsLine> NumberedValue(std::string_view rest, PlsLine::Key key) {
  std::size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  // "File=x" (no digits) and "File12" (digits to the end) both fail here; the "=" must come right
  // after the digits.
  if (digits == 0 || digits >= rest.size() || rest[digits] != '=') return std::nullopt;
  PlsLine line;
  line.key = key;
  const auto parsed = std::from_chars(rest.data(), rest.data() + digits, line.number);
  // from_chars leaves the number unset when it overflows, so it is set to the largest value;
  // "File99999999999999999999=x" gets UINT64_MAX.
  if (parsed.ec == std::errc::result_out_of_range)
    line.number = std::numeric_limits<std::uint64_t>::max();
  // The value may be empty: "File1=" gives number 1 and an empty value.
  line.value = rest.substr(digits + 1);
  return line;
}

}  // namespace

bool StartsWithKey(std::string_view line, std::string_view lowerKey) {
  // A line shorter than the key cannot hold it, and this check keeps line[i] in range.
  if (line.size() < lowerKey.size()) return false;
  for (std::size_t i = 0; i < lowerKey.size(); ++i)
    if (AsciiLower(line[i]) != lowerKey[i]) return false;
  return true;
}

std::string_view ExtInfName(std::string_view info) {
  bool quoted = false;
  for (std::size_t i = 0; i < info.size(); ++i) {
    // Each quote flips the state, so in -1 tvg-name="A, B",Song the comma inside quotes is passed
    // over and "Song" is returned.
    if (info[i] == '"') quoted = !quoted;
    if (info[i] == ',' && !quoted) return info.substr(i + 1);
  }
  // Reached only when every comma lay inside quotes or there is none; -1 x="a,b gives "b".
  const std::size_t comma = info.find(',');
  return comma == std::string_view::npos ? info : info.substr(comma + 1);
}

std::optional<PlsLine> ParsePlsLine(std::string_view line) {
  if (StartsWithKey(line, kFileKey))
    return NumberedValue(line.substr(kFileKey.size()), PlsLine::Key::File);
  if (StartsWithKey(line, kTitleKey))
    return NumberedValue(line.substr(kTitleKey.size()), PlsLine::Key::Title);
  return std::nullopt;
}

std::string_view TrackLineValue(std::string_view line) {
  const std::optional<PlsLine> pls = ParsePlsLine(line);
  // Any other line, a "TitleN=" line included, is returned whole.
  return pls && pls->key == PlsLine::Key::File ? pls->value : line;
}
