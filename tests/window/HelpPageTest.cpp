/*
 * Checks where the help page is sought and which copy wins. The search looks in the program's
 * folder, then in share/songloom under that folder's parent, then in the data folder when one is
 * given. Among those, the first folder holding a file named help.html wins, checked on an
 * in-memory file system.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MemoryFileSystem.h"
#include "window/HelpPage.h"

namespace {

using Strings = std::vector<std::string>;

TEST(HelpPageTest, LooksBesideTheProgramThenInTheDataFolders) {
  EXPECT_EQ(HelpPageFolders("/opt/songloom/bin/songloom", "/usr/share/songloom"),
            (Strings{"/opt/songloom/bin", "/opt/songloom/share/songloom", "/usr/share/songloom"}));
  EXPECT_EQ(HelpPageFolders("/build/src/app/songloom", ""),
            (Strings{"/build/src/app", "/build/src/share/songloom"}));
  // Without a program path only the data folder is left.
  EXPECT_EQ(HelpPageFolders("", "/usr/share/songloom"), Strings{"/usr/share/songloom"});
}

TEST(HelpPageTest, TheFirstFolderHoldingThePageWins) {
  platform::MemoryFileSystem fs;
  fs.addFolder("/bin");
  fs.addFolder("/share/songloom");
  // The trailing slash on the second folder must not double in the path found.
  const Strings folders = {"/bin", "/share/songloom/"};
  EXPECT_EQ(FindHelpPage(folders, fs), "");
  fs.addFile("/share/songloom/help.html", "<html></html>");
  EXPECT_EQ(FindHelpPage(folders, fs), "/share/songloom/help.html");
  fs.addFile("/bin/help.html", "<html></html>");
  EXPECT_EQ(FindHelpPage(folders, fs), "/bin/help.html");
  fs.addFolder("/elsewhere/help.html");  // a folder of that name is no page
  EXPECT_EQ(FindHelpPage({"/elsewhere"}, fs), "");
}

}  // namespace
