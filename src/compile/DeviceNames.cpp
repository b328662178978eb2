#include "compile/DeviceNames.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "metadata/TextCodec.h"
#include "metadata/UpperCase.h"

namespace {

// The longest ending after a last "." that is taken for an extension (".flac" and the like);
// anything longer, or holding a blank ("Mr. Brightside"), is part of the name.
constexpr std::size_t kMaxExtensionBytes = 8;

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool IsFatForbidden(char32_t c) {
  constexpr std::u32string_view kForbidden = U"<>:\"/\\?*|";
  return IsControl(c) || kForbidden.find(c) != std::u32string_view::npos;
}

// Joliet names are UCS-2: a character beyond U+FFFF has no place in them.
bool IsJolietForbidden(char32_t c) {
  constexpr std::u32string_view kForbidden = U"*/:;?\\";
  return IsControl(c) || c > 0xFFFF || kForbidden.find(c) != std::u32string_view::npos;
}

std::size_t UnitsOf(const Utf8Step& step) { return step.valid && step.cp > 0xFFFF ? 2 : 1; }

// text with every character that replaced(cp) picks as "_", and every byte run that is not
// UTF-8 too when invalidToo.
template <typename Pick>
std::string ReplaceCharacters(std::string_view text, bool invalidToo, Pick replaced) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Step step = DecodeUtf8At(text, i);
    if (step.valid ? replaced(step.cp) : invalidToo)
      out += '_';
    else
      out.append(text.substr(i, step.length));
    i += step.length;
  }
  return out;
}

// text with every byte run that is not UTF-8, and every character the rule forbids, as "_".
std::string CleanCharacters(std::string_view text, NameRule rule) {
  return ReplaceCharacters(text, true, [rule](char32_t c) {
    return rule == NameRule::Fat ? IsFatForbidden(c) : IsJolietForbidden(c);
  });
}

// A file name every list inside the folder can name: control characters as "_" (a line break
// would split the line that names the file).
std::string OneLineName(std::string_view name) { return ReplaceCharacters(name, false, IsControl); }

// A folder name that every target takes and a person sees: control characters as "_" (a line
// break would split every line that names the folder), and a leading "." as "_" (the folder
// would be hidden, and "." or ".." names another folder); "_" for an empty name.
std::string VisibleFolderName(std::string_view name) {
  std::string visible = OneLineName(name);
  if (visible.empty()) return "_";
  if (visible.front() == '.') visible.front() = '_';
  return visible;
}

void TrimTrailingDotsAndBlanks(std::string& text) {
  const std::size_t keep = text.find_last_not_of(". ");
  text.erase(keep == std::string::npos ? 0 : keep + 1);
}

// The longest start of text that takes at most units UTF-16 units, whole characters only.
std::string CutToUnits(std::string_view text, std::size_t units) {
  std::size_t used = 0, end = 0;
  while (end < text.size()) {
    const Utf8Step step = DecodeUtf8At(text, end);
    if (used + UnitsOf(step) > units) break;
    used += UnitsOf(step);
    end += step.length;
  }
  return std::string(text.substr(0, end));
}

bool IsReservedDeviceName(std::string_view base) {
  static constexpr std::array<std::string_view, 4> kNames = {"CON", "PRN", "AUX", "NUL"};
  std::string upper(base);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (std::ranges::find(kNames, upper) != kNames.end()) return true;
  const bool port = upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT"));
  return port && upper[3] >= '1' && upper[3] <= '9';
}

// A name taken apart for shortening: the prefix and extension stay, the stem may be cut.
struct NameParts {
  std::string prefix, stem, extension;
};

NameParts SplitExtension(std::string_view prefix, std::string name) {
  NameParts parts{std::string(prefix), std::move(name), {}};
  const std::size_t dot = parts.stem.rfind('.');
  // A name that is all extension (".mp3") keeps it after a prefix; alone it is a hidden name.
  if (dot == std::string::npos || (dot == 0 && parts.prefix.empty())) return parts;
  const std::string_view ending = std::string_view(parts.stem).substr(dot);
  if (ending.size() < 2 || ending.size() > kMaxExtensionBytes) return parts;
  if (ending.find(' ') != std::string_view::npos) return parts;
  parts.extension = ending;
  parts.stem.erase(dot);
  return parts;
}

