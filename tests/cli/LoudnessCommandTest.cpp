/*
 * Tests the loudness command, which decodes MP3 files and prints a header, then one tab-separated
 * line per file with loudness, peak and steps. It checks argument parsing and the target range,
 * and the output order when one file is unreadable. It also checks a store that returns the kept
 * measure for a file whose size and modification time are unchanged. Tests that need the peer
 * sample files are skipped when those files are absent.
 */
#include "cli/LoudnessCommand.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "support/TestData.h"

namespace {

TEST(LoudnessCommandTest, ArgumentsAndTheirMisfits) {
  struct Case {
    std::vector<std::string> args;
    bool fits;
    double target;
    std::string problem;
  };
  // Without files parsing fails even with a valid --target, and the problem text is empty. The
  // target defaults to -18, may stand before or after the files, and must lie from -70 to 0, so 3
  // and a word are refused.
  const std::vector<Case> cases = {
      {{"a.mp3", "b.mp3"}, true, -18.0, ""},
      {{"--target", "-14", "a.mp3"}, true, -14.0, ""},
      {{"a.mp3", "--target", "-23.5"}, true, -23.5, ""},
      {{}, false, 0, ""},
      {{"--target", "-14"}, false, 0, ""},
      {{"a.mp3", "--target", "loud"}, false, 0,
       "--target needs a loudness in LUFS from -70 to 0, such as -18"},
      {{"a.mp3", "--target", "3"}, false, 0,
       "--target needs a loudness in LUFS from -70 to 0, such as -18"},
      {{"a.mp3", "--bogus"}, false, 0, "unknown option --bogus"},
      {{"a.mp3", "--store", "library.sqlite"}, true, -18.0, ""},
      {{"a.mp3", "--store"}, false, 0, "option --store needs a value"},
  };
  for (const Case& c : cases) {
    const Parsed<LoudnessArguments> parsed = ParseLoudnessArguments(c.args);
    ASSERT_EQ(static_cast<bool>(parsed), c.fits) << testing::PrintToString(c.args);
    if (c.fits) {
      EXPECT_EQ(parsed->target, c.target);
    } else {
      EXPECT_EQ(parsed.problem(), c.problem);
    }
  }
}

TEST(LoudnessCommandTest, OneLinePerFileInTheOrderGivenAndUnreadableFilesNamed) {
  SKIP_WITHOUT_PEER_DATA();
  const std::string good = PeerDataDir() + "/lame.mp3";
  const std::string empty = PeerDataDir() + "/emptyfile.mp3";
  std::ostringstream out;
  std::ostringstream err;
  LoudnessArguments arguments;
  arguments.files = {good, empty, good};
  // The empty file makes the status 1 but does not stop the run, so the third file is still
  // measured.
  EXPECT_EQ(RunLoudnessCommand(arguments, out, err), 1);
  std::istringstream lines(out.str());
  std::string header, first, second, third;
  std::getline(lines, header);
  std::getline(lines, first);
  std::getline(lines, second);
  std::getline(lines, third);
  EXPECT_EQ(header, "path\tloudness\tpeak\tsteps");
  EXPECT_TRUE(first.starts_with(good + "\t-")) << first;
  // An unreadable file keeps its line with three empty fields, so the rows stay in step with the
  // files given.
  EXPECT_EQ(second, empty + "\t\t\t");
  EXPECT_EQ(third, first);
  EXPECT_NE(err.str().find(empty), std::string::npos) << err.str();
}

// With a store, a file whose size and modification time are as they were is not decoded again:
// here its bytes were swapped for others of the same size and its time put back, and the
// measure kept for it still comes out; once its time differs, it is measured anew.
TEST(LoudnessCommandTest, WithAStoreAnUnchangedFileIsNotDecodedAgain) {
  SKIP_WITHOUT_PEER_DATA();
  TempDir dir;
  const std::string bytes = ReadFileBytes(PeerDataDir() + "/apev2-lyricsv2.mp3");
  const std::string path = dir.write("track.mp3", bytes);
  LoudnessArguments arguments;
  arguments.files = {path};
  arguments.store = dir.file("library.sqlite");
  const auto run = [&arguments](int status) {
    std::ostringstream out, err;
    EXPECT_EQ(RunLoudnessCommand(arguments, out, err), status) << err.str();
    return out.str();
  };
  const std::string measured = run(0);
  ASSERT_NE(measured.find(path + "\t-18.8\t"), std::string::npos) << measured;

  const auto time = std::filesystem::last_write_time(path);
  // The bytes are replaced but size and time match, so they are not decoded and the measure stored
  // for the old bytes comes out.
  dir.write("track.mp3", std::string(bytes.size(), 'x'));
  std::filesystem::last_write_time(path, time);
  EXPECT_EQ(run(0), measured);

  // Once the time differs by one second the file is decoded anew; its bytes are not an MP3, so the
  // fields are empty and the status is 1.
  std::filesystem::last_write_time(path, time + std::chrono::seconds(1));
  EXPECT_EQ(run(1), "path\tloudness\tpeak\tsteps\n" + path + "\t\t\t\n");
}

}  // namespace
