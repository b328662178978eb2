#include "window/HelpPage.h"

#include "platform/PathParts.h"
#include "window/FolderTreePath.h"

namespace {

std::string Joined(const std::string& folder, const std::string& name) {
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

}  // namespace

std::string FindHelpPage(const std::vector<std::string>& folders, platform::FileSystem& fs) {
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    const std::string page = Joined(folder, kHelpPageName);
    if (fs.fileExists(page)) return page;
  }
  return {};
}

std::vector<std::string> HelpPageFolders(const std::string& programPath,
                                         const std::string& installedDataFolder) {
  std::vector<std::string> folders;
  const std::string programFolder = CleanFolderPath(FolderPart(programPath));
  if (!programFolder.empty()) {
    folders.push_back(programFolder);
    folders.push_back(CleanFolderPath(programFolder + "/../share/songloom"));
  }
  if (!installedDataFolder.empty()) folders.push_back(installedDataFolder);
  return folders;
}
