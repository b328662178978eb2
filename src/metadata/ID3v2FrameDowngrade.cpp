#include "metadata/ID3v2FrameDowngrade.h"

#include <algorithm>
#include <cstdint>

#include "metadata/DateText.h"
#include "metadata/GenreText.h"
#include "metadata/ID3v2FrameLayout.h"
#include "metadata/TextCodec.h"

namespace {

// Version 2.4 frame flags.
enum : std::uint16_t {
  kStatusBits24 = 0x7000,  // tag alter, file alter, read only: one bit lower than in 2.3
  kGrouped24 = 0x0040,
  kCompressed24 = 0x0008,
  kEncrypted24 = 0x0004,
  kUnsynchronised24 = 0x0002,
  kDataLength24 = 0x0001,
};

bool IsValidId(std::string_view id) {
  return id.size() == 4 && std::all_of(id.begin(), id.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
         });
}

bool IsDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

ID3v2Frame TextFrame(std::string_view id, std::uint16_t flags, std::string_view prefix,
                     std::string_view text) {
  const EncodedText encoded = EncodeId3v23Text(text);
  return {std::string(id), flags, std::string(prefix) + encoded.encoding + encoded.bytes};
}

// A recording time as the year, with the day and time where it is a date.
ID3v2FrameList DateFrames(std::string_view text, std::uint16_t flags, std::string_view prefix) {
  const Date23 date = DateAs23(text);
  ID3v2FrameList frames{TextFrame("TYER", flags, prefix, date.year)};
  if (!date.dayMonth.empty()) frames.push_back(TextFrame("TDAT", flags, prefix, date.dayMonth));
  if (!date.hourMinute.empty()) frames.push_back(TextFrame("TIME", flags, prefix, date.hourMinute));
  return frames;
}

// The frames of a plain (neither compressed nor encrypted) frame's content.
ID3v2FrameList PlainFrames(std::string_view id, std::uint16_t flags, std::string_view prefix,
                           std::string_view content) {
  const auto texts = SplitContent(id, content);
  const std::string text = texts && !texts->fields.empty() ? texts->fields.front().value : "";
  if (id == "TDOR" && texts && IsDigits(std::string_view(text).substr(0, 4)) && text.size() >= 4) {
    return {TextFrame("TORY", flags, prefix, text.substr(0, 4))};
  }
  // A recording time, date or not, is the year the tag shows: version 2.3 keeps it in "TYER" as
  // a typed year is kept, since a "TDRC" there would be read by nothing.
  if (id == "TDRC" && texts) return DateFrames(text, flags, prefix);
  // Empty or unreadable, it still takes the year's place as the last of its id, so it stays
  // where a version 2.3 reader looks for the year.
  if (id == "TDRC") return {{"TYER", flags, std::string(prefix) + std::string(content)}};
  if (id == "TCON" && texts) {
    std::string values = DecodeId3Text(static_cast<std::uint8_t>(content[0]), content.substr(1));
    while (!values.empty() && values.back() == '\0') values.pop_back();
    // A single value stays as it is; a list has no version 2.3 form but references or names.
    if (values.find('\0') != std::string::npos) {
      return {TextFrame(id, flags, prefix, Genre24As23(values))};
    }
  }
  const std::string_view id23 = id == "TIPL" ? "IPLS" : id;
  if (ContentIsValid23(id, content) || !texts) {
    return {{std::string(id23), flags, std::string(prefix) + std::string(content)}};
  }
  return {{std::string(id23), flags, std::string(prefix) + JoinContent23(*texts)}};
}

}  // namespace

EncodedText EncodeId3v23Text(std::string_view utf8) {
  std::string latin1;
  if (Utf8ToLatin1(utf8, latin1)) return {'\0', std::move(latin1)};
  return {'\1', "\xFF\xFE" + Utf8ToUtf16Le(utf8)};
}

ID3v2FrameList Frame24As23(const id3v2::FrameHeader& frame, const id3v2::TagHeader& tag,
                           std::string payload) {
  const std::string_view id = frame.idText();
  if (!IsValidId(id)) return {};
  const std::uint16_t flags = frame.flags;
  if ((flags & kUnsynchronised24) || (tag.flags & id3v2::kTagUnsynchronised)) {
    auto* data = reinterpret_cast<std::uint8_t*>(payload.data());
    payload.resize(id3v2::RemoveUnsynchronisation(data, payload.size()));
  }
  // The data the flags add, in the order of the flags: group, encryption method, data length.
  const std::size_t groupSize = (flags & kGrouped24) ? 1 : 0;
  const std::size_t methodSize = (flags & kEncrypted24) ? 1 : 0;
  const std::size_t lengthSize = (flags & kDataLength24) ? 4 : 0;
  // Cut short before its content: an empty frame, as the reader sees it.
  if (payload.size() < groupSize + methodSize + lengthSize) return {{std::string(id), 0, {}}};
  const std::string group = payload.substr(0, groupSize);
  const std::string method = payload.substr(groupSize, methodSize);
  const std::string_view content = std::string_view(payload).substr(groupSize + methodSize + lengthSize);

  std::uint16_t flags23 = static_cast<std::uint16_t>((flags & kStatusBits24) << 1);
  if (groupSize) flags23 |= kFrame23Grouped;
  if (!(flags & (kCompressed24 | kEncrypted24))) {
    return PlainFrames(id, flags23, group, content);
  }
  // Version 2.3 puts the decompressed size first, then the method, then the group.
  std::string prefix;
  if (flags & kCompressed24) {
    if (!lengthSize) return {};
    const auto* length = reinterpret_cast<const std::uint8_t*>(payload.data()) + groupSize + methodSize;
    const std::uint32_t size = id3v2::SyncsafeValue(std::span<const std::uint8_t, 4>(length, 4));
    for (int shift = 24; shift >= 0; shift -= 8) prefix += static_cast<char>((size >> shift) & 0xFF);
    flags23 |= kFrame23Compressed;
  }
  if (methodSize) flags23 |= kFrame23Encrypted;
  return {{std::string(id), flags23, prefix + method + group + std::string(content)}};
}
