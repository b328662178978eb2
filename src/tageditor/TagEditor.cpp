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
  const TagEditSource source = ReadTagForEditing(tables_.analyser(), fileName);
  if (!UpdateUntilWritten(MakeTagEditorView(fileName, source.info), source, fileName)) return 0;
  recMP3Info after;
  ReadTrackInfo(tables_.analyser(), fileName, after);
  return RefreshRowsOfFile(tables_, fileName, after);
}

bool TagEditor::UpdateUntilWritten(TagEditorView view, const TagEditSource& source,
                                   const std::string& fileName) {
  for (;;) {
    const std::optional<TagTexts> typed = dialog_.showTagEditor(view);
    if (!typed) return false;
    const TagWriteResult result = StoreEditedTag(source.tag, *typed, fileName);
    if (result == TagWriteResult::Written) return true;
    dialogs_.error(TagWriteErrorText(fileName, result));
    view.texts = *typed;  // nothing typed is lost: the person may try again or cancel
  }
}
