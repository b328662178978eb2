#pragma once

#include <string>

#include "dialogs/UserDialogs.h"
#include "metadata/TrackInfo.h"
#include "tageditor/TagEditorDialog.h"
#include "tageditor/TagUpdate.h"
#include "tracks/TrackTable.h"

// The tag editor without widgets: reads a file, shows its stream information and six tag texts
// in the dialog, writes what the person typed as an ID3v2 tag, and fills the file's rows again.
class TagEditor {
 public:
  TagEditor(TrackTables& tables, UserDialogs& dialogs, TagEditorDialog& dialog);
  TagEditor(const TagEditor&) = delete;
  TagEditor& operator=(const TagEditor&) = delete;

  // The editor for the player's file (fromPlayer; playerFile, "" when it holds none) or for the
  // current row of the active grid; nothing while a folder row is current in a browser grid
  // that is active.
  // After a written update every row of the window's grids that holds the file shows what it
  // holds now (a track name given to a row stays), with its new size in the grids' totals. A
  // failed write is reported with its reason and the dialog shows again with the typed texts.
  // Returns the number of rows refreshed (their grids' totals may have changed).
  int ShowTagEditor(const TrackGrid& active, bool fromPlayer, const std::string& playerFile);

 private:
  // Shows the dialog until the typed texts are written or the person cancels; true once written.
  bool UpdateUntilWritten(TagEditorView view, const TagEditSource& source,
                          const std::string& fileName);

  TrackTables& tables_;
  UserDialogs& dialogs_;
  TagEditorDialog& dialog_;
};
