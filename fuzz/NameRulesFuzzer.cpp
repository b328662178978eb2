// The name rules of the stick, car and disc targets on names of any bytes: each name in a folder
// comes out valid UTF-8, without a character the rule forbids, no device name on FAT, within the
// target's length, with its ".mp3" kept, unique in its folder without regard to case, and the
// same when the rules are applied to it again. Folder names, with a disc or copy number after
// them, too.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "compile/DeviceNames.h"
#include "metadata/TextCodec.h"
#include "metadata/UpperCase.h"

namespace {

constexpr CompilationTarget kTargets[] = {CompilationTarget::DataCd, CompilationTarget::UsbStick,
                                          CompilationTarget::CarStereo};

bool Forbidden(char32_t c, NameRule rule) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
  const std::u32string_view forbidden = rule == NameRule::Fat ? U"<>:\"/\\?*|" : U"*/:;?\\";
  return forbidden.find(c) != std::u32string_view::npos || (rule == NameRule::Joliet && c > 0xFFFF);
}

bool DeviceName(std::string_view name) {
  std::string first = UpperCaseText(name.substr(0, name.find('.')));
  while (!first.empty() && first.back() == ' ') first.pop_back();
  for (const char* device : {"CON", "PRN", "AUX", "NUL"})
    if (first == device) return true;
  return first.size() == 4 && (first.starts_with("COM") || first.starts_with("LPT")) &&
         first[3] >= '1' && first[3] <= '9';
}

// Every property a finished name holds; what = how it was made, for the message.
void CheckName(const std::string& name, const TargetProfile& profile, const std::string& what) {
  if (SanitizeUtf8(name) != name) FailProperty(what + " is not UTF-8: " + Quoted(name));
  for (std::size_t i = 0; i < name.size();) {
    const Utf8Step step = DecodeUtf8At(name, i);
    if (Forbidden(step.cp, profile.names))
      FailProperty(what + " holds a forbidden character: " + Quoted(name));
    i += step.length;
  }
  if (profile.names == NameRule::Fat && DeviceName(name))
    FailProperty(what + " is a device name: " + Quoted(name));
  if (Utf16Length(name) > static_cast<std::size_t>(profile.nameUnits))
    FailProperty(what + " is too long: " + Quoted(name));
  if (name.empty() || name.back() == '.' || name.back() == ' ')
    FailProperty(what + " is empty or ends in a dot or blank: " + Quoted(name));
}

void CheckFolderName(const std::string& name, const std::string& suffix,
                     const TargetProfile& profile) {
  const std::string made = DeviceSafeFolderName(name, suffix, profile);
  const std::string what = "the folder " + Quoted(name) + " + " + Quoted(suffix);
  CheckName(made, profile, what);
  if (!made.ends_with(suffix)) FailProperty(what + " lost its suffix: " + Quoted(made));
  const std::string again = DeviceSafeFolderName(made, "", profile);
  if (again != made) FailProperty(what + " became " + Quoted(made) + ", then " + Quoted(again));
}

void CheckFolder(const std::vector<DeviceNameParts>& entries, const TargetProfile& profile) {
  const std::vector<std::string> names = DeviceFolderNames(entries, profile);
  std::set<std::string> seen;
  std::vector<DeviceNameParts> again;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string what = "the name " + Quoted(entries[i].name) + " on " +
                             std::string(profile.caption);
    CheckName(names[i], profile, what);
    if (!names[i].starts_with(entries[i].prefix)) FailProperty(what + " lost its prefix");
    if (entries[i].name.ends_with(".mp3") && !names[i].ends_with(".mp3"))
      FailProperty(what + " lost its extension: " + Quoted(names[i]));
    if (!seen.insert(UpperCaseText(names[i])).second)
      FailProperty(what + " is not unique: " + Quoted(names[i]));
    again.push_back({entries[i].prefix, names[i].substr(entries[i].prefix.size())});
  }
  if (DeviceFolderNames(again, profile) != names)
    FailProperty("the names made on " + std::string(profile.caption) + " change when made again");
}

}  // namespace

// The input: a byte choosing the target, then names separated by NUL; each gets a position
// prefix as a copy's name does, and every other one ".mp3".
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const TargetProfile& profile = ProfileOf(kTargets[data[0] % std::size(kTargets)]);
  const std::string text = InputBytes(data + 1, size - 1);
  std::vector<DeviceNameParts> entries;
  for (std::size_t start = 0, n = 0; start <= text.size(); ++n) {
    const std::size_t end = std::min(text.find('\0', start), text.size());
    const std::string name = text.substr(start, end - start);
    entries.push_back({std::string(n % 3, '0') + std::to_string(n + 1) + " ",
                       n % 2 == 0 ? name : name + ".mp3"});
    CheckFolderName(name, "", profile);
    CheckFolderName(name, std::to_string(n + 1), profile);
    CheckFolderName(name, " (Disc " + std::to_string(n + 1) + ")", profile);
    start = end + 1;
  }
  CheckFolder(entries, profile);
  return 0;
}
