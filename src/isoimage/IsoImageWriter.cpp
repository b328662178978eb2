#include "isoimage/IsoImageWriter.h"

#include <memory>
#include <mutex>
#include <vector>

#include "isoimage/IsoVolumeName.h"
#include "platform/AbsolutePath.h"
#include "platform/PathParts.h"

#define LIBISOFS_WITHOUT_LIBBURN 1
#include <libisofs/libisofs.h>

namespace {

constexpr int kDistributionProfile = 2;  // Rock Ridge and Joliet, permissions and times made plain
constexpr int kIsoLevel = 1;             // 8.3 primary names: what every reader accepts
constexpr char kTemporarySuffix[] = ".part";

// The library is set up once per process and reads names as UTF-8; its messages stay quiet,
// since every failure reaches the caller as an outcome.
void InitLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    iso_init();
    static char utf8[] = "UTF-8";
    iso_set_local_charset(utf8, 0);
    static char never[] = "NEVER";
    static char none[] = "";
    iso_set_msgs_severities(never, never, none);
  });
}

struct ImageDeleter {
  void operator()(IsoImage* image) const { iso_image_unref(image); }
};
struct OptsDeleter {
  void operator()(IsoWriteOpts* opts) const { iso_write_opts_free(opts); }
};
struct SourceDeleter {
  void operator()(burn_source* source) const {
    source->free_data(source);
    free(source);  // NOLINT: the library allocates it with malloc
  }
};
using ImagePtr = std::unique_ptr<IsoImage, ImageDeleter>;
using SourcePtr = std::unique_ptr<burn_source, SourceDeleter>;

// Adds the entries of folder below dir, subfolders in turn; false when a folder cannot be
// listed or an entry added.
bool AddTree(platform::FileSystem& fs, IsoImage* image, IsoDir* dir, const std::string& folder) {
  std::vector<platform::DirEntry> entries;
  if (!fs.listDirectory(folder, entries)) return false;
  for (const platform::DirEntry& entry : entries) {
    const std::string path = folder + "/" + entry.name;
    if (entry.kind == platform::EntryKind::Directory && !entry.isSymlink) {
      IsoDir* subdir = nullptr;
      if (iso_tree_add_new_dir(dir, entry.name.c_str(), &subdir) < 0) return false;
      if (!AddTree(fs, image, subdir, path)) return false;
    } else if (entry.kind == platform::EntryKind::File) {
      if (iso_tree_add_new_node(image, dir, entry.name.c_str(), path.c_str(), nullptr) < 0)
        return false;
    }
  }
  return true;
}

ImagePtr MakeImage(platform::FileSystem& fs, const std::string& folder,
                   const std::string& volumeName) {
  InitLibrary();
  const std::string name = IsoVolumeName(volumeName);
  IsoImage* raw = nullptr;
  if (iso_image_new(name.c_str(), &raw) < 0) return nullptr;
  ImagePtr image(raw);
  iso_image_set_application_id(raw, "SONGLOOM");
  // The library opens the files by absolute paths only.
  if (!AddTree(fs, raw, iso_image_get_root(raw), platform::AbsolutePath(folder))) return nullptr;
  return image;
}

// The stream of the image's bytes, laid out; null when it cannot be.
SourcePtr MakeSource(IsoImage* image) {
  IsoWriteOpts* raw = nullptr;
  if (iso_write_opts_new(&raw, kDistributionProfile) < 0) return nullptr;
  const std::unique_ptr<IsoWriteOpts, OptsDeleter> opts(raw);
  iso_write_opts_set_iso_level(raw, kIsoLevel);
  iso_write_opts_set_rockridge(raw, 1);
  iso_write_opts_set_joliet(raw, 1);
  iso_write_opts_set_tail_blocks(raw, static_cast<uint32_t>(kIsoTailSectors));
  burn_source* source = nullptr;
  if (iso_image_create_burn_source(image, raw, &source) < 0) return nullptr;
  return SourcePtr(source);
}

constexpr std::int64_t kProgressBytes = std::int64_t{1} << 20;

enum class StreamOutcome { Copied, Failed, Stopped };

