#pragma once

#include <optional>

#include "metadata/ID3v2Picture.h"
#include "tageditor/TagEditorView.h"
#include "tageditor/TagExtras.h"
#include "tageditor/TagTexts.h"

// What the person left in the tag editor when they pressed Update. Members all have
// initializers, so designated initializers may name any few of them.
struct TagEditorInput {
  TagTexts texts{};
  MoreTagFields more{};
  std::optional<CoverEdit> cover{};  // nothing: the cover stays as it is

  friend bool operator==(const TagEditorInput&, const TagEditorInput&) = default;
};

// The tag editor TfrmID3Tag as the shell shows it, modal. Returns the fields as the person left
// them when they pressed Update; nothing for Cancel or the close box.
class TagEditorDialog {
 public:
  virtual ~TagEditorDialog() = default;
  virtual std::optional<TagEditorInput> showTagEditor(const TagEditorView& view) = 0;
};
