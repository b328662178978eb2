#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "compile/CompilationTarget.h"
#include "dialogs/ListedLines.h"

// The messages of "Create MP3 Compilation". "\r\n" is the message box's line break.

inline constexpr char kCancelledMessage[] = "Cancelled by User.";
// Ends the message of a check that stopped the compilation before it began.
inline constexpr char kNothingCopiedLine[] = "\r\nNothing was copied.";
// The copy view's label while a levelled compilation measures its tracks, before the name.
inline constexpr char kMeasuringLabel[] = "Measuring ";
// The copy view's label while an Audio CD image is written, before the track's name.
inline constexpr char kImageLabel[] = "Disc image: ";
// The instruction of the destination folder dialog.
inline constexpr char kSelectDestinationTitle[] = "Select a destination folder";

// Where the person goes on after a check stopped the compilation: the window's command, or the
// command line's; the advice names what they use.
enum class CompilationFrontEnd { Window, CommandLine };

// The playlist has no entry at all.
std::string EmptyPlaylistMessage(CompilationFrontEnd frontEnd = CompilationFrontEnd::Window);
// The playlist names files that do not exist.
std::string MissingFilesCompilationMessage(
    int missing, CompilationFrontEnd frontEnd = CompilationFrontEnd::Window);
// The folder at path could not be made, and why (one sentence).
std::string CannotCreateFolderMessage(const std::string& path, const std::string& reason);
// Asked before copying files that hold no MPEG audio.
std::string UnplayableFilesQuestion(const std::vector<std::string>& files);
// "2 tracks are in the playlist twice. Copy them twice?"
std::string RepeatedFilesQuestion(std::size_t count);
// drive: where space is lacking (the new folder's path here: there are no drive letters).
std::string NotEnoughSpaceMessage(const std::string& drive, std::int64_t totalSize);
// The advice after the folder's name suits the target: burning for a folder or a disc, copying
// to the stick for the USB stick and the car stereo.
std::string CompilationSuccessMessage(const std::string& folder,
                                      CompilationTarget target = CompilationTarget::Folder);
// The same for the folders of several discs, one a line.
std::string CompilationSuccessMessage(const std::vector<std::string>& folders,
                                      CompilationTarget target = CompilationTarget::Folder);
// The lines after the success message naming the disc images written: "Disc image: <path>"
// each; "" when none were.
std::string DiscImagesLines(const std::vector<std::string>& images);
// Every other file arrived in folder; these copies (full paths) could not be made. leftBehind:
// the incomplete copies in folder that could not be removed, named after the rest.
std::string FilesNotCopiedMessage(const std::string& folder,
                                  const std::vector<std::string>& notCopied,
                                  const std::vector<std::string>& leftBehind = {});
// The same for the folders of several discs, one a line.
std::string FilesNotCopiedMessage(const std::vector<std::string>& folders,
                                  const std::vector<std::string>& notCopied,
                                  const std::vector<std::string>& leftBehind = {});
// Cancelled after some files could not be copied: those are named too, and leftBehind as above.
std::string CancelledMessage(const std::vector<std::string>& notCopied,
                             const std::vector<std::string>& leftBehind = {});

// The list of the missing files, where their paths are known (the command line).
std::string MissingFilesListMessage(const std::vector<std::string>& missingFiles);

// What went wrong with files that did arrive, each list in order (full paths).
struct AfterCopyProblems {
  std::vector<std::string> differing;    // copies that do not read back as their sources
  std::vector<std::string> notWritten;   // the playlist or track list beside the copies
  std::vector<std::string> notRetagged;  // copies whose tag could not be written

  bool empty() const { return differing.empty() && notWritten.empty() && notRetagged.empty(); }
};

// The lines naming these problems, each kind under its own heading; "" when there are none.
// They follow the message of the copy (success aside, which they replace).
std::string AfterCopyProblemsList(const AfterCopyProblems& problems);
// Every file was copied, but these problems remain.
std::string CreatedWithProblemsMessage(const std::string& folder,
                                       const AfterCopyProblems& problems);
// The same for the folders of several discs, one a line.
std::string CreatedWithProblemsMessage(const std::vector<std::string>& folders,
                                       const AfterCopyProblems& problems);
