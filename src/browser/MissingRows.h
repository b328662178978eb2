#pragma once

#include <string>
#include <vector>

#include "library/Relink.h"
#include "tracks/TrackTable.h"

// A playlist row whose file is gone, with what the library holds for it.
struct MissingRow {
  int row = 0;
  std::string path;       // where its file was
  std::string trackName;  // as the row showed it; may be empty
  RelinkMatch match;

  // How a message names it: its track name, else its file name.
  std::string shownName() const;
};

// The playlist's rows whose file is gone, in order, each looked up in the library: by file
// name and size, then by artist and title (their cells, else the track name's "Artist - Title")
// and playing time, as far as the row knows them. A library file that is gone too finds nothing.
std::vector<MissingRow> LookUpMissingRows(TrackTables& tables, const RelinkIndex& index);

// How many of the rows were found once in the library.
int RelinkableCount(const std::vector<MissingRow>& rows);

// Points each row found once at the file found; its other cells stay until it is filled again.
void RepointRows(TrackTables& tables, const std::vector<MissingRow>& rows);
// After the rows were filled from their new files: each row found once shows its track name
// again, whatever the new file's tags would name it.
void KeepTrackNames(TrackTables& tables, const std::vector<MissingRow>& rows);
