#pragma once

#include <vector>

#include "tracks/PlaylistEntry.h"
#include "tracks/TrackTable.h"

// Appends one row per playlist entry after the grid's last row (the first takes the blank row of
// an empty grid), filled from the entry's file with the name the entry gave. The entries' files
// were found when they were read: they are not looked for again. False when a file could not be
// read (tables.FillError() tells why): the rows filled before it stay.
bool AppendEntryRows(TrackTables& tables, TrackGrid& grid,
                     const std::vector<PlaylistEntry>& entries);
