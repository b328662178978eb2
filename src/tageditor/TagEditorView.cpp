/*
 * Builds the single-file view of the tag editor from a file's track information and the further
 * fields and cover read from its tag; coverDiffers and coverChange keep their defaults.
 */
#include "tageditor/TagEditorView.h"

#include "metadata/LegacyText.h"
#include "tracks/TrackTexts.h"

TagEditorView MakeTagEditorView(const std::string& fileName, const recMP3Info& info,
                                const TagExtras& extras) {
  TagEditorView view;
  view.edtFile = PathAsUtf8(fileName);
  view.lblSize = "Size:          " + SizeText(info.size);
  view.lblDuration = "Duration:    " + DurationText(info.duration);
  view.lblBitrate = "Bitrate:       " + std::to_string(info.bitrate) + " kbps";
  view.texts = TagTextsOf(info);
  view.more = extras.fields;
  view.cover = extras.cover;
  return view;
}
