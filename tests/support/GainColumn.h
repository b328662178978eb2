#pragma once

#include "tracks/ColumnTable.h"

// The program's columns and one more, "Loudness": right-aligned, shown after "Bitrate" on the
// browser side, after "Duration" in the playlist and exported after "Bitrate". Its text is the
// tag's comment with " LU" ("-9 LU"); it sorts on its hidden companion "Loudness2", which holds
// the plain number and compares as one.
ColumnTable WithLoudnessColumn();
