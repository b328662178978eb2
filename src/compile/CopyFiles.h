#pragma once

#include <string>
#include <vector>

#include "compile/CompilationTrack.h"
#include "dialogs/CopyProgressView.h"
#include "platform/FileSystem.h"
#include "dialogs/UserDialogs.h"

struct CopyOutcome {
  int processed = 0;                    // files handled before the loop ended
  std::vector<std::string> notCopied;   // copies that could not be made (full paths), in order
  std::vector<std::string> leftBehind;  // partial targets that could not be removed, in order
  // Copies that did not read back as their sources (only when verifying), in order.
  std::vector<std::string> differing;
  std::vector<CompilationCopy> arrived;  // the copies now in the folder, differing ones too
};

// Copies each copies[i].track.source to destFolder + "/" + copies[i].relativePath (destFolder
// without a trailing "/", the folders of the relative paths already made), in the order given,
// one file at a time: each is created anew (never over an existing file), filled by the file
// system's own copy and closed before the next is created, so the folder's entries come in that
// order. Nothing waits for the disk per file: once the loop ends (cancelled too), every copy and
// then its folders are flushed to the disk, so the medium can be taken away after the last
// message. A copy keeps its source's permission bits and times. With verify, each copy is then
// read back from the disk and compared with its source.
//
// The view shows the range, each relative path and the position; queued events run after each
// file. The cancel mark is read before each file, so Cancel lets the current file finish and
// keeps every file copied so far. A copy that fails (in its flush too) is noted and its partial
// target removed (noted too when that fails); the loop goes on with the next file.
CopyOutcome CopyFiles(const std::vector<CompilationCopy>& copies, const std::string& destFolder,
                      bool verify, CopyProgressView& view, UserDialogs& dialogs,
                      platform::FileSystem& fs);