// Where Windows takes a name for a device: "con.mp3", "Con .txt", "COM1" are one, as the part
// before the first dot, without its trailing blanks, decides. The end of that part; 0 when the
// name is an ordinary one.
std::size_t ReservedPartEnd(std::string_view whole) {
  const std::string_view first = whole.substr(0, whole.find('.'));
  const std::size_t end = first.find_last_not_of(' ') + 1;  // npos + 1 == 0
  return IsReservedDeviceName(first.substr(0, end)) ? end : 0;
}

// The name with the rule's characters and ending seen to; splitExtension: a file's extension is
// kept apart, to survive a cut.
NameParts Prepare(std::string_view prefix, std::string_view name, const TargetProfile& profile,
                  bool splitExtension = true) {
  std::string cleaned = CleanCharacters(name, profile.names);
  TrimTrailingDotsAndBlanks(cleaned);
  if (cleaned.empty()) cleaned = "_";
  return splitExtension ? SplitExtension(prefix, std::move(cleaned))
                        : NameParts{std::string(prefix), std::move(cleaned), {}};
}

// prefix + stem + suffix + extension, the stem cut so that the whole fits within limit units
// (0: any length).
std::string ComposeWithin(const NameParts& parts, std::string_view suffix, std::size_t limit) {
  std::string stem = parts.stem;
  const std::size_t fixed =
      Utf16Length(parts.prefix) + Utf16Length(suffix) + Utf16Length(parts.extension);
  if (limit > 0 && fixed + Utf16Length(stem) > limit) {
    stem = CutToUnits(stem, limit > fixed ? limit - fixed : 0);
    // A cut ends the name's readable part: no dangling blank or dot before the extension, and
    // none at the end of a name without one.
    TrimTrailingDotsAndBlanks(stem);
  }
  if (stem.empty() && suffix.empty() && parts.extension.empty()) stem = "_";
  return parts.prefix + stem + std::string(suffix) + parts.extension;
}

// The name as ComposeWithin makes it, and, on FAT, never a device name: those rules look at the
// final name, after the suffix and the cut ("COM" + "1", "CON" + blanks cut away), and a "_"
// after the device part makes it ordinary. The "_" goes into the stem, where a cut keeps it (a
// device part is at most four characters), or at its end when the device part reaches into the
// suffix.
std::string Compose(NameParts parts, std::string_view suffix, const TargetProfile& profile) {
  const std::size_t limit = static_cast<std::size_t>(std::max(profile.nameUnits, 0));
  std::string name = ComposeWithin(parts, suffix, limit);
  if (profile.names != NameRule::Fat) return name;
  // A second "_" is only wanted where a cut took the first; a device part has room for few.
  constexpr int kMaxMarks = 4;
  for (int marks = 0; marks < kMaxMarks && ReservedPartEnd(name) > parts.prefix.size(); ++marks) {
    const std::size_t end = ReservedPartEnd(name);
    parts.stem.insert(std::min(end - parts.prefix.size(), parts.stem.size()), "_");
    name = ComposeWithin(parts, suffix, limit);
  }
  return name;
}

}  // namespace

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Step step = DecodeUtf8At(text, i);
    units += UnitsOf(step);
    i += step.length;
  }
  return units;
}

std::string DeviceSafeName(std::string_view prefix, std::string_view name,
                           const TargetProfile& profile) {
  if (profile.names == NameRule::AsToday) return std::string(prefix) + OneLineName(name);
  return Compose(Prepare(prefix, name, profile), "", profile);
}

std::string DeviceSafeFolderName(std::string_view name, std::string_view suffix,
                                 const TargetProfile& profile) {
  const std::string visible = VisibleFolderName(name);
  if (profile.names == NameRule::AsToday) return visible + std::string(suffix);
  return Compose(Prepare("", visible, profile, false), suffix, profile);
}

std::vector<std::string> DeviceFolderNames(std::span<const DeviceNameParts> entries,
                                           const TargetProfile& profile) {
  std::vector<std::string> names;
  names.reserve(entries.size());
  if (profile.names == NameRule::AsToday) {
    for (const DeviceNameParts& entry : entries)
      names.push_back(entry.prefix + OneLineName(entry.name));
    return names;
  }
  // Windows reads a stick and a disc alike without regard to case.
  std::unordered_set<std::string> taken;
  for (const DeviceNameParts& entry : entries) {
    int number = 1;
    const NameParts parts = Prepare(entry.prefix, entry.name, profile);
    std::string name = Compose(parts, "", profile);
    while (!taken.insert(UpperCaseText(name)).second)
      name = Compose(parts, " (" + std::to_string(++number) + ")", profile);
    names.push_back(std::move(name));
  }
  return names;
}
