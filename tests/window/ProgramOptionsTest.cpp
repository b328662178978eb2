/*
 * Checks ProgramOptionsReply, which turns a command line into the text to print, or nullopt when
 * the window should open, and checks that the version constants agree with each other.
 */
#include "window/ProgramOptions.h"

#include <gtest/gtest.h>

#include "dialogs/ProgramVersion.h"

namespace {

TEST(ProgramOptionsTest, AnswersHelpAndVersionElseOpensTheWindow) {
  // The expected version reply is the program name, a space, kProgramVersion and a newline.
  const std::string version = "songloom " + std::string(kProgramVersion) + "\n";
  const struct {
    std::vector<std::string> arguments;
    std::optional<std::string> reply;
  } cases[] = {
      {{"songloom"}, std::nullopt},
      {{"songloom", "/music/list.m3u"}, std::nullopt},
      {{"songloom", "--version"}, version},
      {{"songloom", "/music", "--version"}, version},
      {{"songloom", "--", "--version"}, std::nullopt},  // a file of that name
  };
  // "--version" still answers after a path, but after "--" it is taken as a file name, so the
  // window opens.
  for (const auto& c : cases) EXPECT_EQ(ProgramOptionsReply(c.arguments), c.reply);
  for (const char* help : {"--help", "-h"}) {
    const auto reply = ProgramOptionsReply({"songloom", help});
    ASSERT_TRUE(reply);
    // Only the first usage line is pinned, so the rest of the help text can change without
    // breaking this test.
    EXPECT_TRUE(reply->starts_with("usage: songloom [FOLDER | PLAYLIST | FILE.mp3]\n"));
  }
}

// The one version of the build, and the short form the About box shows.
TEST(ProgramOptionsTest, TheVersionsComeFromTheBuild) {
  // kProgramVersion must equal SONGLOOM_TEST_VERSION, and the short version must be its leading
  // part up to a dot.
  EXPECT_STREQ(kProgramVersion, SONGLOOM_TEST_VERSION);
  EXPECT_TRUE(std::string(kProgramVersion).starts_with(std::string(kProgramShortVersion) + "."));
}

}  // namespace
