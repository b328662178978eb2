#pragma once

#include <string>

#include "metadata/TrackInfo.h"
#include "tracks/TrackTable.h"

// Rows brought up to date with what their file holds now. A track name given to a row (typed by
// the person, or read from a playlist entry) is the person's data and stays; a name made from the
// file's tags is made anew.

// The track name the row's own cells make, as filling the row from its file does: the artist and
// title of an MP3 row (its file name without extension when both are empty), the file name of any
// other row.
std::string DerivedTrackName(const TrackTables& tables, const TrackGrid& grid, int row);

// Whether the row's "Track Name" differs from the name its cells make, so was given to it; false
// in a grid without that column.
bool TrackNameGiven(const TrackTables& tables, const TrackGrid& grid, int row);
// The row's given track name; empty when its name was made from its file.
std::string GivenTrackName(const TrackTables& tables, const TrackGrid& grid, int row);

// Fills the row again from the file at its "Path" (FillRowFromItem: a new "ID", the file added to
// the totals), keeping a given track name. False as FillRowFromItem is.
bool RefillRow(TrackTables& tables, TrackGrid& grid, int row);

// Rewrites the row from the record of its file: texts, playing time, bit rate and size, the
// track name unless it was given. The grid's running totals change by what the file's size and
// playing time differ from what the row counted.
void RefreshRowFromInfo(TrackTables& tables, TrackGrid& grid, int row, const recMP3Info& info);

// Every row of the window's four grids whose "Path" is path, refreshed from info: after the file
// changed, each of its rows shows it alike. Returns how many rows were refreshed.
int RefreshRowsOfFile(TrackTables& tables, const std::string& path, const recMP3Info& info);
