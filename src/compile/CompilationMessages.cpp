/*
 * Builds the message-box texts of the compilation command from plain strings, joining lines with
 * "\r\n" and listing paths through ListedLines. Each single-folder overload wraps its folder in a
 * one-element vector and hands it to the vector overload, so the two wordings cannot drift apart.
 * The front end only changes where the playlist is to be fixed and the closing advice, and the
 * target only picks the success advice. The helpers for optional lists return "" when they have
 * nothing to name, so callers can append them without checking first.
 */
#include "compile/CompilationMessages.h"

#include "tracks/TrackTexts.h"

namespace {

// The line naming incomplete copies that stay in the folder; "" when there are none.
std::string LeftBehindList(const std::vector<std::string>& leftBehind) {
  // An empty list yields nothing, so the messages below can append this without checking and
  // without leaving a stray heading.
  if (leftBehind.empty()) return {};
  return "\r\nThese incomplete files could not be removed:" + ListedLines(leftBehind);
}

// "folder:" and the folder, or "folders:" and one a line.
std::string FoldersText(const std::vector<std::string>& folders) {
  // Only exactly one folder takes the singular; an empty vector gives "folders:" with no path
  // after it.
  std::string text = folders.size() == 1 ? "folder:" : "folders:";
  for (const std::string& folder : folders) text += "\r\n" + folder;
  return text;
}

// What to do once the playlist is put right: the command that was given, again.
std::string TryAgainAdvice(CompilationFrontEnd frontEnd) {
  // Any front end other than Window gets the command-line advice.
  return frontEnd == CompilationFrontEnd::Window ? "and then click on Create MP3 Compilation..."
                                                 : "and then run songloom-cli compile again.";
}

// The line after the folder's name in the success message: what to do with it.
std::string SuccessAdvice(CompilationTarget target) {
  // Only UsbStick and CarStereo get the advice about copying to a stick; Folder and the disc
  // targets all fall to the default burning advice.
  switch (target) {
    case CompilationTarget::UsbStick:
      return "It is ready to copy to your USB stick: its names fit the stick,\r\n"
             "and their numbers keep the playlist's order.";
    case CompilationTarget::CarStereo:
      return "It is ready to copy to the USB stick of your car stereo: its names fit the car,\r\n"
             "and their numbers keep the playlist's order.";
    default:
      return "Now you can burn it on CD/DVD using your favorite burning software\r\n"
             "(e.g. Nero), or copy it to your portable MP3 player or memory card.";
  }
}

}  // namespace

std::string EmptyPlaylistMessage(CompilationFrontEnd frontEnd) {
  // The window's wording names "playlist" and the command line's "the playlist file"; the advice
  // comes from TryAgainAdvice for the same front end.
  const bool window = frontEnd == CompilationFrontEnd::Window;
  return std::string("MP3 Playlist is empty!\r\nAdd MP3s to ") +
         (window ? "playlist" : "the playlist file") + " first,\r\n" + TryAgainAdvice(frontEnd);
}

std::string MissingFilesCompilationMessage(int missing, CompilationFrontEnd frontEnd) {
  const bool window = frontEnd == CompilationFrontEnd::Window;
  // missing is printed as a decimal number, so 3 gives "There are 3 missing MP3 files in your
  // playlist." followed by the fix and the advice.
  return "There are " + std::to_string(missing) +
         " missing MP3 files in your playlist.\r\nPlease, remove the missing files from " +
         (window ? "playlist" : "the playlist file") + ",\r\n" + TryAgainAdvice(frontEnd);
}

std::string CannotCreateFolderMessage(const std::string& path, const std::string& reason) {
  return "Cannot create folder.\r\n" + path + "\r\n" + reason;
}

std::string UnplayableFilesQuestion(const std::vector<std::string>& files) {
  return "These files hold no MPEG audio and will not play:" + ListedLines(files) +
         "\r\nCopy them to the compilation all the same?";
}

std::string RepeatedFilesQuestion(std::size_t count) {
  // Only a count of exactly 1 takes the singular; every other count, 0 included, takes the plural
  // wording.
  if (count == 1) return "1 track is in the playlist twice. Copy it twice?";
  return std::to_string(count) + " tracks are in the playlist twice. Copy them twice?";
}

