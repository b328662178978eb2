/*
 * Tests the export command. It writes a playlist as a padded text table when the target ends in
 * .txt, and as an HTML page otherwise, with the chosen columns. The fixture writes two tracks
 * sized to play one and two seconds, and a playlist naming a missing file between them. Run sends
 * everything through a FaultyFileSystem so writes can be made to fail. Standard output carries
 * only the path written, and errors and usage go to the error stream; exits are 0, 1 for failures,
 * and 2 for arguments that do not fit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/ExportCommand.h"
#include "cli/SongloomCli.h"
#include "support/CliProcess.h"
#include "support/FaultyFileSystem.h"
#include "support/HtmlCheck.h"
#include "support/Mp3Builder.h"
#include "support/TempDir.h"

namespace {

using Args = std::vector<std::string>;

// Width of the rule line expected above and below the header and after the rows.
const std::string kRule(455, '-');
// The names in the order the error message lists them; there are 12, the cell count of a full HTML
// row.
constexpr char kValidNames[] =
    "#, Track Name, File Name, Artist, Title, Size, Duration, Year, Album, Genre, Bitrate, Path";

// Pads a cell with spaces to width and ends it with a tab; a longer value is kept whole, unpadded.
// For example, Padded("#", 5) is "#", four spaces and a tab.
std::string Padded(const std::string& value, std::size_t width) {
  return value + std::string(width > value.size() ? width - value.size() : 0, ' ') + "\t";
}

// A playlist of a 1-second and a 2-second track, and one entry whose file is missing.
class ExportCommandTest : public ::testing::Test {
 protected:
  ExportCommandTest() {
    // Two real frames padded with zeros to 16000 bytes per second; at the 128 kbps the Bitrate
    // column reports, that is one and two seconds of playing time.
    for (const auto& [name, seconds] : {std::pair{"a", 1}, std::pair{"b", 2}}) {
      std::string audio = Mp3Frames(MpegFrame{}, 2);
      audio.resize(static_cast<std::size_t>(16000 * seconds), '\0');
      dir.write(std::string("music/") + name + ".mp3", audio);
    }
    // gone.mp3 is never written, so it is the missing entry.
    list = dir.write("music/mix.m3u", "a.mp3\r\ngone.mp3\r\nb.mp3\r\n");
  }

  // Routes the run through fs so that a case can make writes fail.
  int Run(const Args& args) { return RunSongloomCli(args, out, err, fs); }

  TempDir dir;
  FaultyFileSystem fs;
  std::string list;
  std::ostringstream out, err;
};

TEST_F(ExportCommandTest, WritesThePlaylistAsTextWithTheChosenColumns) {
  const std::string target = dir.file("mix.txt");
  // The target is named "mix.TXT" but "mix.txt" is written; the columns list also takes spaces
  // after commas.
  EXPECT_EQ(Run({"export", list, dir.file("mix.TXT"), "--columns", "#, Track Name,Duration"}), 0);
  EXPECT_EQ(out.str(), target + "\n");
  // The missing entry is left out and counted in a warning, yet the run still exits 0.
  EXPECT_EQ(err.str(),
            "songloom-cli: 1 missing track(s) of the playlist were left out: their files do not "
            "exist\n");
  // Expected layout: the playlist's path, a rule, the header, a rule and a blank line, rows
  // numbered "1." and "2.", a closing rule, and totals, where 1 s plus 2 s gives 00:03.
  EXPECT_EQ(ReadFileBytes(target), list + "\r\n" + kRule + "\r\n" + Padded("#", 5) +
                                       Padded("Track Name", 60) + Padded("Duration", 10) + "\r\n" +
                                       kRule + "\r\n\r\n" + Padded("1.", 5) + Padded("a", 60) +
                                       Padded("00:01", 10) + "\r\n" + Padded("2.", 5) +
                                       Padded("b", 60) + Padded("00:02", 10) + "\r\n" + kRule +
                                       "\r\nTotal Time: 00:03     Total Size: 45.80 KB\r\n");
}

// Without --columns every playlist column; anything but ".txt" is an HTML page.
TEST_F(ExportCommandTest, AnyOtherNameGivesAnHtmlPageOfEveryColumn) {
  const std::string target = dir.file("page.html");
  // An empty --columns selects nothing, so each row comes out empty, and the .htm name becomes
  // .html.
  EXPECT_EQ(Run({"export", "--columns", "", list, dir.file("empty.htm")}), 0);
  EXPECT_EQ(Run({"export", list, dir.file("page")}), 0);
  EXPECT_EQ(out.str(), dir.file("empty.html") + "\n" + target + "\n");
  EXPECT_NE(ReadFileBytes(dir.file("empty.html")).find("  <tr>\r\n</tr>\r\n  <tr>\r\n</tr>"),
            std::string::npos);
  const std::optional<ParsedHtmlPage> page = ParseHtmlPage(target);
  // Parsing needs python3; without it the remaining checks are skipped.
  if (!page) GTEST_SKIP() << "python3 is not at hand to parse the page";
  EXPECT_EQ(page->problems, std::vector<std::string>{});
  EXPECT_EQ(page->title, list);
  // One header row and two track rows; the missing entry gets none.
  ASSERT_EQ(page->rows.size(), 3u);
  EXPECT_EQ(page->rows[0].size(), 12u);
  EXPECT_EQ(page->rows[2][0], "2.");
  // Cell 2 is File Name in the full column order, here for the second track.
  EXPECT_EQ(page->rows[2][2], "b.mp3");
}

// A stray byte of a file name that is not UTF-8 is read as Windows-1252: the page is UTF-8 and
// the text table's columns stay in place.
TEST_F(ExportCommandTest, NamesThatAreNotUtf8AreWrittenAsUtf8) {
  dir.write("music/x\x80y.mp3", Mp3Frames(MpegFrame{}, 2));
  const std::string mix = dir.write("music/stray.m3u", "x\x80y.mp3\r\na.mp3\r\n");
  EXPECT_EQ(Run({"export", mix, dir.file("stray.txt"), "--columns", "File Name,Bitrate"}), 0);
  const std::string text = ReadFileBytes(dir.file("stray.txt"));
  // The converted name has two more bytes than characters, and its cell is 62 bytes, which matches
  // padding to 60 characters rather than bytes.
  EXPECT_NE(text.find("\r\n" + Padded("x\xE2\x82\xACy.mp3", 60 + 2) + Padded("128 kbps", 10) +
                      "\r\n" + Padded("a.mp3", 60) + Padded("128 kbps", 10) + "\r\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(Run({"export", mix, dir.file("stray.html"), "--columns", "File Name,Path"}), 0);
  const std::string html = ReadFileBytes(dir.file("stray.html"));
  EXPECT_NE(html.find("<td>x\xE2\x82\xACy.mp3</td>"), std::string::npos) << html;
  EXPECT_NE(html.find("<td>" + dir.file("music/x\xE2\x82\xACy.mp3") + "</td>"), std::string::npos);
  // The raw byte appears neither in the names nor in the path column.
  EXPECT_EQ(html.find("x\x80y"), std::string::npos);
}

TEST_F(ExportCommandTest, EveryFailureIsToldAndExitsWith1) {
  struct Case {
    std::string what;
    Args args;
    std::string err;
    bool failWrite = false;
  };
  const std::string target = dir.file("out.txt");
  const std::vector<Case> cases = {
      {"an unknown column",
       {"export", list, target, "--columns", "#,Artist,Composer"},
       "songloom-cli: unknown column \"Composer\"; the columns are: " + std::string(kValidNames) +
           "\n"},
      {"an empty name",
       {"export", list, target, "--columns", "#,,Artist"},
       "songloom-cli: unknown column \"\"; the columns are: " + std::string(kValidNames) + "\n"},
      {"a column twice",
       {"export", list, target, "--columns", "Artist,Artist"},
       "songloom-cli: column \"Artist\" is named twice\n"},
      {"no playlist",
       {"export", dir.file("none.m3u"), target},
       "songloom-cli: no such file: " + dir.file("none.m3u") + "\n"},
      {"a folder for a playlist",
       {"export", dir.file("music"), target},
       "songloom-cli: not a file: " + dir.file("music") + "\n"},
      {"no folder to write in",
       {"export", list, dir.file("nowhere/out.txt")},
       "songloom-cli: Cannot write the export file \"" + dir.file("nowhere/out.txt") +
           "\". Its folder does not exist.\n"},
      {"a failing write",
       {"export", list, target},
       "songloom-cli: Cannot write the export file \"" + target +
           "\". The file could not be written.\n",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ostringstream cout, cerr;
    // Only the last case sets this to true, and each earlier case resets it.
    fs.failWriteAfterBytes = c.failWrite;
    EXPECT_EQ(RunSongloomCli(c.args, cout, cerr, fs), 1);
    EXPECT_EQ(cout.str(), "");
    EXPECT_EQ(cerr.str(), c.err);
    // No failure leaves a partial or empty target behind.
    EXPECT_FALSE(std::filesystem::exists(target));
  }
  // Nothing besides the music folder is created, so no "nowhere" folder appears either.
  EXPECT_EQ(SortedFolderNames(dir.path()), (std::vector<std::string>{"music"}));
}

// Only an extension the export writes is replaced: a name with a dot of its own keeps it.
TEST_F(ExportCommandTest, OnlyTheExportsOwnExtensionsAreReplaced) {
  struct Case {
    std::string out, written;
  };
  // ".txt" is kept or lowered, ".htm" becomes ".html", and any other name gets ".html" appended,
  // even one with a dot of its own.
  const Case cases[] = {
      {"list.txt", "list.txt"},
      {"list.TXT", "list.txt"},
      {"list.htm", "list.html"},
      {"list.html", "list.html"},
      {"list", "list.html"},
      {"Mr. Brightside", "Mr. Brightside.html"},
      {"v1.2 mix.txt", "v1.2 mix.txt"},
      {"songs.m3u", "songs.m3u.html"},
  };
  for (const Case& c : cases) {
    // A fresh folder per case makes the one-name listing check exactly what that case wrote.
    TempDir where;
    std::ostringstream cout, cerr;
    EXPECT_EQ(RunSongloomCli({"export", list, where.file(c.out), "--columns", "#"}, cout, cerr), 0);
    EXPECT_EQ(cout.str(), where.file(c.written) + "\n") << c.out;
    EXPECT_EQ(SortedFolderNames(where.path()), std::vector<std::string>{c.written}) << c.out;
  }
}

// A folder is no file to write: nothing is written, least of all a hidden ".html" in it.
TEST_F(ExportCommandTest, AFolderIsRefusedAsTheFileToWrite) {
  const std::string out = dir.mkdir("out");
  // A trailing slash, the folder itself, "/." and a not-yet-existing "new/" are all taken as
  // folders.
  for (const std::string& target : {out + "/", out, out + "/.", dir.file("new/")}) {
    SCOPED_TRACE(target);
    std::ostringstream cout, cerr;
    EXPECT_EQ(RunSongloomCli({"export", list, target}, cout, cerr), 1);
    EXPECT_EQ(cout.str(), "");
    EXPECT_EQ(cerr.str(), "songloom-cli: " + target + " is a folder: name the file to export to\n");
  }
  // out stays empty, and no "new" folder is created.
  EXPECT_TRUE(SortedFolderNames(out).empty());
  EXPECT_EQ(SortedFolderNames(dir.path()), (std::vector<std::string>{"music", "out"}));
}

// A playlist named by a relative path still gives full paths, as the window's export does.
TEST_F(ExportCommandTest, ThePathColumnHoldsFullPaths) {
  const std::string relative =
      std::filesystem::relative(list, std::filesystem::current_path()).string();
  // Guards that the case really passes a path relative to the working directory.
  ASSERT_FALSE(relative.starts_with("/"));
  EXPECT_EQ(Run({"export", relative, dir.file("paths.txt"), "--columns", "Path"}), 0);
  const std::string text = ReadFileBytes(dir.file("paths.txt"));
  // The Path column is 100 wide and holds absolute paths.
  EXPECT_NE(text.find("\r\n" + Padded(dir.file("music/a.mp3"), 100) + "\r\n" +
                      Padded(dir.file("music/b.mp3"), 100) + "\r\n"),
            std::string::npos)
      << text;
}

TEST_F(ExportCommandTest, ArgumentsThatDoNotFitShowTheUsage) {
  // In order: no paths, one path, a third path, --columns with no value, and --columns given
  // twice.
  for (const Args& args :
       std::vector<Args>{{"export"},
                         {"export", list},
                         {"export", list, "a.txt", "b.txt"},
                         {"export", list, "a.txt", "--columns"},
                         {"export", "--columns", "#", "--columns", "#", list, "a.txt"}}) {
    std::ostringstream cout, cerr;
    // 2 sets a usage error apart from the 1 of failures after the arguments were accepted.
    EXPECT_EQ(RunSongloomCli(args, cout, cerr, fs), 2) << args.size();
    EXPECT_NE(cerr.str().find("usage: songloom-cli export "), std::string::npos) << cerr.str();
  }
}

TEST_F(ExportCommandTest, TheExecutableExports) {
  const CliRun run =
      RunCliExecutable({"export", list, dir.file("x.txt"), "--columns", "File Name"}, false);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.output, dir.file("x.txt") + "\n");
  EXPECT_NE(ReadFileBytes(dir.file("x.txt")).find(Padded("b.mp3", 60)), std::string::npos);
}

}  // namespace
