/*
 * Tests the playlist file code: M3UTrackPath and ComposeM3U write, ResolveTrackLine and
 * ReadPlaylistFile read, and ReplaceFileContents saves. Pure string cases pin down how a path is
 * written and how one line resolves. PlaylistReadTest writes real playlists into a temporary
 * folder beside real tracks, so each entry either resolves to an existing file or is counted
 * missing. Round-trip tests compose bytes and read them back to show that names and paths return
 * unchanged, and FaultyFileSystem makes single steps of reading or replacing fail.
 */
#include "tracks/PlaylistFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "metadata/TextCodec.h"
#include "support/FaultyFileSystem.h"
#include "support/Utf16Text.h"
#include "support/TempDir.h"
#include "tracks/TrickyTrackPaths.h"

namespace {

using namespace std::string_literals;
using Entries = std::vector<PlaylistEntry>;

// A track is written relative only when the playlist's folder plus "/" starts its path, compared
// case-sensitively; /musicbox and /archive/music therefore stay absolute.
TEST(PlaylistFileTest, WriterPathIsRelativeOnlyBelowThePlaylistFolder) {
  struct Case {
    std::string track;
    std::string written;
  };
  const std::string playlist = "/music/list.m3u";
  // A relative name gets "./" in front when, read alone, it would mean something else: a
  // File=/fileN= key, a letter and a colon, a leading backslash or slash, an #EXTINF line, or a
  // leading "./" that the reader strips (so /music/./x.mp3 becomes ././x.mp3). Files.mp3,
  // sub//x.mp3, x\y.mp3 and a key-like name below a subfolder are written as they stand.
  const std::vector<Case> cases = {
      {"/music/a.mp3", "a.mp3"},
      {"/music/Rock/song.mp3", "Rock/song.mp3"},
      {"/other/b.mp3", "/other/b.mp3"},
      {"/archive/music/c.mp3", "/archive/music/c.mp3"},  // the folder occurs, but not in front
      {"/musicbox/d.mp3", "/musicbox/d.mp3"},
      {"/Music/e.mp3", "/Music/e.mp3"},  // case-sensitive
      // Relative names that a reader could take for a PLS key, a drive, a root or a name line
      // get "./" in front.
      {"/music/File=1.mp3", "./File=1.mp3"},
      {"/music/file2=x/a.mp3", "./file2=x/a.mp3"},
      {"/music/D:Ream - Things.mp3", "./D:Ream - Things.mp3"},
      {"/music/a:b.mp3", "./a:b.mp3"},
      {"/music/\\x.mp3", "./\\x.mp3"},
      {"/music/#EXTINF:1,x.mp3", "./#EXTINF:1,x.mp3"},
      {"/music/sub//x.mp3", "sub//x.mp3"},
      {"/music//x.mp3", ".//x.mp3"},
      {"/music/./x.mp3", "././x.mp3"},
      {"/music/Files.mp3", "Files.mp3"},
      {"/music/x\\y.mp3", "x\\y.mp3"},
      {"/music/Rock/File=2.mp3", "Rock/File=2.mp3"},
  };
  for (const Case& c : cases) EXPECT_EQ(M3UTrackPath(playlist, c.track), c.written) << c.track;
}

TEST(PlaylistFileTest, ComposesExactBytes) {
  const std::vector<M3UEntry> entries = {
      {"Intro", "/music/a.mp3", 215.9},
      {"Artist - Title", "/music/Rock/b.mp3", 0.0},
      {"Line\r\nbreak", "/elsewhere/c.mp3", 59.999},
  };
  // Durations are cut, not rounded (215.9 gives 215, 59.999 gives 59), and follow "#EXTINF: " with
  // a space. CR and LF in a name each become a space, keeping the name on one line. Every line
  // ends in CR LF.
  EXPECT_EQ(ComposeM3U("/music/list.m3u", entries),
            "#EXTM3U\r\n"
            "#EXTINF: 215,Intro\r\n"
            "a.mp3\r\n"
            "#EXTINF: 0,Artist - Title\r\n"
            "Rock/b.mp3\r\n"
            "#EXTINF: 59,Line  break\r\n"
            "/elsewhere/c.mp3\r\n");
  // An empty list still gets the #EXTM3U header line.
  EXPECT_EQ(ComposeM3U("/music/list.m3u", {}), "#EXTM3U\r\n");
}

TEST(PlaylistFileTest, ResolvesTrackLines) {
  struct Case {
    std::string line;
    std::string path;
  };
  const std::string playlist = "/music/list.m3u";
  // A File<n>= or file<n>= prefix is stripped, but Title<n>= is not. Backslashes become slashes,
  // and a letter and colon are dropped only before a separator (C:\Music\d.mp3 gives
  // /Music/d.mp3). Relative lines join the playlist's folder. One leading "./" or ".\" is removed,
  // so .//x.mp3 keeps the "/x.mp3" after it.
  const std::vector<Case> cases = {
      {"a.mp3", "/music/a.mp3"},
      {"Rock/b.mp3", "/music/Rock/b.mp3"},
      {"/other/c.mp3", "/other/c.mp3"},
      {"File1=/other/c.mp3", "/other/c.mp3"},
      {"file12=Rock/b.mp3", "/music/Rock/b.mp3"},
      {"Title1=a.mp3", "/music/Title1=a.mp3"},
      // Written on Windows: backslashes and drive letters.
      {"Rock\\b.mp3", "/music/Rock/b.mp3"},
      {"\\Music\\d.mp3", "/Music/d.mp3"},
      {"C:\\Music\\d.mp3", "/Music/d.mp3"},
      {"d:/Music/e.mp3", "/Music/e.mp3"},
      {"File1=C:\\Music\\a.mp3", "/Music/a.mp3"},
      {".\\Rock\\b.mp3", "/music/Rock/b.mp3"},
      // A letter and a colon without a separator after them is part of a name, not a drive.
      {"d:song.mp3", "/music/d:song.mp3"},
      {"./File=1.mp3", "/music/File=1.mp3"},
      {".//x.mp3", "/music//x.mp3"},  // "./" and "/x.mp3", as written
      {"././x.mp3", "/music/./x.mp3"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveTrackLine(c.line, playlist), c.path) << c.line;
  // A playlist path without a folder leaves a relative line unchanged.
  EXPECT_EQ(ResolveTrackLine("a.mp3", "list.m3u"), "a.mp3");
}

// A folder with a playlist folder "pl" holding a.mp3 and sub/b.mp3, and other/c.mp3 beside it.
class PlaylistReadTest : public ::testing::Test {
 protected:
  // The tracks are written first; playlist_ is only a path until read writes bytes to it.
  PlaylistReadTest()
      : a_(dir_.write("pl/a.mp3", "a")),
        b_(dir_.write("pl/sub/b.mp3", "b")),
        c_(dir_.write("other/c.mp3", "c")),
        playlist_(dir_.file("pl/list.m3u")) {}

  // Every call overwrites the same list.m3u and keeps the entries in items_ for comparison.
  PlaylistReadResult read(const std::string& bytes) {
    dir_.write("pl/list.m3u", bytes);
    PlaylistReadResult result = ReadPlaylistFile(playlist_);
    items_ = result.entries;
    return result;
  }

  // Bytes of the playlist and the items and missing entries they read as.
  struct ReadCase {
    const char* what;
    std::string bytes;
    Entries entries;  // with "$" for the playlist folder
    int missing;
  };
  // Each expected path must contain a "$", which is replaced by the pl/ folder path; without one,
  // find gives npos and replace throws out_of_range.
  void ExpectReads(const std::vector<ReadCase>& cases) {
    for (const ReadCase& c : cases) {
      SCOPED_TRACE(c.what);
      const PlaylistReadResult result = read(c.bytes);
      Entries expected = c.entries;
      for (PlaylistEntry& entry : expected)
        entry.path.replace(entry.path.find('$'), 1, dir_.file("pl/"));
      EXPECT_FALSE(result.error);
      EXPECT_EQ(items_, expected);
      EXPECT_EQ(result.missing, c.missing);
    }
  }

  TempDir dir_;
  std::string a_, b_, c_, playlist_;
  Entries items_;
};

TEST_F(PlaylistReadTest, ReadsLinesOfEveryForm) {
  // A file whose name looks like a PLS key exists, so the line File=1.mp3 can resolve to it.
  dir_.write("pl/File=1.mp3", "k");
  // missing counts track lines whose file is not found. A.MP3 is counted although a.mp3 exists,
  // other extensions are skipped without counting, and a zero byte makes a line missing. PLS
  // entries follow their numbers, with none.mp3 as file1 missing. A name is cleared after every
  // track line, and a title without its file is lost.
  const std::vector<ReadCase> cases = {
      {"extended M3U",
       "#EXTM3U\r\n#EXTINF: 215,Artist - Title\r\na.mp3\r\n",
       {{"Artist - Title", "$a.mp3"}},
       0},
      {"no blank after the colon",
       "#EXTINF:215,Artist - Title\na.mp3\n",
       {{"Artist - Title", "$a.mp3"}},
       0},
      {"info without comma", "#EXTINF:Just a name\na.mp3\n", {{"Just a name", "$a.mp3"}}, 0},
      {"plain M3U, upper-case extension", "sub/b.mp3\r\nA.MP3\r\n", {{"", "$sub/b.mp3"}}, 1},
      {"PLS",
       "[playlist]\r\nFile1=sub/b.mp3\r\nTitle1=A\r\nLength1=200\r\nNumberOfEntries=1\r\n"
       "Version=2\r\n",
       {{"A", "$sub/b.mp3"}},
       0},
      {"PLS title naming an mp3 is a name",
       "[playlist]\nFile1=a.mp3\nTitle1=a.mp3\n",
       {{"a.mp3", "$a.mp3"}},
       0},
      {"PLS entries in the order of their numbers, titles before or after",
       "[playlist]\nTitle10=Ten\nFile10=a.mp3\nFile2=sub/b.mp3\nfile1=none.mp3\nTitle2=Two\n"
       "NumberOfEntries=3\n",
       {{"Two", "$sub/b.mp3"}, {"Ten", "$a.mp3"}},
       1},
      {"PLS title without its file", "[playlist]\nTitle1=One\nFile2=a.mp3\n", {{"", "$a.mp3"}}, 0},
      {"name after attributes with commas in quotes",
       "#EXTINF:-1 tvg-name=\"A, B\" group-title=\"G\",Artist - Title\na.mp3\n",
       {{"Artist - Title", "$a.mp3"}},
       0},
      {"a quote after the first comma is part of the name",
       "#EXTINF:5,Say \"hi, there\"\na.mp3\n",
       {{"Say \"hi, there\"", "$a.mp3"}},
       0},
      {"an unclosed quote leaves the first comma",
       "#EXTINF:-1 tvg-name=\"A,B\na.mp3\n",
       {{"B", "$a.mp3"}},
       0},
      {"other types ignored, not counted", "#EXTM3U\nsong.ogg\n\nnotes.txt\n", {}, 0},
      {"name cleared after every track line", "#EXTINF:1,Gone\nnone.mp3\na.mp3\n", {{"", "$a.mp3"}}, 1},
      {"written on Windows",
       "#EXTINF:1,W\r\nsub\\b.mp3\r\nC:\\sub\\none.mp3\r\n",
       {{"W", "$sub/b.mp3"}},
       1},
      {"a letter and a colon begin a name", "C:a.mp3\r\n", {}, 1},
      {"a file named like a PLS key, written without \"./\"",
       "File=1.mp3\r\nFile1=a.mp3\r\n",
       {{"", "$File=1.mp3"}, {"", "$a.mp3"}},
       0},
      {"a name line begins with #EXTINF:",
       "#EXTINF:1,N\nsub/x #EXTINF:1,y.mp3\na.mp3\n",
       {{"", "$a.mp3"}},
       1},
      {"lines ended by CR only",
       "#EXTINF:1,A\ra.mp3\r#EXTINF:2,B\rsub/b.mp3\r",
       {{"A", "$a.mp3"}, {"B", "$sub/b.mp3"}},
       0},
      {"last line without line end", "a.mp3\nsub/b.mp3", {{"", "$a.mp3"}, {"", "$sub/b.mp3"}}, 0},
      {"byte order mark",
       "\xEF\xBB\xBF"
       "a.mp3\r\n",
       {{"", "$a.mp3"}},
       0},
      {"bar inside a name",
       "#EXTINF:1,AC|DC\na.mp3\n",
       {{"AC|DC", "$a.mp3"}},
       0},
      {"zero byte in a path", std::string("a.mp3\0x.mp3\n", 12), {}, 1},
      {"empty file", "", {}, 0},
  };
  ExpectReads(cases);
}

// Playlists written by older players: lines in Windows-1252, whole files in UTF-16.
TEST_F(PlaylistReadTest, ReadsTextInOtherEncodings) {
  dir_.write("pl/Bj\xC3\xB6rk.mp3", "b");
  dir_.write("pl/\xC3\xA6\xC3\xB8\xC3\xA5.mp3", "u");  // named in UTF-8
  // The same name exists in UTF-8 and as raw bytes, so the cases show the reader's order: the
  // line's raw bytes first, then the line converted from Windows-1252.
  dir_.write("pl/\xE6\xF8\xE5.mp3", "r");              // the same name in raw bytes
  // Conversion from Windows-1252 is decided per line, and lines already valid UTF-8 stay as they
  // are. UTF-16 of either byte order is read when a byte order mark leads, and a converted line
  // that names no file is still counted missing.
  const std::vector<ReadCase> cases = {
      {"a Windows-1252 line names the file", "Bj\xF6rk.mp3\r\n", {{"", "$Bj\xC3\xB6rk.mp3"}}, 0},
      {"the raw bytes first, when a file is named so",
       "\xE6\xF8\xE5.mp3\r\n",
       {{"", "$\xE6\xF8\xE5.mp3"}},
       0},
      {"a Windows-1252 name",
       "#EXTINF:3,Caf\xE9 \x80 \x93x\x94\r\na.mp3\r\n",
       {{"Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D", "$a.mp3"}},
       0},
      {"UTF-8 lines beside it stay UTF-8",
       "#EXTINF:1,Bj\xC3\xB6rk\r\na.mp3\r\n#EXTINF:2,Caf\xE9\r\nBj\xF6rk.mp3\r\n",
       {{"Bj\xC3\xB6rk", "$a.mp3"}, {"Caf\xC3\xA9", "$Bj\xC3\xB6rk.mp3"}},
       0},
      {"a missing Windows-1252 line", "Gon\xE9.mp3\r\n", {}, 1},
      {"UTF-16 little-endian",
       "\xFF\xFE" +
           Utf16Text("#EXTINF:1,Bj\xC3\xB6rk \xF0\x9F\x8E\xB5\r\nBj\xC3\xB6rk.mp3\r\nnone.mp3\r\n",
                     false),
       {{"Bj\xC3\xB6rk \xF0\x9F\x8E\xB5", "$Bj\xC3\xB6rk.mp3"}},
       1},
      {"UTF-16 big-endian",
       "\xFE\xFF" +
           Utf16Text("[playlist]\nFile1=\xC3\xA6\xC3\xB8\xC3\xA5.mp3\nTitle1=\xC3\xA6\n", true),
       {{"\xC3\xA6", "$\xC3\xA6\xC3\xB8\xC3\xA5.mp3"}},
       0},
  };
  ExpectReads(cases);
}

// An M3U8 file is UTF-8 whatever its lines hold: a byte that is not is no Windows-1252 letter.
TEST_F(PlaylistReadTest, AnM3u8FileIsAlwaysUtf8) {
  dir_.write("pl/Bj\xC3\xB6rk.mp3", "b");
  const std::string list =
      dir_.write("pl/list.m3u8", "#EXTINF:1,Caf\xE9\r\na.mp3\r\nBj\xF6rk.mp3\r\n");
  // An .m3u8 file is read as UTF-8 only: the invalid byte in the name becomes the Unicode
  // replacement character, and the raw-byte line is missing although a UTF-8 file of the converted
  // name exists.
  const PlaylistReadResult result = ReadPlaylistFile(list);
  EXPECT_EQ(result.entries, (Entries{{"Caf\xEF\xBF\xBD", a_}}));
  EXPECT_EQ(result.missing, 1);
}

// Text in an encoding the reader does not know is told, never taken for an empty playlist.
TEST_F(PlaylistReadTest, TextInAnUnknownEncodingIsReported) {
  // Neither text has a form the reader accepts, so each read reports the error and yields no
  // entries instead of an empty playlist.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"UTF-16 without a byte order mark", Utf16Text("a.mp3\r\n", false)},
      {"UTF-32", "\xFF\xFE\0\0a\0\0\0.\0\0\0m\0\0\0p\0\0\0\x33\0\0\0"s},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    dir_.write("pl/list.m3u", bytes);
    const PlaylistReadResult result = ReadPlaylistFile(playlist_);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(*result.error, "Cannot read file \"" + playlist_ +
                                 "\". Its text is in none of the encodings a playlist is read in "
                                 "(UTF-8, UTF-16 with a byte order mark, Windows-1252).");
    EXPECT_EQ(result.entries, Entries{});
  }
}

// file:// addresses name files; other web addresses (streams) are no files and not missing.
TEST_F(PlaylistReadTest, FileAddressesNameFilesAndWebAddressesAreSkipped) {
  const std::string spaced = dir_.write("pl/a b%.mp3", "s");
  const std::string raw = dir_.write("pl/Bj\xF6rk.mp3", "r");
  const std::string root = dir_.file("pl/");
  const std::vector<std::string> lines = {"#EXTINF:1,Spaced",
                                          "file://" + root + "a%20b%25.mp3",
                                          "file://localhost" + root + "sub/b.mp3",
                                          "FILE:" + root + "a.mp3",
                                          "file://" + root + "Bj%F6rk.mp3",
                                          "#EXTINF:-1,Radio",
                                          "http://radio.example:8000/live",
                                          "https://example.com/song.mp3",
                                          "file://" + root + "gone.mp3"};
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  const PlaylistReadResult result = read(bytes);
  EXPECT_EQ(items_, (Entries{{"Spaced", spaced}, {"", b_}, {"", a_}, {"", raw}}));
  EXPECT_EQ(result.missing, 1);
  EXPECT_EQ(result.missingFiles, std::vector<std::string>{root + "gone.mp3"});
  read("[playlist]\nFile2=http://radio.example/x.mp3\nFile1=file://" + root + "sub/b.mp3\n");
  EXPECT_EQ(items_, (Entries{{"", b_}}));
}

// Saved playlists are UTF-8: a path whose bytes are not is written as a file:// address, which
// reads back as the same bytes.
TEST_F(PlaylistReadTest, APathThatIsNotUtf8IsSavedAsAFileAddress) {
  const std::string raw = dir_.write("pl/Bj\xF6rk 100%.mp3", "r");
  const std::string bytes = ComposeM3U(playlist_, {{"Bj\xC3\xB6rk", raw, 1}, {"A", a_, 2}});
  EXPECT_EQ(bytes, "#EXTM3U\r\n#EXTINF: 1,Bj\xC3\xB6rk\r\nfile://" + dir_.file("pl/") +
                       "Bj%F6rk%20100%25.mp3\r\n#EXTINF: 2,A\r\na.mp3\r\n");
  EXPECT_EQ(SanitizeUtf8(bytes), bytes);
  read(bytes);
  EXPECT_EQ(items_, (Entries{{"Bj\xC3\xB6rk", raw}, {"A", a_}}));
}

// A "|" is no separator: paths that hold one are read whole.
TEST_F(PlaylistReadTest, BarsInPathsAreKept) {
  const std::string bar = dir_.write("pl/a|b.mp3", "x");
  const std::string folder = dir_.write("pl/c|d/e.mp3", "x");
  // A bar in a file name (relative line) and in a folder name (absolute line) stays part of the
  // path.
  read("#EXTINF:1,Intro\na|b.mp3\n" + folder + "\n");
  EXPECT_EQ(items_, (Entries{{"Intro", bar}, {"", folder}}));
}

TEST_F(PlaylistReadTest, MissingEntriesAreNamed) {
  // Missing paths are listed as resolved: the bare name joined to pl/, the backslash turned into a
  // slash, the absolute path kept.
  const PlaylistReadResult result =
      read("#EXTINF:1,Gone\r\nnone.mp3\r\na.mp3\r\nsub\\gone.mp3\r\n" + c_ + "x.mp3\r\n");
  EXPECT_EQ(items_, (Entries{{"", a_}}));
  EXPECT_EQ(result.missing, 3);
  EXPECT_EQ(result.missingFiles,
            (std::vector<std::string>{dir_.file("pl/none.mp3"), dir_.file("pl/sub/gone.mp3"),
                                      c_ + "x.mp3"}));
}

TEST_F(PlaylistReadTest, AbsolutePaths) {
  dir_.write("pl/list.m3u", c_ + "\n" + a_ + "\n");
  const PlaylistReadResult result = ReadPlaylistFile(playlist_);
  EXPECT_EQ(result.entries, (Entries{{"", c_}, {"", a_}}));
  EXPECT_EQ(result.missing, 0);
}

TEST_F(PlaylistReadTest, LinesOverTheLimitAreSkippedWhole) {
  // Lines longer than one read chunk and the limit, one of them ending in ".mp3".
  const std::string longLine = std::string(3 * kMaxPlaylistLine, 'x') + ".mp3";
  const PlaylistReadResult result =
      read("#EXTINF:1," + longLine + "\n" + longLine + "\r\na.mp3\r\n");
  EXPECT_EQ(items_, (Entries{{"", a_}}));
  EXPECT_EQ(result.missing, 0);
  // Exactly at the limit still counts as a line.
  const std::string atLimit = std::string(kMaxPlaylistLine - 4, 'y') + ".mp3";
  EXPECT_EQ(read(atLimit + "\n").missing, 1);
}

TEST_F(PlaylistReadTest, BinaryBytesReadWithoutHarm) {
  std::string noise;
  std::uint32_t x = 12345;
  // A linear congruential generator with a fixed start gives the same bytes every run. Each byte
  // is the top 8 bits of x, and ".mp3" is added every 5000 steps, so some random lines end like
  // tracks.
  for (int i = 0; i < 300000; ++i) {
    x = x * 1103515245u + 12345u;
    noise += static_cast<char>(x >> 24);
    if (i % 5000 == 0) noise += ".mp3";
  }
  // Whatever the noise yields, the read ends without error and with a.mp3 as the last entry.
  const PlaylistReadResult result = read(noise + "\na.mp3\n");
  EXPECT_FALSE(result.error);
  ASSERT_FALSE(items_.empty());
  EXPECT_EQ(items_.back(), (PlaylistEntry{"", a_}));
}

TEST_F(PlaylistReadTest, MissingPlaylistYieldsNothing) {
  // A playlist that does not exist gives no error, nothing missing and no entries.
  const PlaylistReadResult result = ReadPlaylistFile(dir_.file("none.m3u"));
  EXPECT_EQ(result.missing, 0);
  EXPECT_FALSE(result.error);
  EXPECT_EQ(result.entries, Entries{});
}

TEST_F(PlaylistReadTest, UnreadablePlaylistGivesErrorAndNoEntry) {
  dir_.write("pl/list.m3u", "a.mp3\n");
  // A failed open and a failed read each give the same short message and no entry.
  for (bool failOpen : {false, true}) {
    FaultyFileSystem fs;
    fs.failOpenRead = failOpen;
    fs.failRead = !failOpen;
    const PlaylistReadResult result = ReadPlaylistFile(playlist_, fs);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(*result.error, "Cannot read file \"" + playlist_ + "\".");
    EXPECT_EQ(result.entries, Entries{});
  }
}

TEST_F(PlaylistReadTest, RoundTripOfTheThreePathForms) {
  // a is in the playlist folder and written bare, b is below it with its folder, and c is outside
  // and written absolute.
  const std::vector<M3UEntry> entries = {{"A", a_, 1}, {"B", b_, 2}, {"C", c_, 3}};
  const std::string bytes = ComposeM3U(playlist_, entries);
  EXPECT_EQ(bytes,
            "#EXTM3U\r\n#EXTINF: 1,A\r\na.mp3\r\n#EXTINF: 2,B\r\nsub/b.mp3\r\n"
            "#EXTINF: 3,C\r\n" +
                c_ + "\r\n");
  const PlaylistReadResult result = read(bytes);
  EXPECT_EQ(items_, (Entries{{"A", a_}, {"B", b_}, {"C", c_}}));
  EXPECT_EQ(result.missing, 0);
}

TEST_F(PlaylistReadTest, NamesAndPathsOutsideAsciiSurviveARoundTrip) {
  const std::string track = dir_.write("pl/Caf\xC3\xA9/na\xC3\xAFve.mp3", "x");
  const std::string name = "M\xC3\xB6tley \xE2\x80\x93 \xC3\x9Cn\xC3\xAF";
  const std::string bytes = ComposeM3U(playlist_, {{name, track, 1}});
  EXPECT_EQ(bytes, "#EXTM3U\r\n#EXTINF: 1," + name + "\r\nCaf\xC3\xA9/na\xC3\xAFve.mp3\r\n");
  read(bytes);
  EXPECT_EQ(items_, (Entries{{name, track}}));
}

// Names that the reader once took for something else: a PLS key, a drive, a separator, a name
// line. Each of them, saved and read again, comes back.
TEST_F(PlaylistReadTest, NamesThatLookLikeOtherLinesSurviveARoundTrip) {
  // Each name is made once in pl/, written relative with "./" where needed, and once in other/,
  // written absolute; all must read back as the same path.
  const std::vector<std::string> names = {
      "File=1.mp3",          "a:b.mp3",   "D:Ream - Things.mp3", "x\\y.mp3",  "\\z.mp3",
      "#EXTINF:1,x.mp3",     "song #EXTINF: 1,x.mp3", "C:\\w.mp3", "sub/File=3.mp3",
      "c:/v.mp3"};
  std::vector<M3UEntry> entries;
  Entries expected;
  for (const std::string& name : names) {
    const std::string path = dir_.write("pl/" + name, "x");
    entries.push_back({"N", path, 1});
    expected.push_back({"N", path});
  }
  for (const std::string& name : names) {
    const std::string path = dir_.write("other/" + name, "x");
    entries.push_back({"O", path, 1});
    expected.push_back({"O", path});
  }
  const PlaylistReadResult result = read(ComposeM3U(playlist_, entries));
  EXPECT_EQ(items_, expected);
  EXPECT_EQ(result.missing, 0);
}

// A track that is gone is counted missing, never replaced by another file that its line could
// also name when read the lenient way.
TEST_F(PlaylistReadTest, AMissingTrackIsNotReadAsAnotherFile) {
  dir_.write("pl/1.mp3", "x");
  dir_.write("pl/Ream.mp3", "x");
  // None of these three files exists, but 1.mp3 and Ream.mp3 do. A read that cut at "=" or dropped
  // a letter and colon would find those, so all three must count missing.
  const std::string bytes =
      ComposeM3U(playlist_, {{"K", dir_.file("pl/File=1.mp3"), 1},
                             {"D", dir_.file("pl/D:Ream.mp3"), 1},
                             {"R", dir_.file("pl/D:/Ream.mp3"), 1}});
  const PlaylistReadResult result = read(bytes);
  EXPECT_EQ(items_, Entries{});
  EXPECT_EQ(result.missing, 3);
}

// Round trip over generated names, in the playlist's folder, below it and elsewhere, for a
// plain playlist folder and for one whose own name is full of such pieces.
TEST(PlaylistRoundTripTest, EveryGeneratedTrackComesBackInOrder) {
  // Names generated from a fixed seed, so every run uses the same 300 names.
  const std::vector<std::string> names = TrickyTrackPaths(20240611, 300);
  // The second folder holds a drive-like prefix, a backslash, a space, an "=" and an #EXTINF
  // piece, so the playlist's own folder puts the prefix rules to the test.
  for (const std::string folder : {"pl", "C:\\p l=#EXTINF:1,\xC3\xA9"}) {
    SCOPED_TRACE(folder);
    TempDir dir;
    const std::string playlist = dir.file(folder + "/list.m3u");
    std::vector<M3UEntry> entries;
    Entries expected;
    for (std::size_t i = 0; i < names.size(); ++i) {
      // Every third track (i % 3 == 2) goes to other/ and is written absolute; the rest sit beside
      // the playlist and are written relative.
      const std::string path = dir.write((i % 3 == 2 ? "other/" : folder + "/") + names[i], "x");
      // Track names from the same pieces.
      const std::string name = names[(i + 7) % names.size()];
      entries.push_back({name, path, 1});
      expected.push_back({name, path});
    }
    dir.write(folder + "/list.m3u", ComposeM3U(playlist, entries));
    const PlaylistReadResult result = ReadPlaylistFile(playlist);
    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.missing, 0);
    ASSERT_EQ(result.entries.size(), expected.size());
    for (std::size_t i = 0; i < result.entries.size(); ++i)
      EXPECT_EQ(result.entries[i], expected[i]) << "written as: " << M3UTrackPath(playlist, entries[i].path);
  }
}