// Reads the whole stream into file, telling progress every kProgressBytes; Failed when either
// side fails or the stream ends before the size it was laid out with. It is read a sector at a
// time: the stream drops a last read that it cannot fill whole.
StreamOutcome CopyStream(burn_source* source, platform::WriteFile& file,
                         const IsoImageProgress& progress) {
  const std::int64_t expected = source->get_size(source);
  std::vector<unsigned char> buffer(static_cast<std::size_t>(kIsoSectorBytes));
  std::int64_t written = 0;
  for (;;) {
    const int got = source->read_xt(source, buffer.data(), static_cast<int>(buffer.size()));
    if (got == 0) return written == expected ? StreamOutcome::Copied : StreamOutcome::Failed;
    if (got < 0 || !file.write(buffer.data(), static_cast<std::size_t>(got)))
      return StreamOutcome::Failed;
    written += got;
    if (progress && written % kProgressBytes == 0 && !progress(written, expected))
      return StreamOutcome::Stopped;
  }
}

// The image's bytes into a new file at temporary (the stream cancelled unless all of it was
// read), created telling whether the file was made (what was there before is never removed).
StreamOutcome WriteNewFile(platform::FileSystem& fs, burn_source* source,
                           const std::string& temporary, const IsoImageProgress& progress,
                           bool& created) {
  std::unique_ptr<platform::WriteFile> file = fs.createNewFile(temporary);
  created = file != nullptr;
  if (!file) {
    source->cancel(source);
    return StreamOutcome::Failed;
  }
  StreamOutcome outcome = CopyStream(source, *file, progress);
  if (outcome != StreamOutcome::Copied) source->cancel(source);
  if (outcome == StreamOutcome::Copied && !file->flush()) outcome = StreamOutcome::Failed;
  if (!file->close() && outcome == StreamOutcome::Copied) outcome = StreamOutcome::Failed;
  return outcome;
}

// A name beside imagePath that nothing has: "<image>.part", "<image>.part2", ...
std::string TemporaryPath(platform::FileSystem& fs, const std::string& imagePath) {
  std::string candidate = imagePath + kTemporarySuffix;
  for (int k = 2; fs.fileExists(candidate) || fs.directoryExists(candidate); ++k)
    candidate = imagePath + kTemporarySuffix + std::to_string(k);
  return candidate;
}

}  // namespace

IsoImageWriter::IsoImageWriter(platform::FileSystem& fs) : fs_(fs) {}

std::int64_t IsoImageWriter::ImageBytes(const std::string& folder,
                                        const std::string& volumeName) {
  const ImagePtr image = MakeImage(fs_, folder, volumeName);
  if (!image) return -1;
  const SourcePtr source = MakeSource(image.get());
  if (!source) return -1;
  const std::int64_t bytes = source->get_size(source.get());
  source->cancel(source.get());
  return bytes;
}

IsoImageResult IsoImageWriter::Write(const std::string& folder, const std::string& volumeName,
                                     const std::string& imagePath,
                                     const IsoImageProgress& progress) {
  IsoImageResult result;
  if (fs_.fileExists(imagePath) || fs_.directoryExists(imagePath)) {
    result.outcome = IsoImageOutcome::NameTaken;
    return result;
  }
  const ImagePtr image = MakeImage(fs_, folder, volumeName);
  const SourcePtr source = image ? MakeSource(image.get()) : nullptr;
  if (!source) return result;
  result.bytes = source->get_size(source.get());
  if (fs_.freeSpace(FolderPart(imagePath)) < result.bytes) {
    source->cancel(source.get());
    result.outcome = IsoImageOutcome::NotEnoughSpace;
    return result;
  }
  const std::string temporary = TemporaryPath(fs_, imagePath);
  result.outcome = IsoImageOutcome::NotWritten;
  bool created = false;
  const StreamOutcome written = WriteNewFile(fs_, source.get(), temporary, progress, created);
  if (written == StreamOutcome::Stopped) {
    result.outcome = IsoImageOutcome::Cancelled;
  } else if (written == StreamOutcome::Copied) {
    // The name is looked at again: another program may have taken it meanwhile.
    if (fs_.fileExists(imagePath) || fs_.directoryExists(imagePath))
      result.outcome = IsoImageOutcome::NameTaken;
    else if (fs_.rename(temporary, imagePath))
      result.outcome = IsoImageOutcome::Written;
  }
  if (created && result.outcome != IsoImageOutcome::Written) fs_.remove(temporary);
  return result;
}