std::string NotEnoughSpaceMessage(const std::string& drive, std::int64_t totalSize) {
  // SizeText formats totalSize, the byte count that must be free, which the message asks for at
  // the least.
  return "There is not enough disk space to create a compilation.\r\nPlease, select another "
         "drive, or free up a space on drive " +
         drive + "\r\nThere must be at least " + SizeText(totalSize) + " of free space.";
}

std::string CompilationSuccessMessage(const std::string& folder, CompilationTarget target) {
  // Wrapping the folder in a vector sends it through the vector overload, which picks the singular
  // "folder:".
  return CompilationSuccessMessage(std::vector<std::string>{folder}, target);
}

std::string CompilationSuccessMessage(const std::vector<std::string>& folders,
                                      CompilationTarget target) {
  // For one folder "/m/Road Trip" and the Folder target this reads "…following folder:", the path
  // on its own line, the burning advice, then the closing line.
  return "MP3 Compilation was successfully created in the following " + FoldersText(folders) +
         "\r\n" + SuccessAdvice(target) + "\r\nEnjoy listening your compilation!";
}

std::string FilesNotCopiedMessage(const std::string& folder,
                                  const std::vector<std::string>& notCopied,
                                  const std::vector<std::string>& leftBehind) {
  // Same delegation as above, so one folder reads "folder:".
  return FilesNotCopiedMessage(std::vector<std::string>{folder}, notCopied, leftBehind);
}

std::string FilesNotCopiedMessage(const std::vector<std::string>& folders,
                                  const std::vector<std::string>& notCopied,
                                  const std::vector<std::string>& leftBehind) {
  // The notCopied heading always appears, even when the list is empty; the leftBehind lines follow
  // only when that list has entries.
  return "MP3 Compilation was created in the following " + FoldersText(folders) +
         "\r\nbut these copies could not be made:" + ListedLines(notCopied) +
         LeftBehindList(leftBehind);
}

std::string CancelledMessage(const std::vector<std::string>& notCopied,
                             const std::vector<std::string>& leftBehind) {
  // With nothing to name the bare constant is returned; otherwise the notCopied heading appears
  // even when only leftBehind has entries.
  if (notCopied.empty() && leftBehind.empty()) return kCancelledMessage;
  return std::string(kCancelledMessage) +
         "\r\nThese copies could not be made:" + ListedLines(notCopied) +
         LeftBehindList(leftBehind);
}

std::string MissingFilesListMessage(const std::vector<std::string>& missingFiles) {
  return "These files do not exist:" + ListedLines(missingFiles);
}

std::string AfterCopyProblemsList(const AfterCopyProblems& problems) {
  // The kinds go in a fixed order (differing, notWritten, notRetagged), each under its own heading
  // and only when it has entries; no problems give "".
  std::string list;
  if (!problems.differing.empty())
    list += "\r\nThese copies do not match their sources:" + ListedLines(problems.differing);
  if (!problems.notWritten.empty())
    list += "\r\nThese files could not be written:" + ListedLines(problems.notWritten);
  if (!problems.notRetagged.empty())
    list +=
        "\r\nThe tags of these copies could not be written:" + ListedLines(problems.notRetagged);
  return list;
}

std::string CreatedWithProblemsMessage(const std::string& folder,
                                       const AfterCopyProblems& problems) {
  // Same delegation as above, so one folder reads "folder:".
  return CreatedWithProblemsMessage(std::vector<std::string>{folder}, problems);
}

std::string CreatedWithProblemsMessage(const std::vector<std::string>& folders,
                                       const AfterCopyProblems& problems) {
  // No line break is added between the folders and the list, because each heading in
  // AfterCopyProblemsList starts with its own "\r\n".
  return "MP3 Compilation was created in the following " + FoldersText(folders) +
         AfterCopyProblemsList(problems);
}

std::string DiscImagesLines(const std::vector<std::string>& images) {
  // Each image line starts with its own "\r\n", so the result appends straight after the success
  // message; no images give "".
  std::string lines;
  for (const std::string& image : images) lines += "\r\nDisc image: " + image;
  return lines;
}
