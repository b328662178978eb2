/*
 * Fills a recMP3Info from an MPEG audio analyser and builds a display name for a track. Audio
 * figures come from the analyser. Texts come from the ID3v2 tag when there is one and from ID3v1
 * otherwise, through a template that reads the fields both tags share. ComposeTrackName prefers
 * the tag texts and falls back to the file name.
 */
#include "metadata/TrackInfo.h"

#include "metadata/LegacyText.h"
#include "metadata/MPEGaudio.h"

namespace {

template <typename Tag>
void TakeCommonTexts(const Tag& tag, recMP3Info& info) {
  info.title = tag.title();
  info.artist = tag.artist();
  info.album = tag.album();
  info.year = tag.year();
  info.comment = tag.comment();
}

}  // namespace

void ReadTrackInfo(TMPEGaudio& analyser, const std::string& fileName, recMP3Info& info) {
  // A failed analysis leaves the analyser cleared, which reads as zeros: no need to look.
  analyser.AnalyzeFile(fileName);
  info.duration = analyser.DurationSeconds();
  info.bitrate = analyser.BitRateKbps();
  info.size = analyser.fileLength();
  info.samples = analyser.ExactSampleCount();
  info.sampleRate = static_cast<std::int32_t>(analyser.SampleRate());
  if (analyser.id3v2().exists()) {
    const TID3v2& tag = analyser.id3v2();
    TakeCommonTexts(tag, info);
    // Only the genre differs between the two tag types, which is why it is read outside the shared
    // template.
    info.genre = tag.genre();
  } else {
    const TID3v1& tag = analyser.id3v1();
    TakeCommonTexts(tag, info);
    info.genre = tag.GenreName();
  }
}

std::string ComposeTrackName(const recMP3Info& info, const std::string& fileName) {
  // The separator appears even when only one field is set: an empty artist with the title "Song"
  // gives " - Song".
  if (!info.artist.empty() || !info.title.empty()) return info.artist + " - " + info.title;
  const std::size_t slash = fileName.rfind('/');
  std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  // The search runs after the folder has been removed, so a dot in a folder name is never taken.
  // "a.b.mp3" becomes "a.b".
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return TextAsUtf8(name);
}
