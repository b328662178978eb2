#include "tageditor/TagEditor.h"

#include <optional>

#include "tageditor/TagWriteMessage.h"
#include "tracks/RowRefresh.h"

TagEditor::TagEditor(TrackTables& tables, UserDialogs& dialogs, TagEditorDialog& dialog)
    : tables_(tables), dialogs_(dialogs), dialog_(dialog) {}

int TagEditor::ShowTagEditor(const TrackGrid& active, bool fromPlayer,
                             const std::string& playerFile) {
  // Made for both callers: the player's file is not edited while a folder row is current.
  if (!tables_.isPlaylist(active) && tables_.CurrentType(active) == kTypeFolder) return 0;
  const std::string fileName =
      fromPlayer ? playerFile : tables_.RowPath(active, active.selection().currentRow());
  const TagEditSource source = ReadTagForEditing(tables_.analyser(), fileName, tables_.fileSystem());
  const TagEditorView view = MakeTagEditorView(fileName, source.info, source.extras);
  if (!UpdateUntilWritten(view, source, fileName)) return 0;
  recMP3Info after;
  ReadTrackInfo(tables_.analyser(), fileName, after);
  return RefreshRowsOfFile(tables_, fileName, after);
}

bool TagEditor::UpdateUntilWritten(TagEditorView view, const TagEditSource& source,
                                   const std::string& fileName) {
  for (;;) {
    const std::optional<TagEditorInput> typed = dialog_.showTagEditor(view);
    if (!typed) return false;
    ID3v2TagEdits more = MoreFieldEdits(source.extras.fields, typed->more);
    more.cover = typed->cover;
    const TagWriteResult result = StoreEditedTag(source.tag, typed->texts, fileName, more);
    if (result == TagWriteResult::Written) return true;
    dialogs_.error(TagWriteErrorText(fileName, result));
    // Nothing typed is lost: the person may try again or cancel.
    view.texts = typed->texts;
    view.more = typed->more;
    view.coverChange = typed->cover;
  }
}
