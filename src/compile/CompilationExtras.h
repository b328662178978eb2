#pragma once

#include <string>
#include <vector>

#include "compile/CompilationOptions.h"
#include "compile/CompilationTrack.h"
#include "platform/FileSystem.h"

// What could not be done after the copies arrived, each list in order.
struct ExtrasOutcome {
  std::vector<std::string> notWritten;   // the playlist or track list (full paths)
  std::vector<std::string> notRetagged;  // copies whose tag could not be written (full paths)
};

// What a compilation folder gets beside its copies, as the options ask: the copies retagged
// (track "position/trackTotal", album = title), then the M3U8 playlist "<folder name>.m3u8" and
// the printable track list "tracklist.html" titled title. copies: those that arrived in folder,
// in order. trackTotal: the number after the "/" (0: the number of copies). The two files are
// created anew, never over an existing file; one that fails is removed again. A disc split calls
// this once per disc folder with that disc's copies and number (disc, 0: no split), and the
// track list's title names the disc, since each list is printed for one disc's case.
ExtrasOutcome WriteCompilationExtras(platform::FileSystem& fs, const std::string& folder,
                                     const std::string& title,
                                     const std::vector<CompilationCopy>& copies,
                                     const CompilationOptions& options, int trackTotal = 0,
                                     std::size_t disc = 0);
