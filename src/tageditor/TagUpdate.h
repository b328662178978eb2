#pragma once

#include <string>

#include "metadata/ID3v2.h"
#include "metadata/MPEGaudio.h"
#include "metadata/TagWriteResult.h"
#include "metadata/TrackInfo.h"
#include "tageditor/TagExtras.h"
#include "tageditor/TagTexts.h"

// A file's track information and the ID3v2 values read with it, kept apart from the analyser
// that read them: while the editor is open the player may read other files with that analyser,
// and the update must be built from what was read for this file.
struct TagEditSource {
  recMP3Info info;
  TID3v2 tag;
  TagExtras extras;  // the fields below the six texts and the cover, as read
};

TagEditSource ReadTagForEditing(TMPEGaudio& analyser, const std::string& fileName,
                                platform::FileSystem& fs);

// Sets the six texts (each trimmed) on the values read and stores a version 2.3 tag in which only
// the texts that differ from those read are changed: every other frame comes back as it was. An
// ID3v1 tag at the file's end takes the changed texts too; the audio stays as it is.
TagWriteResult StoreEditedTag(TID3v2 tag, const TagTexts& texts, const std::string& fileName);
// The same with other edits beside the six texts: the fields below them and the cover (see
// MoreFieldEdits); the six texts go over the same slots.
TagWriteResult StoreEditedTag(TID3v2 tag, const TagTexts& texts, const std::string& fileName,
                              const ID3v2TagEdits& more);
