/*
 * Tests the Debian package made from this build. The package is made once into a scratch folder,
 * then its control data, its file list, an install and purge in a scratch root, and lintian's
 * verdict are checked in turn. The whole test is skipped when the dpkg tools are missing or the
 * build has no window.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/CliProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The package made from this build into `folder`; "" with the reason in `why` when none was.
std::string MakePackage(const TempDir& folder, std::string& why) {
  // The DEB generator is run on this build's CPack config, writing its package into the given
  // folder.
  const CliRun run = RunShellCommand(
      std::string(SONGLOOM_CPACK_COMMAND) + " -G DEB --config " +
      ShellQuoted(std::string(SONGLOOM_BINARY_DIR) + "/CPackConfig.cmake") + " -B " +
      ShellQuoted(folder.path()) + " 2>&1");
  // A zero exit alone is not trusted; the package must also exist under the expected versioned
  // name.
  const std::string made = folder.path() + "/songloom_" + SONGLOOM_VERSION + "_amd64.deb";
  if (run.exitStatus == 0 && fs::exists(made)) return made;
  why = run.output;
  return {};
}

void ExpectItNamesItsVersionAndTheLibrariesItNeeds(const std::string& made) {
  const CliRun info = RunShellCommand("dpkg-deb -I " + ShellQuoted(made));
  ASSERT_EQ(info.exitStatus, 0);
  // The version line is matched without its newline, while the other fields must end where shown.
  for (const std::string& line : std::vector<std::string>{"Package: songloom\n", "Version: " + std::string(SONGLOOM_VERSION),
                                 "Architecture: amd64\n", "Section: sound\n"})
    EXPECT_NE(info.output.find(line), std::string::npos) << line << info.output;
  // These names must appear in the package information, so the package declares the libraries the
  // programs link against.
  for (const char* library : {"libqt6widgets6", "libqt6multimedia6", "libmpg123-0", "libsqlite3-0"})
    EXPECT_NE(info.output.find(library), std::string::npos) << library << info.output;
}

void ExpectItHoldsTheProgramsAndEverythingAroundThem(const std::string& made) {
  const CliRun contents = RunShellCommand("dpkg-deb -c " + ShellQuoted(made));
  ASSERT_EQ(contents.exitStatus, 0);
  const std::string id = SONGLOOM_APP_ID;
  // Each path is matched as a full listing line from dpkg-deb -c, ending in a newline.
  for (const std::string& file : std::vector<std::string>{
           "./usr/bin/songloom\n", "./usr/bin/songloom-cli\n",
        "./usr/share/applications/" + id + ".desktop\n", "./usr/share/metainfo/" + id +
        ".metainfo.xml\n", "./usr/share/icons/hicolor/256x256/apps/" + id + ".png\n",
        "./usr/share/songloom/help.html\n", "./usr/share/man/man1/songloom.1.gz\n",
        "./usr/share/man/man1/songloom-cli.1.gz\n",
        "./usr/share/bash-completion/completions/songloom-cli\n",
        "./usr/share/doc/songloom/copyright\n", "./usr/share/doc/songloom/changelog.gz\n"})
    EXPECT_NE(contents.output.find(file), std::string::npos) << file;
}

// Installed into a scratch root and removed again: dpkg takes it, the programs answer, and
// nothing is left behind.
void ExpectItInstallsRunsAndRemovesCleanly(const std::string& made) {
  // dpkg needs its admin folder, with info and updates folders and a status file, before it will
  // install into a root.
  TempDir root;
  const std::string admin = root.path() + "/var/lib/dpkg";
  fs::create_directories(admin + "/info");
  fs::create_directories(admin + "/updates");
  root.write("var/lib/dpkg/status", "");
  // The scratch database lists none of the libraries, so dependencies are forced; the other flags
  // let a user without root install and run scripts outside a chroot.
  const std::string dpkg = "dpkg --root=" + ShellQuoted(root.path()) +
                           " --force-depends --force-not-root --force-script-chrootless" +
                           " --log=/dev/null ";
  const CliRun install = RunShellCommand(dpkg + "-i " + ShellQuoted(made) + " 2>&1");
  ASSERT_EQ(install.exitStatus, 0) << install.output;
  const CliRun version = RunShellCommand(ShellQuoted(root.path() + "/usr/bin/songloom-cli") +
                                         " --version");
  // Running both installed programs proves they start from the scratch root and report this
  // build's version.
  EXPECT_EQ(version.output, "songloom-cli " + std::string(SONGLOOM_VERSION) + "\n");
  const CliRun window = RunShellCommand(ShellQuoted(root.path() + "/usr/bin/songloom") +
                                        " --version");
  EXPECT_EQ(window.output, "songloom " + std::string(SONGLOOM_VERSION) + "\n");
  // Purge rather than remove, so configuration is taken away too and the checks below can require
  // that the files are gone.
  const CliRun remove = RunShellCommand(dpkg + "--purge songloom 2>&1");
  ASSERT_EQ(remove.exitStatus, 0) << remove.output;
  EXPECT_FALSE(fs::exists(root.path() + "/usr/bin/songloom"));
  EXPECT_FALSE(fs::exists(root.path() + "/usr/share/man/man1/songloom-cli.1.gz"));
}

void ExpectLintianFindsNoError(const std::string& made) {
  if (!ToolInstalled("lintian")) return;
  const CliRun check = RunShellCommand("lintian --tag-display-limit 0 " + ShellQuoted(made) +
                                       " 2>&1");
  // Only lines tagged "E: " fail the test; warnings and information tags are allowed.
  EXPECT_EQ(check.output.find("E: "), std::string::npos) << check.output;
}

// Made once (it takes a while), then checked as a whole.
TEST(PackageTest, TheDebianPackageInstallsRunsAndRemovesCleanly) {
  if (!ToolInstalled("dpkg") || !ToolInstalled("dpkg-deb") || !ToolInstalled("dpkg-shlibdeps"))
    GTEST_SKIP() << "the dpkg tools are not installed";
  if (!SONGLOOM_GUI) GTEST_SKIP() << "built without the window";
  TempDir folder;
  std::string why;
  const std::string made = MakePackage(folder, why);
  ASSERT_FALSE(made.empty()) << why;
  ExpectItNamesItsVersionAndTheLibrariesItNeeds(made);
  ExpectItHoldsTheProgramsAndEverythingAroundThem(made);
  ExpectItInstallsRunsAndRemovesCleanly(made);
  ExpectLintianFindsNoError(made);  // where lintian is installed
}

}  // namespace
