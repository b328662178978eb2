/*
 * Tests the installed layout and the data files that ship with the program. A build is installed
 * into a scratch prefix, and the test checks that each file lands in its place and that the
 * installed program finds its help page there. The desktop entry, metainfo, manual page and help
 * page are each checked by content and, where the tool is installed, by their own validator.
 * Checks that need a missing tool or the window build are skipped rather than failed.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/FileSystem.h"
#include "support/CliProcess.h"
#include "support/TempDir.h"
#include "window/HelpPage.h"
#include "window/MainActionList.h"
#include "window/MenuItem.h"

namespace {

namespace fs = std::filesystem;

// status stays -1 when the pipe cannot be opened or the command does not exit normally.
struct CommandRun {
  int status = -1;
  std::string output;
};

// Runs a shell command line, its error stream joined to its output.
CommandRun RunCommand(const std::string& command) {
  CommandRun run;
  // Appending 2>&1 lets a failed check print its complaints through the same pipe, so assertions
  // can show them.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) run.output += buffer.data();
  const int status = pclose(pipe);
  // A command ended by a signal has no exit code, so it is reported as -1 rather than as a code
  // that could read as success.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// The source tree's data folder, which holds the files before install; the trailing slash lets
// names be appended directly.
const std::string kData = std::string(SONGLOOM_SOURCE_DIR) + "/data/";
const std::string kAppId = SONGLOOM_APP_ID;

TEST(InstallTest, InstallPutsEveryFileInItsPlace) {
  TempDir prefix;
  // Installing into a fresh prefix means each file found below was put there by this install
  // alone.
  const CommandRun install =
      RunCommand(std::string(SONGLOOM_CMAKE_COMMAND) + " --install " + Quoted(SONGLOOM_BINARY_DIR) +
                 " --prefix " + Quoted(prefix.path()));
  ASSERT_EQ(install.status, 0) << install.output;
  const fs::path root = prefix.path();
  EXPECT_TRUE(fs::exists(root / "bin/songloom-cli"));
  EXPECT_TRUE(fs::exists(root / "share/bash-completion/completions/songloom-cli"));
  EXPECT_TRUE(fs::exists(root / "share/doc/songloom/copyright"));
  // `man songloom-cli` finds the installed page, and man reads it without a warning.
  EXPECT_TRUE(fs::exists(root / "share/man/man1/songloom-cli.1.gz"));
  if (ToolInstalled("man")) {
    // MANPATH points man only at the installed pages, so the page found must be the one just
    // installed; cat as pager keeps man from waiting for input.
    const CommandRun man = RunCommand("MANPATH=" + Quoted((root / "share/man").string()) +
                                      " MANWIDTH=80 man --warnings -P cat songloom-cli");
    EXPECT_EQ(man.status, 0) << man.output;
    EXPECT_TRUE(man.output.starts_with("SONGLOOM-CLI(1)")) << man.output;
  }
  // The command-line files are checked above, so a build without the window still tests its share
  // before skipping.
  if (!SONGLOOM_GUI) GTEST_SKIP() << "built without the window: no program, help page or icons";
  EXPECT_TRUE(fs::exists(root / "bin/songloom"));
  EXPECT_TRUE(fs::exists(root / "share/applications" / (kAppId + ".desktop")));
  EXPECT_TRUE(fs::exists(root / "share/metainfo" / (kAppId + ".metainfo.xml")));
  EXPECT_TRUE(fs::exists(root / "share/man/man1/songloom.1.gz"));
  for (const char* size : {"16x16", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"}) {
    const fs::path icon = root / "share/icons/hicolor" / size / "apps" / (kAppId + ".png");
    // The first eight bytes must be the PNG signature, so a missing or empty icon fails here as
    // well.
    EXPECT_EQ(ReadFileBytes(icon.string()).substr(0, 8), "\x89PNG\r\n\x1a\n") << icon;
  }
  // The installed program finds the installed help page, wherever the prefix is.
  const std::string page = FindHelpPage(HelpPageFolders((root / "bin/songloom").string(), ""),
                                        platform::localFileSystem());
  // The folders are derived from the installed program's own path, so the page must be found under
  // this prefix and match the source copy byte for byte.
  EXPECT_EQ(page, (root / "share/songloom/help.html").string());
  EXPECT_EQ(ReadFileBytes(page), ReadFileBytes(kData + "help.html"));
}

TEST(InstallTest, TheDesktopEntryIsValid) {
  const std::string entry = ReadFileBytes(kData + kAppId + ".desktop");
  // Each line is matched with its newline, so a longer value on the same key would not pass.
  for (const char* line : {"Exec=songloom %f\n", "Icon=org.songloom.Songloom\n",
                           "MimeType=audio/mpeg;audio/x-mpegurl;audio/x-scpls;\n"})
    EXPECT_NE(entry.find(line), std::string::npos) << line;
  EXPECT_NE(entry.find("Categories=AudioVideo;Audio;"), std::string::npos);
  if (!ToolInstalled("desktop-file-validate"))
    GTEST_SKIP() << "desktop-file-validate is not installed";
  const CommandRun check =
      RunCommand("desktop-file-validate " + Quoted(kData + kAppId + ".desktop"));
  EXPECT_EQ(check.status, 0) << check.output;
  // desktop-file-validate can print hints and still exit 0, so empty output is checked too.
  EXPECT_EQ(check.output, "");  // not even a hint
}

TEST(InstallTest, TheMetainfoIsValid) {
  const std::string metainfo = std::string(SONGLOOM_DATA_OUT) + "/" + kAppId + ".metainfo.xml";
  // The metainfo is read from the build output, where it carries a release entry for this build's
  // version.
  EXPECT_NE(ReadFileBytes(metainfo).find("<release version=\"" + std::string(SONGLOOM_VERSION)),
            std::string::npos);
  if (!ToolInstalled("appstreamcli")) GTEST_SKIP() << "appstreamcli is not installed";
  const CommandRun check =
      RunCommand("appstreamcli validate --no-net --strict " + Quoted(metainfo));
  EXPECT_EQ(check.status, 0) << check.output;
}

// The program's own manual page, as man reads it.
TEST(InstallTest, TheProgramsManualPageReadsWithoutWarnings) {
  if (!ToolInstalled("groff")) GTEST_SKIP() << "groff is not installed";
  // -ww turns on every groff warning, and -z discards the formatted output, so only warnings reach
  // the pipe.
  const CommandRun check = RunCommand("groff -man -ww -z -Tutf8 " +
                                      Quoted(std::string(SONGLOOM_DATA_OUT) + "/songloom.1"));
  EXPECT_EQ(check.status, 0);
  EXPECT_EQ(check.output, "");
}

// The help page names the key of every action, as menus show it.
TEST(InstallTest, TheHelpPageNamesEveryKey) {
  const std::string page = ReadFileBytes(kData + "help.html");
  ASSERT_FALSE(page.empty());
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  for (const MainAction& action : MainActionList()) {
    const std::string key = MenuShortcutText(action.shortcut);
    // Actions without a shortcut have nothing to name on the page.
    if (key.empty()) continue;
    EXPECT_NE(page.find("<kbd>" + key + "</kbd>"), std::string::npos) << action.name << " " << key;
  }
}

}  // namespace
