/*
 * Reads every leading ID3v2 tag of a file into one list of version 2.3 frames. ReadOneTag loads a
 * tag into memory, walks its frame headers with ID3v2FrameWalker and converts each payload by the
 * tag's major version through FramesAs23. ReadTagFrames23 does this tag by tag in file order and
 * drops each frame whose FrameIdentity an earlier tag already gave. FrameIdentity keys a frame by
 * its id plus the field that lets a tag hold several frames of that id.
 */
#include "metadata/ID3v2TagFrames.h"

#include <algorithm>
#include <set>
#include <string>

#include "metadata/ID3v2Frame22.h"
#include "metadata/ID3v2FrameDowngrade.h"
#include "metadata/ID3v2FrameLayout.h"
#include "metadata/ID3v2FrameWalker.h"
#include "metadata/TagByteSource.h"

namespace {

// One frame of a tag as version 2.3 frames (none when it is dropped).
ID3v2FrameList FramesAs23(const id3v2::FrameHeader& frame, const id3v2::TagHeader& tag,
                          std::string_view payload) {
  // Version 2.3 frames pass unchanged with their flags; a 2.4 frame may give any number of frames;
  // a 2.2 frame is dropped when Frame22As23 gives nothing.
  if (tag.major == 3) return {{std::string(frame.idText()), frame.flags, std::string(payload)}};
  if (tag.major == 4) return Frame24As23(frame, tag, std::string(payload));
  if (auto converted = Frame22As23(frame.idText(), payload)) return {std::move(*converted)};
  return {};
}

// An unreadable tag adds no frames but does not fail the read.
bool IsReadable(const id3v2::TagHeader& tag) {
  return tag.major >= 2 && tag.major <= 4 && tag.tagSize > 0 &&
         !(tag.major == 2 && (tag.flags & id3v2::kTagCompressed22));
}

TagWriteResult ReadOneTag(platform::ReadFile& file, const id3v2::TagHeader& tag,
                          std::size_t maxTagBytes, ID3v2FrameList& frames) {
  if (!IsReadable(tag)) return TagWriteResult::Written;
  if (tag.tagSize > static_cast<std::int64_t>(maxTagBytes)) return TagWriteResult::TagTooLarge;
  std::string bytes;
  if (!ReadTagIntoMemory(file, tag, maxTagBytes, bytes)) return TagWriteResult::FileUnreadable;
  const auto end = static_cast<std::int64_t>(bytes.size());
  TagByteSource source(bytes);
  // Offsets here start at 0 in the tag's bytes held in memory.
  ID3v2FrameWalker walker(source, tag, 0, end);
  id3v2::FrameHeader frame;
  std::int64_t offset = 0;
  while (walker.Next(frame, offset)) {
    const auto start = static_cast<std::size_t>(offset) + frame.headerSize;
    // A frame cut off by the tag's end keeps what the tag holds of it, as the reader shows it.
    const bool cut = static_cast<std::int64_t>(start) + frame.size > end;
    if (cut) frame.size = end - static_cast<std::int64_t>(start);
    const auto payload = std::string_view(bytes).substr(start, static_cast<std::size_t>(frame.size));
    for (ID3v2Frame& converted : FramesAs23(frame, tag, payload)) frames.push_back(std::move(converted));
    if (cut) break;
  }
  return TagWriteResult::Written;
}

// The bytes up to the first zero byte: an owner or e-mail address.
std::string Latin1Head(std::string_view content) { return std::string(content.substr(0, content.find('\0'))); }

}  // namespace

std::string FrameIdentity(const ID3v2Frame& frame) {
  const std::string& id = frame.id;
  // Content that is not plain is keyed by all its bytes, so it matches only an identical copy.
  if (!ContentIsPlain23(frame.flags)) return id + '\0' + frame.payload;
  const std::string_view content = FrameContent23(frame);
  // Keyed by the leading zero-ended owner or e-mail string.
  if (id == "PRIV" || id == "UFID" || id == "POPM") return id + '\0' + Latin1Head(content);
  const std::string_view layout = LayoutOf(id);
  // Plain text frames and URL frames other than WXXX are keyed by id alone.
  if (layout == "J" || (id.front() == 'W' && id != "WXXX")) return id;
  const auto texts = SplitContent(id, content);
  if (!texts) return id + '\0' + std::string(content);
  const auto& fields = texts->fields;
  // TXXX and WXXX go by description; COMM and USLT by language and description; APIC by type and
  // description; GEOB by description, the field after MIME type and file name.
  if ((id == "TXXX" || id == "WXXX") && !fields.empty()) return id + '\0' + fields[0].value;
  if ((id == "COMM" || id == "USLT") && fields.size() >= 2)
    return id + '\0' + fields[0].value + '\0' + fields[1].value;
  if (id == "APIC" && fields.size() >= 3) return id + '\0' + fields[1].value + '\0' + fields[2].value;
  if (id == "GEOB" && fields.size() >= 3) return id + '\0' + fields[2].value;
  // Any other frame is keyed by its whole content.
  return id + '\0' + std::string(content);
}

TagWriteResult ReadTagFrames23(platform::ReadFile& file, const LeadingTags& leading,
                               std::size_t maxTagBytes, ID3v2FrameList& frames) {
  frames.clear();
  // A tag's identities join earlier only after that tag is done, so duplicates within one tag all
  // stay.
  std::set<std::string> earlier;
  for (const id3v2::TagHeader& tag : leading.tags) {
    ID3v2FrameList own;
    const TagWriteResult read = ReadOneTag(file, tag, maxTagBytes, own);
    // The first failure ends the read, with frames holding what earlier tags gave.
    if (read != TagWriteResult::Written) return read;
    std::set<std::string> identities;
    for (ID3v2Frame& frame : own) {
      std::string identity = FrameIdentity(frame);
      if (earlier.count(identity)) continue;  // an earlier tag has it: the earlier one wins
      identities.insert(std::move(identity));
      frames.push_back(std::move(frame));
    }
    earlier.merge(identities);
  }
  return TagWriteResult::Written;
}

TagWriteResult ReadFileTagFrames23(platform::FileSystem& fs, const std::string& path,
                                   ID3v2FrameList& frames) {
  frames.clear();
  const auto file = fs.openRead(path);
  if (!file) return TagWriteResult::FileUnreadable;
  // FindLeadingTags reads headers through a window of its own; each tag is then read again in
  // full.
  return ReadTagFrames23(*file, FindLeadingTags(*file), kMaxOldTagBytes, frames);
}
