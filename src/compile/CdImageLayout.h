#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "compile/CompilationOptions.h"

// What the sheets of an Audio CD image describe: the tracks one after the other in one BIN
// file, each a whole number of sectors, with the CD-TEXT to burn.
struct CdImageTrack {
  std::string title{};
  std::string performer{};
  std::int64_t sectors = 0;  // in the BIN
};

struct CdImageLayout {
  std::string title{};      // the disc's: the compilation's name
  std::string performer{};  // the disc's: the tracks' own when they share one, else ""
  std::string binName{};    // the BIN's file name, beside the sheets
  AudioGap gap = AudioGap::TwoSeconds;
  std::vector<CdImageTrack> tracks{};
};

// "mm:ss:ff": a count of sectors as minutes, seconds and 1/75 s frames.
std::string SectorsMsf(std::int64_t sectors);
