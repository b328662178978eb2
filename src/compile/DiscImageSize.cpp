#include "compile/DiscImageSize.h"

#include <algorithm>
#include <string>

#include "compile/CompilationM3u8.h"
#include "compile/CompilationNames.h"
#include "compile/DeviceNames.h"
#include "compile/TrackListHtml.h"
#include "isoimage/IsoImageWriter.h"

namespace {

constexpr std::int64_t kSector = kIsoSectorBytes;
// The system area (16 sectors), the primary and Joliet volume descriptors and the terminator,
// the root's Rock Ridge extension record, and the blocks the writers add besides, as measured.
constexpr std::int64_t kFixedSectors = 25;
// What genisoimage takes beyond this count at most, measured on folders of 1 to 999 files with
// short, long, random and non-Latin names.
constexpr std::int64_t kMarginSectors = 4;
// A primary record: 33 bytes and a level-1 name ("12345678.MP3;1"), padded to even.
constexpr std::int64_t kIsoRecordBase = 48;
// Rock Ridge in a primary record: PX (44, with the inode number), TF (26), RR (5) and NM's head.
constexpr std::int64_t kRockRidgeBytes = 80;
constexpr std::int64_t kMaxIsoRecord = 254;
// A Joliet record: 33 bytes and padding, then the name's UCS-2 units and ";1".
constexpr std::int64_t kJolietRecordBase = 34;
constexpr std::int64_t kVersionUnits = 2;
constexpr std::int64_t kMaxJolietRecord = kJolietRecordBase + 2 * (64 + kVersionUnits);
// "." and "..": the primary ones carry Rock Ridge too.
constexpr std::int64_t kIsoDots = 2 * kMaxIsoRecord;
constexpr std::int64_t kJolietDots = 2 * kJolietRecordBase;
// One folder in a path table: 8 bytes and its name ("100"), padded.
constexpr std::int64_t kPathTableEntry = 12;
// The path tables: little- and big-endian, for each tree.
constexpr std::int64_t kPathTables = 4;
// " (99)": what a name already taken in its folder gets.
constexpr std::int64_t kUniqueUnits = 5;
constexpr std::int64_t kUtf8BytesPerUnit = 3;
constexpr std::int64_t kExtensionUnits = 4;  // ".mp3" after a name made from the track name
constexpr std::int64_t kSubfolderUnits = 3;  // "100"
constexpr std::int64_t kM3u8ExtensionUnits = 6;  // ".m3u8" and a unique number
// The track list's title (the compilation's name and its disc) and total time, at most.
constexpr std::size_t kTitleAllowance = 255;
constexpr std::int64_t kTotalTimeAllowance = 8;

std::int64_t Sectors(std::int64_t bytes) { return (bytes + kSector - 1) / kSector; }

std::int64_t Digits(std::size_t value) {
  std::int64_t digits = 1;
  for (; value >= 10; value /= 10) ++digits;
  return digits;
}

// The longest name a track's copy can get, in UTF-16 units and in UTF-8 bytes: the longer of
// its file name and its track name with an extension, within the length limit.
struct NameSize {
  std::int64_t units = 0;
  std::int64_t bytes = 0;
};

NameSize LongestName(const CompilationTrack& track, std::int64_t prefixUnits,
                     std::int64_t nameUnits) {
  const std::string file = SourceFileName(track.source);
  const std::int64_t extra = prefixUnits + kUniqueUnits;
  std::int64_t units =
      extra + static_cast<std::int64_t>(std::max(Utf16Length(file), Utf16Length(track.name) +
                                                                        kExtensionUnits));
  std::int64_t bytes =
      extra + static_cast<std::int64_t>(std::max(file.size(), track.name.size() + kExtensionUnits));
  if (nameUnits > 0) units = std::min(units, nameUnits);
  bytes = std::min(bytes, kUtf8BytesPerUnit * units);
  return {units, bytes};
}

}  // namespace

void DiscImageSize::Directory::add(std::int64_t record) {
  if (fill + record > kSector) {
    ++sectors;
    fill = 0;
  }
  fill += record;
}

