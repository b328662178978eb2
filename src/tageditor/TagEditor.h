#pragma once

#include <cstddef>
#include <string>
#include <vector>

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
  // With several MP3 rows of different files selected (not from the player), the editor shows
  // them together (SeveralFilesView); Update writes each file in turn with its own values for
  // the fields left "(different)", in the add-items progress dialog (Stop ends after the file
  // being written), and one message names the files that could not be written (the others are).
  // Returns the number of rows refreshed (their grids' totals may have changed).
  int ShowTagEditor(const TrackGrid& active, bool fromPlayer, const std::string& playerFile);

 private:
  // Shows the dialog until the typed texts are written or the person cancels; true once written.
  bool UpdateUntilWritten(TagEditorView view, const TagEditSource& source,
                          const std::string& fileName);
  // The distinct files of the selected MP3 rows, in row order.
  std::vector<std::string> SelectedMp3Files(const TrackGrid& active) const;
  int ShowForSeveral(const std::vector<std::string>& files);
  // The final message of a several-files update: a stop, and the files not written.
  void ReportSeveral(std::size_t total, std::size_t done, const std::string& failed);

  TrackTables& tables_;
  UserDialogs& dialogs_;
  TagEditorDialog& dialog_;
};