TEST_F(PlaylistReadTest, FilesOverTheSizeLimitAreNotRead) {
  dir_.write("pl/list.m3u", "a.mp3\n");
  // One byte over kMaxPlaylistFileSize is enough to refuse the whole file.
  std::filesystem::resize_file(playlist_, kMaxPlaylistFileSize + 1);  // sparse: no disk used
  const PlaylistReadResult result = ReadPlaylistFile(playlist_);
  ASSERT_TRUE(result.error);
  EXPECT_EQ(*result.error, "Cannot read file \"" + playlist_ +
                               "\". The file is larger than 64 MB and is not a playlist.");
  EXPECT_EQ(result.entries, Entries{});
  // 64 × 1024 × 1024 = 67108864 bytes, the "64 MB" of the message.
  EXPECT_EQ(kMaxPlaylistFileSize, 64 * 1024 * 1024);
}

TEST(ReplaceFileContentsTest, WritesAndReplaces) {
  TempDir dir;
  // A file of the name the temporary file once had: someone else's, it must survive the writes.
  const char kOtherFile[] = "out.m3u.songloom-tmp";
  const char kOtherBytes[] = "not ours";
  const std::string path = dir.file("out.m3u");
  // The other file must keep its bytes through both writes, and the folder must end with only its
  // two names.
  const std::string other = dir.write(kOtherFile, kOtherBytes);
  // The first call creates out.m3u, and the second replaces its contents.
  ASSERT_TRUE(ReplaceFileContents(path, "first"));
  EXPECT_EQ(ReadFileBytes(path), "first");
  ASSERT_TRUE(ReplaceFileContents(path, "second"));
  EXPECT_EQ(ReadFileBytes(path), "second");
  EXPECT_EQ(ReadFileBytes(other), kOtherBytes);
  EXPECT_EQ(SortedFolderNames(dir.path()), (std::vector<std::string>{"out.m3u", kOtherFile}));
}