std::int64_t DiscImageSize::Folder::sectors() const {
  return iso.sectors + joliet.sectors + Sectors(continuation);
}

DiscImageSize::DiscImageSize(const TargetProfile& profile, const DiscLists& lists,
                             std::size_t trackCount)
    : nameUnits_(profile.nameUnits),
      folderFiles_(profile.folderFiles),
      lists_(lists),
      prefixUnits_(Digits(trackCount) + 1),
      root_(NewFolder()),
      current_(NewFolder()) {
  if (lists_.m3u)
    AddName(root_, nameUnits_ + kM3u8ExtensionUnits,
            kUtf8BytesPerUnit * (nameUnits_ + kM3u8ExtensionUnits));
  if (lists_.tracklist) {
    const auto units = static_cast<std::int64_t>(sizeof(kTrackListFileName) - 1);
    AddName(root_, units, units);
    trackListFrame_ = static_cast<std::int64_t>(
        TrackListHtml(std::string(kTitleAllowance, 'x'), {}).size() + kTotalTimeAllowance);
  }
}

DiscImageSize::Folder DiscImageSize::NewFolder() const {
  Folder folder;
  folder.iso.fill = kIsoDots;
  folder.joliet.fill = kJolietDots;
  return folder;
}

void DiscImageSize::AddName(Folder& folder, std::int64_t units, std::int64_t bytes) const {
  const std::int64_t iso = kIsoRecordBase + kRockRidgeBytes + bytes;
  // What does not fit the record goes to the folder's continuation area, the name whole.
  if (iso > kMaxIsoRecord) folder.continuation += kRockRidgeBytes + bytes;
  folder.iso.add(std::min(iso, kMaxIsoRecord));
  folder.joliet.add(
      std::min(kJolietRecordBase + 2 * (units + kVersionUnits), kMaxJolietRecord));
}

void DiscImageSize::add(const CompilationTrack& track) {
  if (folderFiles_ > 0 && files_ > 0 && files_ % folderFiles_ == 0) {
    // The files move into numbered subfolders, each named in the root.
    if (folders_ == 1) AddName(root_, kSubfolderUnits, kSubfolderUnits);
    AddName(root_, kSubfolderUnits, kSubfolderUnits);
    closedSectors_ += current_.sectors();
    current_ = NewFolder();
    ++folders_;
  }
  const NameSize name = LongestName(track, prefixUnits_, nameUnits_);
  AddName(current_, name.units, name.bytes);
  ++files_;
  fileSectors_ += Sectors(std::max<std::int64_t>(track.size, 0));
  // The lists name the copy by its path: the subfolder and the name, perhaps after "./".
  const std::string path(static_cast<std::size_t>(name.bytes + kSubfolderUnits + 3), 'x');
  const CompilationCopy copy{.track = track, .relativePath = path, .position = static_cast<int>(files_)};
  if (lists_.m3u) m3uBytes_ += static_cast<std::int64_t>(CompilationM3u8Entry(copy).size());
  if (lists_.tracklist) rowBytes_ += static_cast<std::int64_t>(TrackListRow(copy).size());
}

std::int64_t DiscImageSize::ListSectors() const {
  std::int64_t sectors = 0;
  if (lists_.m3u)
    sectors += Sectors(static_cast<std::int64_t>(CompilationM3u8Text({}).size()) + m3uBytes_);
  if (lists_.tracklist) sectors += Sectors(trackListFrame_ + rowBytes_);
  return sectors;
}

std::int64_t DiscImageSize::PathTableSectors() const {
  return kPathTables * Sectors(folders_ * kPathTableEntry);
}

std::int64_t DiscImageSize::bytes() const {
  const std::int64_t sectors = kFixedSectors + kMarginSectors + kIsoTailSectors + fileSectors_ +
                               ListSectors() + PathTableSectors() + root_.sectors() +
                               closedSectors_ + current_.sectors();
  return sectors * kSector;
}

std::int64_t DiscImageSize::bytesWith(const CompilationTrack& track) const {
  DiscImageSize more = *this;
  more.add(track);
  return more.bytes();
}
