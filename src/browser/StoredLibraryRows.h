#pragma once

#include <vector>

#include "library/StoredTrack.h"
#include "tracks/TrackTable.h"

// Fills grdLibrary with the stored rows, in their order, without reading any file: what the
// Library view shows at once. No column is sorted, as after a scan.
void ShowStoredLibraryRows(TrackTables& tables, const std::vector<StoredTrack>& rows);
