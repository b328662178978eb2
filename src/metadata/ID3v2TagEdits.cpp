/*
 * Applies the edits in order: slot texts, user texts, other frame texts, then the cover.
 */
#include "metadata/ID3v2TagEdits.h"

void ApplyTagEdits(ID3v2FrameList& frames, const ID3v2TagEdits& edits) {
  ApplyFrameEdits(frames, edits.texts);
  ApplyUserTextEdits(frames, edits.userTexts);
  ApplyFrameTextEdits(frames, edits.frameTexts);
  if (edits.cover) ApplyCoverEdit(frames, *edits.cover);
}
