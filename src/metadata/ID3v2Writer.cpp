#include "metadata/ID3v2Writer.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "metadata/ID3v1Update.h"
#include "metadata/ID3v2Format.h"
#include "metadata/ID3v2LeadingTags.h"
#include "metadata/ID3v2TagFrames.h"
#include "platform/PathParts.h"

namespace {

constexpr std::uint32_t kMaxBodySize = (1u << 28) - 1;  // four 7-bit groups
constexpr std::size_t kCopyChunk = 256u << 10;
constexpr std::int64_t kId3v1Size = 128;

enum class CopyEnd { Done, ReadFailed, WriteFailed };

// Copies the file from `from` up to `to`; a file that ends early counts as a failed read.
CopyEnd CopyRange(platform::ReadFile& file, std::int64_t from, std::int64_t to,
                  platform::WriteFile& out) {
  std::vector<char> buffer(kCopyChunk);
  for (std::int64_t pos = from; pos < to;) {
    const auto want = static_cast<std::size_t>(std::min<std::int64_t>(to - pos, kCopyChunk));
    const std::int64_t got = file.readAt(pos, buffer.data(), want);
    if (got <= 0) return CopyEnd::ReadFailed;
    if (!out.write(buffer.data(), static_cast<std::size_t>(got))) return CopyEnd::WriteFailed;
    pos += got;
  }
  return CopyEnd::Done;
}

// The original, opened, with the new tag, where its audio starts and, when it ends in an ID3v1
// tag that the edits change, that tag's new bytes.
struct Replacement {
  std::unique_ptr<platform::ReadFile> file;
  std::string tag;
  std::int64_t audioStart = 0;
  std::string id3v1;  // empty: the end of the file is copied as it is

  std::int64_t audioEnd() const {
    return file->size() - static_cast<std::int64_t>(id3v1.size());
  }
  std::int64_t newSize() const {
    return static_cast<std::int64_t>(tag.size()) + file->size() - audioStart;
  }

  CopyEnd WriteTo(platform::WriteFile& out) {
    if (!out.write(tag.data(), tag.size())) return CopyEnd::WriteFailed;
    const CopyEnd copied = CopyRange(*file, audioStart, audioEnd(), out);
    if (copied != CopyEnd::Done || id3v1.empty()) return copied;
    return out.write(id3v1.data(), id3v1.size()) ? CopyEnd::Done : CopyEnd::WriteFailed;
  }
};

// The file's ID3v1 block with the edits in, when it has one after its ID3v2 tags and the edits
// touch it; else empty. False on a read error.
bool UpdatedId3v1(platform::ReadFile& file, std::int64_t audioStart, const ID3v2FrameEdits& edits,
                  std::string& block) {
  block.clear();
  const std::int64_t at = file.size() - kId3v1Size;
  if (!EditsTouchId3v1(edits) || at < audioStart) return true;
  std::string old(static_cast<std::size_t>(kId3v1Size), '\0');
  if (file.readAt(at, old.data(), old.size()) != kId3v1Size) return false;
  if (old.compare(0, 3, "TAG") == 0) block = UpdatedId3v1Block(old, edits);
  return true;
}

TagWriteResult PrepareReplacement(platform::FileSystem& fs, const std::string& fileName,
                                  const ID3v2TagEdits& edits, Replacement& replacement) {
  replacement.file = fs.openRead(fileName);
  if (!replacement.file) return TagWriteResult::FileUnreadable;
  platform::ReadFile& file = *replacement.file;
  if (file.size() == 0) return TagWriteResult::EmptyFile;
  std::uint8_t head[id3v2::kTagHeaderSize];
  if (file.readAt(0, head, sizeof head) != static_cast<std::int64_t>(sizeof head)) {
    return TagWriteResult::FileUnreadable;
  }
  const LeadingTags leading = FindLeadingTags(file);
  ID3v2FrameList frames;
  const TagWriteResult read = ReadTagFrames23(file, leading, kMaxOldTagBytes, frames);
  if (read != TagWriteResult::Written) return read;
  ApplyTagEdits(frames, edits);
  auto tag = BuildID3v2Tag(FramesBytes23(frames));
  if (!tag) return TagWriteResult::TagTooLarge;
  replacement.tag = std::move(*tag);
  // A declared size past the end counts as 0: the new tag goes in front of the old one.
  replacement.audioStart = leading.audioStart;
  if (!UpdatedId3v1(file, leading.audioStart, edits.texts, replacement.id3v1)) {
    return TagWriteResult::FileUnreadable;
  }
  return TagWriteResult::Written;
}

// A new file that could not be made or written: a disk without room for it is the likely
// cause worth naming; the temporary file is gone again, so the room the new file needs is
// all that has to be free.
TagWriteResult WriteFailure(platform::FileSystem& fs, const std::string& fileName,
                            std::int64_t newSize, TagWriteResult otherwise) {
  const std::string folder = FolderPart(fs.linkTarget(fileName));
  const std::int64_t available = fs.freeSpace(folder.empty() ? std::string(".") : folder);
  return available >= 0 && available < newSize ? TagWriteResult::DiskFull : otherwise;
}

}  // namespace