TEST(ReplaceFileContentsTest, AnyFailureKeepsTheOldFileAndLeavesNoTemporary) {
  struct Case {
    const char* what;
    void (*arm)(FaultyFileSystem&);
  };
  // Each case fails one step: create, write after 3 bytes, flush, close or rename. In each, the
  // call returns false, out.m3u keeps its old bytes and the folder holds only its two names.
  const std::vector<Case> cases = {
      {"create", [](FaultyFileSystem& fs) { fs.failCreate = true; }},
      {"write",
       [](FaultyFileSystem& fs) {
         fs.failWriteAfterBytes = true;
         fs.writeLimit = 3;
       }},
      {"flush", [](FaultyFileSystem& fs) { fs.failFlush = true; }},
      {"close", [](FaultyFileSystem& fs) { fs.failClose = true; }},
      {"rename", [](FaultyFileSystem& fs) { fs.failRename = true; }},
  };
  const char kOtherFile[] = "out.m3u.songloom-tmp";  // someone else's, as above
  const char kOtherBytes[] = "not ours";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir.write("out.m3u", "old contents");
    const std::string other = dir.write(kOtherFile, kOtherBytes);
    FaultyFileSystem fs;
    c.arm(fs);
    EXPECT_FALSE(ReplaceFileContents(path, "new contents", fs));
    EXPECT_EQ(ReadFileBytes(path), "old contents");
    EXPECT_EQ(ReadFileBytes(other), kOtherBytes);
    EXPECT_EQ(SortedFolderNames(dir.path()), (std::vector<std::string>{"out.m3u", kOtherFile}));
  }
}

}  // namespace
