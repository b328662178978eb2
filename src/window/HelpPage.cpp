/*
 * Lists the folders a help page may sit in, returns the first existing page among them, and words
 * the message shown when the page cannot be opened.
 */
#include "window/HelpPage.h"

#include "platform/PathParts.h"
#include "window/FolderTreePath.h"

namespace {

std::string Joined(const std::string& folder, const std::string& name) {
  // Avoids a doubled slash: both "docs/" and "docs" give "docs/help.html".
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

}  // namespace

std::string FindHelpPage(const std::vector<std::string>& folders, platform::FileSystem& fs) {
  for (const std::string& folder : folders) {
    // An empty folder would give "/help.html", a path at the root, so it is skipped.
    if (folder.empty()) continue;
    const std::string page = Joined(folder, kHelpPageName);
    if (fs.fileExists(page)) return page;
  }
  return {};
}

std::string HelpPageNotOpenedMessage(const std::string& path) {
  return "The help page could not be opened: no program to show it could be started.\r\n"
         "It is here:\r\n" +
         path;
}

std::vector<std::string> HelpPageFolders(const std::string& programPath,
                                         const std::string& installedDataFolder) {
  std::vector<std::string> folders;
  const std::string programFolder = CleanFolderPath(FolderPart(programPath));
  // A program path with no folder part adds neither the program folder nor its share folder.
  if (!programFolder.empty()) {
    folders.push_back(programFolder);
    folders.push_back(CleanFolderPath(programFolder + "/../share/songloom"));
  }
  if (!installedDataFolder.empty()) folders.push_back(installedDataFolder);
  return folders;
}
