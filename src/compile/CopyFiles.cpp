#include "compile/CopyFiles.h"

#include "compile/FileCopy.h"
#include "compile/LevelledCopy.h"

CopyOutcome CopyFiles(const std::vector<CompilationCopy>& copies, const std::string& destFolder,
                      bool verify, CopyProgressView& view, UserDialogs& dialogs,
                      platform::FileSystem& fs) {
  CopyOutcome outcome;
  FileCopyBuffers buffers = MakeFileCopyBuffers(verify);
  const int count = static_cast<int>(copies.size());
  view.setRange(count);
  for (int row = 1; row <= count && !view.cancelRequested(); ++row) {
    const CompilationCopy& copy = copies[static_cast<std::size_t>(row - 1)];
    const std::string& source = copy.track.source;
    const std::string target = destFolder + "/" + copy.relativePath;
    view.setFileLabel(copy.relativePath);
    const FileCopyResult copied =
        copy.gainSteps != 0 ? CopyLevelledFile(fs, source, target, copy.gainSteps, verify)
                            : CopyOneFile(fs, source, target, verify, buffers);
    switch (copied) {
      case FileCopyResult::Differs:
        outcome.differing.push_back(target);
        [[fallthrough]];
      case FileCopyResult::Copied:
        outcome.arrived.push_back(copy);
        view.fileCopied(target);
        break;
      case FileCopyResult::NotWritten:
        // Only our own half copy can be there, as the target was created anew: a truncated
        // track must not end up on the disc, nor pass unnoticed when it stays.
        if (!fs.remove(target) && fs.fileExists(target)) outcome.leftBehind.push_back(target);
        [[fallthrough]];
      case FileCopyResult::NotCreated:
        // The copy, not its source: a track the playlist holds twice fails twice, by two names.
        outcome.notCopied.push_back(target);
        break;
    }
    outcome.processed = row;
    view.setPosition(row);
    dialogs.processEvents();
  }
  return outcome;
}
