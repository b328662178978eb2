#pragma once

#include <string>
#include <vector>

#include "tageditor/TagEditorDialog.h"
#include "tageditor/TagEditorView.h"
#include "tageditor/TagUpdate.h"

// Editing the tags of several files at once: a field whose value is the same in every file shows
// it, any other shows kDifferentText and is left alone in each file unless typed over.
inline constexpr char kDifferentText[] = "(different)";

// The editor's view of the files: their number for the path, their summed size and playing
// time, the bit rate where they share it, the fields by the rule above, and the cover they
// share (none shown when they differ; coverDiffers says so).
TagEditorView SeveralFilesView(const std::vector<TagEditSource>& sources);

// What one file of them gets: each field still kDifferentText keeps the file's own value; any
// other is what the person left; the cover change goes to every file.
TagEditorInput InputForFile(const TagEditorInput& typed, const TagEditSource& source);
