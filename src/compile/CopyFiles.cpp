#include "compile/CopyFiles.h"

#include <algorithm>
#include <iterator>

#include "compile/FileCopy.h"
#include "compile/LevelledCopy.h"

namespace {

std::string TargetOf(const std::string& destFolder, const CompilationCopy& copy) {
  return destFolder + "/" + copy.relativePath;
}

// The folder a copy goes in: destFolder or one of its subfolders.
std::string FolderOf(const std::string& destFolder, const CompilationCopy& copy) {
  const std::size_t slash = copy.relativePath.rfind('/');
  return slash == std::string::npos ? destFolder
                                    : destFolder + "/" + copy.relativePath.substr(0, slash);
}

// One copy made, not yet flushed; its target noted in the outcome as it ended.
void CopyOne(const CompilationCopy& copy, const std::string& target, FileCopyBuffers& buffers,
             platform::FileSystem& fs, CopyOutcome& outcome) {
  const FileCopyResult copied =
      copy.gainSteps != 0 ? CopyLevelledFile(fs, copy.track.source, target, copy.gainSteps)
                          : CopyOneFile(fs, copy.track.source, target, buffers);
  if (copied == FileCopyResult::Copied || copied == FileCopyResult::Differs) {
    outcome.arrived.push_back(copy);
    return;
  }
  // Only our own half copy can be there, as the target was created anew: a truncated track
  // must not end up on the disc, nor pass unnoticed when it stays.
  if (copied == FileCopyResult::NotWritten && !fs.remove(target) && fs.fileExists(target))
    outcome.leftBehind.push_back(target);
  // The copy, not its source: a track the playlist holds twice fails twice, by two names.
  outcome.notCopied.push_back(target);
}

// The folders holding the arrived copies, each once, the subfolders before the folder itself,
// whose entries name them.
std::vector<std::string> FoldersToFlush(const std::vector<CompilationCopy>& arrived,
                                        const std::string& destFolder) {
  std::vector<std::string> folders;
  for (const CompilationCopy& copy : arrived) {
    const std::string folder = FolderOf(destFolder, copy);
    if (folder != destFolder && std::ranges::find(folders, folder) == folders.end())
      folders.push_back(folder);
  }
  folders.push_back(destFolder);
  return folders;
}

// Every arrived copy and its folders pushed to the disk, once, so the medium can be taken away
// afterwards. A copy that cannot be flushed may be partial there: it is removed and noted as
// not copied; the copies in a folder that cannot be flushed are noted too (they stay, whole,
// but may be lost with the folder's entries).
void FlushArrived(const std::string& destFolder, UserDialogs& dialogs, platform::FileSystem& fs,
                  CopyOutcome& outcome) {
  std::vector<CompilationCopy> flushed;
  for (const CompilationCopy& copy : outcome.arrived) {
    const std::string target = TargetOf(destFolder, copy);
    if (fs.flushFile(target)) {
      flushed.push_back(copy);
    } else {
      if (!fs.remove(target) && fs.fileExists(target)) outcome.leftBehind.push_back(target);
      outcome.notCopied.push_back(target);
    }
    dialogs.processEvents();
  }
  outcome.arrived.clear();
  std::vector<std::string> unsafe;
  for (const std::string& folder : FoldersToFlush(flushed, destFolder))
    if (!fs.flushFolder(folder)) unsafe.push_back(folder);
  for (const CompilationCopy& copy : flushed) {
    if (std::ranges::find(unsafe, FolderOf(destFolder, copy)) == unsafe.end() &&
        std::ranges::find(unsafe, destFolder) == unsafe.end())
      outcome.arrived.push_back(copy);
    else
      outcome.notCopied.push_back(TargetOf(destFolder, copy));
  }
}

// Each arrived copy read back from the disk and compared with what was meant to be written.
void VerifyArrived(const std::string& destFolder, FileCopyBuffers& buffers, UserDialogs& dialogs,
                   platform::FileSystem& fs, CopyOutcome& outcome) {
  for (const CompilationCopy& copy : outcome.arrived) {
    const std::string target = TargetOf(destFolder, copy);
    const bool same = copy.gainSteps != 0
                          ? ReadsBackAsLevelled(fs, copy.track.source, target, copy.gainSteps)
                          : ReadsBackAsSource(fs, copy.track.source, target, buffers);
    if (!same) outcome.differing.push_back(target);
    dialogs.processEvents();
  }
}

}  // namespace

CopyOutcome CopyFiles(const std::vector<CompilationCopy>& copies, const std::string& destFolder,
                      bool verify, CopyProgressView& view, UserDialogs& dialogs,
                      platform::FileSystem& fs) {
  CopyOutcome outcome;
  FileCopyBuffers buffers = MakeFileCopyBuffers(verify);
  const int count = static_cast<int>(copies.size());
  view.setRange(count);
  for (int row = 1; row <= count && !view.cancelRequested(); ++row) {
    const CompilationCopy& copy = copies[static_cast<std::size_t>(row - 1)];
    const std::string target = TargetOf(destFolder, copy);
    view.setFileLabel(copy.relativePath);
    const std::size_t before = outcome.arrived.size();
    CopyOne(copy, target, buffers, fs, outcome);
    if (outcome.arrived.size() > before) view.fileCopied(target);
    outcome.processed = row;
    view.setPosition(row);
    dialogs.processEvents();
  }
  // Also after a cancel: what was copied stays, and must be safe to take away too.
  FlushArrived(destFolder, dialogs, fs, outcome);
  if (verify) VerifyArrived(destFolder, buffers, dialogs, fs, outcome);
  return outcome;
}
