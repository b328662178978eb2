#include "metadata/ID3v2FrameEdits.h"

#include <algorithm>
#include <string_view>

#include "metadata/DateText.h"
#include "metadata/ID3v2Format.h"
#include "metadata/ID3v2FrameDowngrade.h"
#include "metadata/ID3v2FrameLayout.h"
#include "metadata/ID3v2FrameText.h"
#include "metadata/TextCodec.h"

namespace {

constexpr std::size_t kYearSlot = 4, kCommentSlot = 6, kLinkSlot = 11;

std::string TextContent(std::string_view text) {
  const EncodedText encoded = EncodeId3v23Text(text);
  return encoded.encoding + encoded.bytes;
}

// Encoding 0, an empty description and the URL, which is Latin-1 by definition.
std::string LinkContent(std::string_view url) {
  ContentFields texts;
  texts.fields = {{'T', ""}, {'U', ""}};
  std::string content = JoinContent23(texts);
  std::string latin1;
  Utf8ToLatin1(url, latin1);
  return content + latin1;
}

// A comment's content with the language and description of the one it replaces.
std::string CommentContent(const ID3v2Frame* old, std::string_view text) {
  ContentFields texts;
  texts.fields = {{'3', "eng"}, {'T', ""}, {'R', std::string(text)}};
  if (old && ContentIsPlain23(old->flags)) {
    const auto oldTexts =
        SplitContent("COMM", FrameContent23(*old));
    if (oldTexts && oldTexts->fields.size() >= 2) {
      texts.fields[0] = oldTexts->fields[0];
      texts.fields[1] = oldTexts->fields[1];
    }
  }
  return JoinContent23(texts);
}

bool HasId(const ID3v2Frame& frame, std::string_view id) { return frame.id == id; }

// The slot a frame belongs to: its own, the year's for the day and time; -1 for other frames.
int SlotOrder(std::string_view id) {
  if (id == "TDAT" || id == "TIME") return static_cast<int>(kYearSlot);
  return id3v2::SlotOf(id, 3);
}

// Where a new frame of slot goes: after the last frame of its slot or one before it, else first.
std::size_t InsertPosition(const ID3v2FrameList& frames, std::size_t slot) {
  std::size_t position = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const int other = SlotOrder(frames[i].id);
    if (other >= 0 && static_cast<std::size_t>(other) <= slot) position = i + 1;
  }
  return position;
}

// Replaces every frame of id by one frame of content, where the first stood; removes them all
// when content is empty; adds it when there was none.
void SetFrame(ID3v2FrameList& frames, std::string_view id, std::size_t slot,
              const std::optional<std::string>& content) {
  const auto first = std::find_if(frames.begin(), frames.end(),
                                  [&](const ID3v2Frame& f) { return HasId(f, id); });
  std::size_t position = first == frames.end() ? InsertPosition(frames, slot)
                                               : static_cast<std::size_t>(first - frames.begin());
  std::erase_if(frames, [&](const ID3v2Frame& f) { return HasId(f, id); });
  if (!content) return;
  position = std::min(position, frames.size());
  frames.insert(frames.begin() + static_cast<std::ptrdiff_t>(position),
                ID3v2Frame{std::string(id), 0, *content});
}

void SetText(ID3v2FrameList& frames, std::string_view id, std::size_t slot, std::string_view text) {
  SetFrame(frames, id, slot, text.empty() ? std::nullopt : std::optional(TextContent(text)));
}

void SetComment(ID3v2FrameList& frames, std::string_view text) {
  const int shown = ShownCommentIndex(frames);
  if (shown < 0) {
    if (text.empty()) return;
    frames.insert(frames.begin() + static_cast<std::ptrdiff_t>(InsertPosition(frames, kCommentSlot)),
                  ID3v2Frame{"COMM", 0, CommentContent(nullptr, text)});
    return;
  }
  const auto at = frames.begin() + shown;
  const bool others = std::count_if(frames.begin(), frames.end(), [](const ID3v2Frame& f) {
                        return f.id == "COMM";
                      }) > 1;
  // Cleared, the comment goes; beside other comments it stays, empty, or one of them would show.
  if (text.empty() && !others) {
    frames.erase(at);
    return;
  }
  // The frame keeps its flags and their data (a group), unless they were cut short.
  const std::size_t flagData = FlagDataSize23(at->flags);
  const bool whole = at->payload.size() >= flagData;
  *at = ID3v2Frame{"COMM", whole ? at->flags : std::uint16_t{0},
                   (whole ? at->payload.substr(0, flagData) : std::string()) +
                       CommentContent(&*at, text)};
}

