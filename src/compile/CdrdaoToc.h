#pragma once

#include <string>

#include "compile/CdImageLayout.h"

// The cdrdao TOC file of the image: a CD_DA disc with a CD_TEXT block (ISO 8859-1, what a
// character beyond it cannot be written as becomes '?'), then each track with its CD_TEXT, its
// PREGAP of 0:2:0 with pauses (after the first track) and its part of the BIN, read as
// little-endian samples (SWAP).
std::string CdrdaoTocText(const CdImageLayout& layout);
