/*
 * Reads the track and disc numbers with their totals, the album artist, the composer and the cover
 * from a tag's frames, and turns the fields as typed into edits for only the values that changed.
 * Numbers travel as "number/total" text: SplitNumberPair splits it for the fields, and
 * NumberPairText joins it back.
 */
#include "tageditor/TagExtras.h"

#include <algorithm>

#include "metadata/ID3v2FrameLayout.h"
#include "metadata/ID3v2TagFrames.h"
#include "metadata/TextCodec.h"

namespace {

constexpr std::size_t kTrackSlot = 3, kComposerSlot = 7;  // of ID3v2FrameIds
constexpr std::size_t kMaxNumberDigits = 4;

// The text of the first frame of id as the reader shows it.
std::string FrameTextOf(const ID3v2FrameList& frames, std::string_view id) {
  // Only the first frame with the id counts; no frame, content that ContentIsPlain23 refuses, or
  // no field gives "".
  const auto frame = std::find_if(frames.begin(), frames.end(),
                                  [&](const ID3v2Frame& f) { return f.id == id; });
  if (frame == frames.end() || !ContentIsPlain23(frame->flags)) return {};
  const auto fields = SplitContent(id, FrameContent23(*frame));
  return fields && !fields->fields.empty() ? TrimText(fields->fields.front().value) : "";
}

}  // namespace

// Splits at the first slash only: " 5 / 12" gives "5" and "12", and "1/2/3" gives "1" and "2/3".
std::pair<std::string, std::string> SplitNumberPair(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return {TrimText(text), ""};
  return {TrimText(text.substr(0, slash)), TrimText(text.substr(slash + 1))};
}

std::string NumberPairText(std::string_view number, std::string_view total) {
  if (number.empty()) return {};
  return total.empty() ? std::string(number) : std::string(number) + "/" + std::string(total);
}

bool IsNumberFieldText(std::string_view text) {
  // Empty text passes, since all_of holds on no characters; "12345" fails on its length.
  return text.size() <= kMaxNumberDigits &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TagExtras TagExtrasOf(const ID3v2FrameList& frames) {
  TagExtras extras;
  MoreTagFields& fields = extras.fields;
  std::tie(fields.track, fields.trackTotal) = SplitNumberPair(FrameTextOf(frames, "TRCK"));
  std::tie(fields.disc, fields.discTotal) = SplitNumberPair(FrameTextOf(frames, "TPOS"));
  fields.albumArtist = FrameTextOf(frames, "TPE2");
  fields.composer = FrameTextOf(frames, "TCOM");
  const int cover = CoverIndex(frames);
  // A CoverIndex below zero means the frames hold no cover, and extras.cover stays empty.
  if (cover >= 0) extras.cover = PictureOfFrame(frames[static_cast<std::size_t>(cover)]);
  return extras;
}

TagExtras ReadTagExtras(platform::FileSystem& fs, const std::string& path) {
  ID3v2FrameList frames;
  if (ReadFileTagFrames23(fs, path, frames) != TagWriteResult::Written) return {};
  return TagExtrasOf(frames);
}

ID3v2TagEdits MoreFieldEdits(const MoreTagFields& read, const MoreTagFields& wanted) {
  ID3v2TagEdits edits;
  const auto pair = [](const std::string& number, const std::string& total) {
    return NumberPairText(TrimText(number), TrimText(total));
  };
  const std::string track = pair(wanted.track, wanted.trackTotal);
  // Both sides are trimmed and joined before they are compared, so " 5" against "5" makes no edit.
  // The track goes into its slot of the six-text edits, and the disc goes in as a TPOS frame text.
  if (track != pair(read.track, read.trackTotal)) edits.texts[kTrackSlot] = track;
  const std::string disc = pair(wanted.disc, wanted.discTotal);
  if (disc != pair(read.disc, read.discTotal)) edits.frameTexts.push_back({"TPOS", disc});
  if (TrimText(wanted.albumArtist) != TrimText(read.albumArtist)) {
    edits.frameTexts.push_back({"TPE2", TrimText(wanted.albumArtist)});
  }
  if (TrimText(wanted.composer) != TrimText(read.composer)) {
    edits.texts[kComposerSlot] = TrimText(wanted.composer);
  }
  return edits;
}
