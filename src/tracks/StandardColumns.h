#pragma once

#include "tracks/ColumnTable.h"

// The columns the program shows: "File Name", "Type", "Size", "Duration", "Bitrate", "Artist",
// "Title", "Album", "Year", "Genre", "Path", "Loudness", "#" and "Track Name".
const ColumnTable& StandardColumns();
