#pragma once

#include <optional>
#include <string>
#include <vector>

#include "browser/MissingRows.h"
#include "dialogs/UserDialogs.h"
#include "library/LibraryCatalog.h"
#include "tracks/PlaylistEditor.h"
#include "tracks/TrackTable.h"

// The box after "Find Missing Files..." when every file of the playlist is there.
inline constexpr char kNoMissingFilesMessage[] = "No file of the playlist is missing.";

// "3 files are missing; 2 were found in the library. Use them?"
std::string FoundInLibraryQuestion(int missing, int found);
// The rows the library could not relink, by name: those it holds no file for, then those it
// holds several for. "" when there are none.
std::string NotRelinkedMessage(const std::vector<MissingRow>& rows);

// Finds the playlist's missing files in the kept library: "Find Missing Files..." of the playlist
// menus, and the offer Create MP3 Compilation makes before it stops at missing files. A row
// relinked is filled from its new file, its track name kept.
class MissingFilesFinder {
 public:
  // The catalog is the library's, whose rows are read at each look-up.
  MissingFilesFinder(TrackTables& tables, PlaylistEditor& editor, UserDialogs& dialogs,
                     const LibraryCatalog& library);
  MissingFilesFinder(const MissingFilesFinder&) = delete;
  MissingFilesFinder& operator=(const MissingFilesFinder&) = delete;

  // "Find Missing Files...": asks before relinking the rows found, then names those that were
  // not. Nothing for an empty playlist.
  void actFindMissingExecute();
  // The missing rows (missing of them) found in the library are offered; Yes relinks them.
  // Returns how many rows are missing afterwards.
  int OfferFoundFiles(int missing);

 private:
  std::vector<MissingRow> LookUp() const;
  // Asks, and relinks on Yes: how many rows are missing then. Nothing on No or when nothing
  // was found.
  std::optional<int> AskAndRelink(const std::vector<MissingRow>& rows, int missing);

  TrackTables& tables_;
  PlaylistEditor& editor_;
  UserDialogs& dialogs_;
  const LibraryCatalog& library_;
};
