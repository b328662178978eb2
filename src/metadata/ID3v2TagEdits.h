#pragma once

#include <optional>

#include "metadata/ID3v2FrameEdits.h"
#include "metadata/ID3v2Picture.h"

// Everything a tag write may change: the texts of the slots, user texts, texts of other frames
// and the cover. What none of them names stays as it was.
// Members all have initializers, so designated initializers may name any few of them.
struct ID3v2TagEdits {
  ID3v2FrameEdits texts{};
  UserTextEdits userTexts{};
  FrameTextEdits frameTexts{};
  std::optional<CoverEdit> cover{};
};

void ApplyTagEdits(ID3v2FrameList& frames, const ID3v2TagEdits& edits);