std::string BuildID3v2Frames(const ID3v2FrameTexts& texts) {
  ID3v2FrameEdits edits;
  for (std::size_t slot = 0; slot < texts.size(); ++slot) {
    if (!texts[slot].empty()) edits[slot] = texts[slot];
  }
  ID3v2FrameList frames;
  ApplyFrameEdits(frames, edits);
  return FramesBytes23(frames);
}

std::optional<std::string> BuildID3v2Tag(std::string_view body) {
  if (body.size() > kMaxBodySize) return std::nullopt;
  const auto size = static_cast<std::uint32_t>(body.size());
  std::string tag("ID3\x03\x00\x00", 6);
  for (int shift = 21; shift >= 0; shift -= 7) tag += static_cast<char>((size >> shift) & 0x7F);
  tag += body;
  return tag;
}

TagWriteResult ReplaceID3v2Tag(platform::FileSystem& fs, const std::string& fileName,
                               const ID3v2FrameEdits& edits, const UserTextEdits& userTexts) {
  return ReplaceID3v2Tag(fs, fileName, ID3v2TagEdits{edits, userTexts, {}, {}});
}

TagWriteResult ReplaceID3v2Tag(platform::FileSystem& fs, const std::string& fileName,
                               const ID3v2TagEdits& edits) {
  if (!fs.fileExists(fileName)) return TagWriteResult::FileMissing;
  Replacement replacement;
  const TagWriteResult prepared = PrepareReplacement(fs, fileName, edits, replacement);
  if (prepared != TagWriteResult::Written) return prepared;
  const std::int64_t newSize = replacement.newSize();
  CopyEnd copied = CopyEnd::Done;
  // The new tag, then the audio of the original from where its old tags ended.
  const platform::ReplaceResult replaced =
      platform::TryReplaceFileAtomically(fs, fileName, "~", [&](platform::WriteFile& out) {
        copied = replacement.WriteTo(out);
        replacement.file.reset();  // the original is closed before it is replaced
        return copied == CopyEnd::Done;
      });
  switch (replaced) {
    case platform::ReplaceResult::Replaced:
      return TagWriteResult::Written;
    case platform::ReplaceResult::TemporaryNotCreated:
      return WriteFailure(fs, fileName, newSize, TagWriteResult::FolderNotWritable);
    case platform::ReplaceResult::NotWritten:
      if (copied == CopyEnd::ReadFailed) return TagWriteResult::FileUnreadable;
      return WriteFailure(fs, fileName, newSize, TagWriteResult::NotWritten);
    case platform::ReplaceResult::NotRenamed:
      return TagWriteResult::NotReplaced;
  }
  return TagWriteResult::NotWritten;
}
