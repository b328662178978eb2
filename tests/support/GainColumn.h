#pragma once

#include "tracks/ColumnTable.h"

// The program's columns and one more, "Gain": right-aligned, shown after "Bitrate" on the
// browser side, after "Duration" in the playlist and exported after "Bitrate". Its text is the
// tag's comment with " dB" ("-9 dB"); it sorts on its hidden companion "Gain2", which holds
// the plain number and compares as one.
ColumnTable WithGainColumn();
