#pragma once

#include <optional>
#include <string>

#include "metadata/TrackInfo.h"
#include "tageditor/TagExtras.h"
#include "tageditor/TagTexts.h"

// What TfrmID3Tag shows of one file: its path (as UTF-8), the three stream labels as they read, the
// six texts of its fields, the fields below them and the cover.
struct TagEditorView {
  std::string edtFile{};
  std::string lblSize{};
  std::string lblDuration{};
  std::string lblBitrate{};
  TagTexts texts{};
  MoreTagFields more{};
  std::optional<ID3v2Picture> cover{};  // the file's cover
  bool coverDiffers = false;  // several files whose covers differ: none is shown
  // A cover set or removed in an earlier showing whose write failed: shown, and kept unless
  // changed again.
  std::optional<CoverEdit> coverChange{};
};

// The view of fileName from its track information and the other fields of its tag.
TagEditorView MakeTagEditorView(const std::string& fileName, const recMP3Info& info,
                                const TagExtras& extras = {});
