// The tag writer's round trip on a file whose bytes are the input: read its tag, set the six texts
// to pieces of the input, store, read back. The texts come back as set (after the setters' trim),
// the texts the writer does not set come back as they were read, every frame of the old tags
// (as version 2.3 holds it) that no edit touched comes back byte for byte, and the audio after
// the tags is unchanged byte for byte (an ID3v1 tag at the end gets the edits). With a write failure switched on at a point the input chooses, the file
// stays byte for byte as it was and no temporary file is left.
//
// The last kControlBytes bytes of the input (still part of the file) choose the pieces and the
// failure, so any MP3 file is a seed.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "metadata/GenreText.h"
#include "metadata/ID3v1Update.h"
#include "metadata/ID3v2.h"
#include "metadata/ID3v2Format.h"
#include "metadata/ID3v2FrameDowngrade.h"
#include "metadata/ID3v2FrameEdits.h"
#include "metadata/ID3v2FrameText.h"
#include "metadata/ID3v2LeadingTags.h"
#include "metadata/ID3v2TagFrames.h"
#include "metadata/ID3v2Writer.h"
#include "metadata/TextCodec.h"
#include "platform/MemoryFileSystem.h"

namespace {

constexpr std::size_t kControlBytes = 16;
// A piece of at most this many bytes has as many UTF-16 units at most, so its frame fits the
// bytes the reader keeps of a frame (kFrameTextBytes) in either encoding.
constexpr std::size_t kMaxPieceBytes = 60;
constexpr std::size_t kTextCount = 6;
const std::string kPath = "/music/track.mp3";

struct Plan {
  std::array<std::string, kTextCount> texts;  // title, artist, album, year, genre, comment
  platform::MemoryFileSystem::Faults faults;
};

// A piece of the input as valid UTF-8 (the editor hands the tag UTF-8) without zero characters,
// which end a string inside a frame.
std::string TextOf(std::string_view piece) {
  std::string text = SanitizeUtf8(piece);
  std::erase(text, '\0');
  return text;
}

Plan PlanOf(std::string_view input) {
  std::array<std::uint8_t, kControlBytes> control{};
  const std::size_t n = std::min(input.size(), kControlBytes);
  std::copy_n(input.end() - static_cast<std::ptrdiff_t>(n), n, control.end() - n);
  Plan plan;
  for (std::size_t i = 0; i < kTextCount; ++i) {
    const std::size_t offset = control[2 * i] * input.size() / 256;
    plan.texts[i] = TextOf(input.substr(offset, control[2 * i + 1] % (kMaxPieceBytes + 1)));
  }
  const int failure = control[12] % 8;  // 5 to 7: none
  plan.faults.create = failure == 0;
  if (failure == 1) plan.faults.writeLimit = control[13] | control[14] << 8;
  plan.faults.flush = failure == 2;
  plan.faults.close = failure == 3;
  plan.faults.rename = failure == 4;
  return plan;
}

void SetTexts(TID3v2& tag, const Plan& plan) {
  tag.SetTitle(plan.texts[0]);
  tag.SetArtist(plan.texts[1]);
  tag.SetAlbum(plan.texts[2]);
  tag.SetYear(plan.texts[3]);
  tag.SetGenre(plan.texts[4]);
  tag.SetComment(plan.texts[5]);
}

void CheckEqual(const char* field, const std::string& expected, const std::string& back) {
  if (back != expected)
    FailProperty(std::string(field) + " stored as " + Quoted(expected) + " came back as " +
                 Quoted(back));
}

// A UTF-16 reader takes U+FEFF or U+FFFE right after a zero character for the byte-order mark of
// the next string of a list. Only a list of values (version 2.4) gives a text such a pair, and in
// a UTF-16 frame it cannot come back as it was.
bool HasMarkAfterZero(std::string_view text) {
  using namespace std::string_view_literals;
  return text.find("\0\xEF\xBB\xBF"sv) != text.npos || text.find("\0\xEF\xBF\xBE"sv) != text.npos;
}

// A text the writer keeps from the old tag comes back when its frame fits what the reader keeps.
void CheckKept(const char* field, const std::string& before, const std::string& back) {
  // Encoding byte and text; a link has one byte more, the end of its empty description.
  const bool fits = 2 + EncodeId3v23Text(before).bytes.size() <= kFrameTextBytes;
  if (fits && !HasMarkAfterZero(before)) CheckEqual(field, before, back);
}

// A year typed as a date is kept as its year, with the day and time in frames of their own.
void CheckYear(const std::string& typed, const std::string& back) {
  if (back != typed && !(typed.size() >= 10 && back == typed.substr(0, 4))) {
    CheckEqual("year", typed, back);
  }
}

// before: the texts of the old tags as version 2.3 holds them (converted, not edited), so that a
// long version 2.4 text read through the reader's window of kFrameTextBytes is compared with the
// same window of its converted frame.
// The comment frame an edit changes keeps its description; after a long one the text lies past
// the kFrameTextBytes the reader keeps of a frame, so what the reader shows is not that text.
bool CommentWithinReach(const ID3v2FrameList& frames) {
  const int shown = ShownCommentIndex(frames);
  return shown < 0 || frames[static_cast<std::size_t>(shown)].payload.size() <= kFrameTextBytes;
}

void CheckTexts(const Plan& plan, const TID3v2& before, const TID3v2& back,
                const ID3v2FrameList& framesAfter) {
  CheckEqual("title", TrimText(plan.texts[0]), back.title());
  CheckEqual("artist", TrimText(plan.texts[1]), back.artist());
  CheckEqual("album", TrimText(plan.texts[2]), back.album());
  CheckYear(TrimText(plan.texts[3]), back.year());
  // A genre is shown as what its references and text stand for: "(17)Rock" gives "Rock".
  const std::string genre = TrimText(plan.texts[4]);
  if (back.genre() != genre) CheckEqual("genre", GenreDisplayText(genre), back.genre());
  if (CommentWithinReach(framesAfter))
    CheckEqual("comment", TrimText(plan.texts[5]), back.comment());
  CheckKept("composer", before.composer(), back.composer());
  CheckKept("encoded by", before.encodedBy(), back.encodedBy());
  CheckKept("copyright", before.copyright(), back.copyright());
  CheckKept("language", before.language(), back.language());
  CheckKept("link", before.link(), back.link());
  if (back.track() != before.track())
    FailProperty("track " + std::to_string(before.track()) + " came back as " +
                 std::to_string(back.track()));
}

ID3v2FrameList FramesOf(platform::MemoryFileSystem& fs) {
  ID3v2FrameList frames;
  auto file = fs.openRead(kPath);
  if (file) ReadTagFrames23(*file, FindLeadingTags(*file), 64u << 20, frames);
  return frames;
}

// What the reader shows of the old tags once they are version 2.3 frames.
TID3v2 ConvertedTexts(const ID3v2FrameList& frames) {
  platform::MemoryFileSystem fs;
  const auto tag = BuildID3v2Tag(FramesBytes23(frames));
  if (tag) fs.addFile(kPath, *tag);
  TID3v2 converted(fs);
  converted.LoadTag(kPath);
  return converted;
}

// The frame ids an edit may change.
std::vector<std::string> EditedIds(const ID3v2FrameEdits& edits) {
  std::vector<std::string> ids;
  constexpr std::size_t kCommentSlot = 6;  // only the comment shown is edited, not every "COMM"
  for (std::size_t slot = 0; slot < edits.size(); ++slot) {
    if (edits[slot] && slot != kCommentSlot) ids.emplace_back(ID3v2FrameIds[slot]);
  }
  if (edits[4]) ids.insert(ids.end(), {"TDAT", "TIME"});
  return ids;
}

// Every frame of the old tags that no edit touched is in the new tag as it was.
void CheckFramesKept(const ID3v2FrameList& before, const ID3v2FrameList& after,
                     const ID3v2FrameEdits& edits) {
  const std::vector<std::string> edited = EditedIds(edits);
  const int comment = edits[6] ? ShownCommentIndex(before) : -1;
  std::vector<bool> used(after.size(), false);
  for (std::size_t k = 0; k < before.size(); ++k) {
    const ID3v2Frame& frame = before[k];
    if (static_cast<int>(k) == comment) continue;
    if (std::find(edited.begin(), edited.end(), frame.id) != edited.end()) continue;
    bool found = false;
    for (std::size_t i = 0; i < after.size() && !found; ++i) {
      if (!used[i] && after[i] == frame) used[i] = found = true;
    }
    if (!found) FailProperty("the frame " + Quoted(frame.id) + " was not edited and was lost");
  }
}

// The new tag is a version 2.3 tag, and after it follows what followed the old tags, with the
// edits in an ID3v1 tag at the end.
void CheckAudio(const std::string& input, std::int64_t audioStart, const ID3v2FrameEdits& edits,
                const std::string& now) {
  if (now.size() < 10 || !now.starts_with(std::string_view("ID3\x03\x00\x00", 6)))
    FailProperty("the stored file does not begin with a version 2.3 tag header");
  std::size_t tagSize = 10;
  for (std::size_t i = 6; i < 10; ++i) {
    const auto byte = static_cast<unsigned char>(now[i]);
    if (byte > 0x7F) FailProperty("the new tag's size is not in 7-bit groups");
    tagSize += static_cast<std::size_t>(byte) << (7 * (9 - i));
  }
  std::string audio = input.substr(static_cast<std::size_t>(audioStart));
  const bool hasId3v1 = audio.size() >= 128 && audio.compare(audio.size() - 128, 3, "TAG") == 0;
  if (hasId3v1 && EditsTouchId3v1(edits)) {
    audio.replace(audio.size() - 128, 128, UpdatedId3v1Block(audio.substr(audio.size() - 128), edits));
  }
  if (tagSize > now.size() || std::string_view(now).substr(tagSize) != audio)
    FailProperty("the audio after the tag changed: " + std::to_string(audio.size()) +
                 " bytes after old tags of " + std::to_string(audioStart) + " became " +
                 std::to_string(now.size() - std::min(tagSize, now.size())) +
                 " bytes after a new tag of " + std::to_string(tagSize));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = InputBytes(data, size);
  const Plan plan = PlanOf(input);
  platform::MemoryFileSystem fs;
  fs.addFile(kPath, input);
  TID3v2 before(fs);
  before.LoadTag(kPath);
  TID3v2 tag = before;
  SetTexts(tag, plan);
  const ID3v2FrameEdits edits = tag.Edits();
  const ID3v2FrameList framesBefore = FramesOf(fs);

  fs.faults = plan.faults;
  const bool stored = tag.StoreTag(kPath);
  fs.faults = {};
  if (!fs.content(kPath)) FailProperty("the file is gone");
  for (const std::string& path : fs.filePaths())
    if (path != kPath) FailProperty("a temporary file was left: " + Quoted(path));
  const std::string& now = *fs.content(kPath);
  if (fs.faultsHit > 0 || !stored) {
    if (stored) FailProperty("a failed write was reported as stored");
    if (fs.faultsHit == 0 && input.size() >= 10) FailProperty("storing failed without a fault");
    if (now != input) FailProperty("a failed store changed the file");
    return 0;
  }
  CheckAudio(input, before.audioStart(), edits, now);
  TID3v2 back(fs);
  back.LoadTag(kPath);
  const ID3v2FrameList framesAfter = FramesOf(fs);
  CheckTexts(plan, ConvertedTexts(framesBefore), back, framesAfter);
  CheckFramesKept(framesBefore, framesAfter, edits);
  return 0;
}