// "yyyy-MM-dd" and "yyyy-MM-ddTHH:mm" set the day and time beside the year.
void SetYear(ID3v2FrameList& frames, std::string_view text) {
  const Date23 date = DateAs23(text);
  SetText(frames, "TYER", kYearSlot, date.year);
  if (!date.dayMonth.empty()) SetText(frames, "TDAT", kYearSlot, date.dayMonth);
  if (!date.hourMinute.empty()) SetText(frames, "TIME", kYearSlot, date.hourMinute);
}

// The comment's content as the reader keeps it, so that both pick the same comment.
FrameText CommentAsRead(const ID3v2Frame& frame) {
  const std::string_view content = FrameContent23(frame);
  FrameText read;
  read.present = true;
  read.length = std::min(content.size(), kFrameTextBytes);
  read.cut = content.size() > kFrameTextBytes;
  std::copy_n(content.begin(), read.length, read.bytes.begin());
  return read;
}

}  // namespace

int ShownCommentIndex(const ID3v2FrameList& frames) {
  int last = -1, lastWithout = -1;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // The reader passes over a compressed or encrypted comment.
    if (frames[i].id != "COMM" || !ContentIsPlain23(frames[i].flags)) continue;
    last = static_cast<int>(i);
    if (!CommentHasDescription(CommentAsRead(frames[i]))) lastWithout = static_cast<int>(i);
  }
  return lastWithout >= 0 ? lastWithout : last;
}

void ApplyFrameEdits(ID3v2FrameList& frames, const ID3v2FrameEdits& edits) {
  for (std::size_t slot = 0; slot < edits.size(); ++slot) {
    if (!edits[slot]) continue;
    const std::string& text = *edits[slot];
    const std::string_view id = ID3v2FrameIds[slot];
    if (slot == kCommentSlot) {
      SetComment(frames, text);
    } else if (slot == kYearSlot) {
      SetYear(frames, text);
    } else if (slot == kLinkSlot) {
      SetFrame(frames, id, slot, text.empty() ? std::nullopt : std::optional(LinkContent(text)));
    } else {
      SetText(frames, id, slot, text);
    }
  }
}

void ApplyFrameTextEdits(ID3v2FrameList& frames, const FrameTextEdits& edits) {
  for (const FrameTextEdit& edit : edits) SetText(frames, edit.id, ID3v2FrameIds.size(), edit.text);
}

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameDescription(const ID3v2Frame& frame, std::string_view description) {
  if (frame.id != "TXXX" || !ContentIsPlain23(frame.flags)) return false;
  const std::optional<ContentFields> fields = SplitContent(frame.id, frame.payload);
  if (!fields || fields->fields.empty()) return false;
  const std::string& text = fields->fields.front().value;
  return std::equal(text.begin(), text.end(), description.begin(), description.end(),
                    [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

}  // namespace

void ApplyUserTextEdits(ID3v2FrameList& frames, const UserTextEdits& edits) {
  for (const UserTextEdit& edit : edits) {
    const auto matches = [&](const ID3v2Frame& frame) {
      return SameDescription(frame, edit.description);
    };
    // Frames before the first match stay where they are, so its index still holds after erasing.
    const auto place = std::find_if(frames.begin(), frames.end(), matches) - frames.begin();
    std::erase_if(frames, matches);
    if (edit.value.empty()) continue;
    ContentFields texts;
    texts.fields = {{'T', edit.description}, {'R', edit.value}};
    frames.insert(frames.begin() + place, ID3v2Frame{"TXXX", 0, JoinContent23(texts)});
  }
}
