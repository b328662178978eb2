/*
 * Reads a file's track information, its ID3v2 values and its further fields together, and writes
 * the edited six texts, with optional further edits, over a copy of the tag read.
 */
#include "tageditor/TagUpdate.h"

TagEditSource ReadTagForEditing(TMPEGaudio& analyser, const std::string& fileName,
                                platform::FileSystem& fs) {
  TagEditSource source;
  ReadTrackInfo(analyser, fileName, source.info);
  // Taken right after ReadTrackInfo, while the analyser still holds this file's values.
  source.tag = analyser.id3v2();
  source.extras = ReadTagExtras(fs, fileName);
  return source;
}

namespace {

void SetTexts(TID3v2& tag, const TagTexts& texts) {
  tag.SetTitle(texts.title);
  tag.SetArtist(texts.artist);
  tag.SetAlbum(texts.album);
  tag.SetYear(texts.year);
  tag.SetGenre(texts.genre);
  tag.SetComment(texts.comment);
}

}  // namespace

// tag is a copy, so setting the texts leaves the caller's source untouched for another attempt.
TagWriteResult StoreEditedTag(TID3v2 tag, const TagTexts& texts, const std::string& fileName) {
  SetTexts(tag, texts);
  return tag.WriteTag(fileName);
}

TagWriteResult StoreEditedTag(TID3v2 tag, const TagTexts& texts, const std::string& fileName,
                              const ID3v2TagEdits& more) {
  SetTexts(tag, texts);
  return tag.WriteTag(fileName, more);
}
