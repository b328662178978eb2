/*
 * Holds a fixed table with one target profile for each CompilationTarget, in the enum's order, and
 * looks rows up by enum value or by command-line name. It also joins the command-line names into
 * one line. Each row sets only the limits that apply to its medium, and every other field keeps
 * its default of 0, which means no limit. The lookups scan all six rows linearly, which costs
 * little for a table this size.
 */
#include "compile/CompilationTargets.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::int64_t kCdBytes = 737'280'000;     // 360,000 sectors of user data
constexpr std::int64_t kDvdBytes = 4'700'372'992;  // single layer, 2,295,104 sectors
constexpr std::int64_t kDiscSectorBytes = 2'048;
// 80 minutes in milliseconds: 80 × 60 × 1000 = 4,800,000.
constexpr std::int64_t kAudioCdMs = 80LL * 60 * 1000;
constexpr int kAudioCdTracks = 99;
// 4 GiB less one byte, or 4,294,967,295, which is the largest size a FAT32 entry records.
constexpr std::int64_t kFat32FileBytes = 4LL * 1024 * 1024 * 1024 - 1;
constexpr int kFat32FolderEntries = 65'534;
constexpr int kCarFolderFiles = 255;
constexpr int kJolietNameUnits = 64;
constexpr int kFatNameUnits = 255;
constexpr int kCarNameUnits = 64;
// The discs assumed unless the options choose another size (see DiscSizes).
constexpr std::string_view kCdCaption = "80 min";
constexpr std::string_view kDvdCaption = "4.7 GB";

// The Audio CD row is limited by playing time and track count, not by bytes. The two data-disc
// rows count bytes in whole sectors. The car row adds a per-folder file limit and a shorter name
// length to the USB limits. Rows must stay in enum order, because TargetProfiles promises it.
constexpr std::array<TargetProfile, 6> kProfiles = {{
    {.target = CompilationTarget::Folder, .caption = "Folder", .commandName = "folder"},
    {.target = CompilationTarget::AudioCd,
     .caption = "Audio CD",
     .commandName = "audio-cd",
     .disc = true,
     .discMs = kAudioCdMs,
     .discTracks = kAudioCdTracks,
     .discCaption = kCdCaption},
    {.target = CompilationTarget::DataCd,
     .caption = "Data CD",
     .commandName = "data-cd",
     .disc = true,
     .discBytes = kCdBytes,
     .sectorBytes = kDiscSectorBytes,
     .names = NameRule::Joliet,
     .nameUnits = kJolietNameUnits,
     .discCaption = kCdCaption},
    {.target = CompilationTarget::Dvd,
     .caption = "DVD",
     .commandName = "dvd",
     .disc = true,
     .discBytes = kDvdBytes,
     .sectorBytes = kDiscSectorBytes,
     .names = NameRule::Joliet,
     .nameUnits = kJolietNameUnits,
     .discCaption = kDvdCaption},
    {.target = CompilationTarget::UsbStick,
     .caption = "USB stick (FAT32)",
     .commandName = "usb",
     .fileBytes = kFat32FileBytes,
     .folderEntries = kFat32FolderEntries,
     .names = NameRule::Fat,
     .nameUnits = kFatNameUnits},
    {.target = CompilationTarget::CarStereo,
     .caption = "Car stereo (USB)",
     .commandName = "car",
     .fileBytes = kFat32FileBytes,
     .folderEntries = kFat32FolderEntries,
     .folderFiles = kCarFolderFiles,
     .names = NameRule::Fat,
     .nameUnits = kCarNameUnits},
}};

}  // namespace

std::span<const TargetProfile> TargetProfiles() { return kProfiles; }

const TargetProfile& ProfileOf(CompilationTarget target) {
  for (const TargetProfile& profile : kProfiles)
    if (profile.target == target) return profile;
  // Only a value outside the six enumerators reaches this line, and it gets the Folder row.
  return kProfiles.front();
}

const TargetProfile* FindTargetByCommandName(std::string_view name) {
  for (const TargetProfile& profile : kProfiles)
    if (profile.commandName == name) return &profile;
  return nullptr;
}

std::string TargetCommandNames() {
  std::string names;
  for (const TargetProfile& profile : kProfiles)
    names += (names.empty() ? "" : ", ") + std::string(profile.commandName);
  return names;
}
