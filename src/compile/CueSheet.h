#pragma once

#include <string>

#include "compile/CdImageLayout.h"

// The CUE sheet of the image (UTF-8): the BIN as little-endian raw audio, each track with its
// TITLE and PERFORMER and its start in the BIN; with pauses, a PREGAP of 00:02:00 before each
// track after the first (silence the burner adds, not held in the BIN). A '"' of a text, which
// a sheet cannot hold, becomes '\''; an empty text gets no line.
std::string CueSheetText(const CdImageLayout& layout);
