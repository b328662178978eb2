/*
 * Checks the tag command: ParseTagArguments turns arguments into files and values to set.
 * RunTagCommand writes those values into each file's ID3v2 tag, and into its ID3v1 block where one
 * exists, then prints for every file the line the info command prints. The tests read the files
 * back with TID3v2, TID3v1 and ReadTagExtras to see that the audio, other texts and other pictures
 * survive and that one file's failure leaves the rest written. Where Python's mutagen module is
 * installed, they also check that another tagger reads the same numbers, names and pictures.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/InfoCommand.h"
#include "cli/TagCommand.h"
#include "metadata/ID3v1.h"
#include "metadata/ID3v2.h"
#include "metadata/ImageBytes.h"
#include "metadata/MPEGaudio.h"
#include "support/CliProcess.h"
#include "support/FaultyFileSystem.h"
#include "support/Mp3Builder.h"
#include "support/TagBuilder.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "tageditor/TagExtras.h"

namespace {

using namespace std::string_literals;

using Strings = std::vector<std::string>;

// The audio every test file carries; tests compare it byte for byte with what follows the tag.
const std::string kAudio = Mp3Frames(MpegFrame{}, 10);

// Reads the file afresh, so after a run it gives the line for the written state.
std::string InfoLineOf(const std::string& path) {
  TMPEGaudio analyser;
  recMP3Info info;
  ReadTrackInfo(analyser, path, info);
  return FormatInfoLine(path, info);
}

// What the file holds after its ID3v2 tag: the audio and any ID3v1 block.
std::string AfterTheTag(const std::string& path) {
  TID3v2 tag;
  tag.LoadTag(path);
  // tagSize is the length of the ID3v2 tag at the file's start, so the rest begins at that offset.
  return ReadFileBytes(path).substr(static_cast<std::size_t>(tag.tagSize()));
}

TEST(TagCommandTest, OptionsGoAnywhereAndNeedTheirValues) {
  struct Case {
    Strings args;
    std::optional<Strings> files;  // nothing: a usage error
    // Unset means the option was not given; an empty string means it was given empty, as with
    // --genre "".
    std::optional<std::string> title, genre;
  };
  // Options may stand before, between or after files, a later --title overrides an earlier one,
  // and after "--" everything is a file. The failing cases are no file, an option without its
  // value, a number or total that is not a number, --cover with --remove-cover, and --export-cover
  // with more than one file.
  const std::vector<Case> cases = {
      {{"a.mp3"}, Strings{"a.mp3"}, {}, {}},
      {{"--title", "T", "a.mp3", "b.mp3", "--genre", ""}, Strings{"a.mp3", "b.mp3"}, "T", ""},
      {{"a.mp3", "--title", "1", "--title", "2"}, Strings{"a.mp3"}, "2", {}},
      {{"--title", "T", "--", "--genre"}, Strings{"--genre"}, "T", {}},
      {{}, {}, {}, {}},
      {{"--title", "T"}, {}, {}, {}},
      {{"a.mp3", "--title"}, {}, {}, {}},
      {{"a.mp3", "--track", "x"}, {}, {}, {}},
      {{"a.mp3", "--track", "5/x"}, {}, {}, {}},
      {{"a.mp3", "--disc", "/2"}, {}, {}, {}},
      {{"a.mp3", "--cover", "c.png", "--remove-cover"}, {}, {}, {}},
      {{"a.mp3", "b.mp3", "--export-cover", "c.png"}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const auto parsed = ParseTagArguments(c.args);
    ASSERT_EQ(static_cast<bool>(parsed), c.files.has_value());
    if (!parsed) continue;
    EXPECT_EQ(parsed->files, *c.files);
    EXPECT_EQ(parsed->title, c.title);
    EXPECT_EQ(parsed->genre, c.genre);
    // setsTexts follows whether any text value was given, an empty one included.
    EXPECT_EQ(parsed->setsTexts(), c.title || c.genre);
  }
}

TEST(TagCommandTest, NumbersNamesAndCoverOptions) {
  const auto parsed = ParseTagArguments(
      {"a.mp3", "--track", "5/12", "--disc", "1", "--album-artist", "V", "--composer", "",
       "--remove-cover", "--export-cover", "c.png"});
  ASSERT_TRUE(parsed);
  EXPECT_TRUE(parsed->setsTexts());
  EXPECT_TRUE(parsed->removeCover);
  EXPECT_EQ(parsed->exportCover, "c.png");
  // Changed maps the current fields to the new ones. Track 1/9 becomes 5/12, and disc "1" without
  // a total turns 2/3 into 1 with the total cleared. The album artist becomes V, and the empty
  // --composer clears "C".
  EXPECT_EQ(parsed->Changed(MoreTagFields{.track = "1", .trackTotal = "9", .disc = "2",
                                          .discTotal = "3", .composer = "C"}),
            (MoreTagFields{.track = "5", .trackTotal = "12", .disc = "1", .albumArtist = "V"}));
  // Exporting the cover alone sets no texts.
  EXPECT_FALSE(ParseTagArguments({"a.mp3", "--export-cover", "c.png"})->setsTexts());
}

// What another tagger reads of the numbers, names and cover written here (mutagen, where
// Debian's python3 has it).
std::string ReadByMutagen(const std::string& path) {
  // Prints the number, name and title frames joined by "|". Then it prints one line per picture
  // with its type, MIME type, description and byte count.
  const std::string script =
      "import sys, mutagen.id3\n"
      "t = mutagen.id3.ID3(sys.argv[1])\n"
      "print(t['TRCK'], t['TPOS'], t['TPE2'], t['TCOM'], t['TIT2'], sep='|')\n"
      "for p in t.getall('APIC'): print(int(p.type), p.mime, p.desc, len(p.data), sep='|')\n";
  // stderr is merged into the output, and a failed run is prefixed with "failed: " so a mismatch
  // shows the reason.
  const CliRun run = RunShellCommand("/usr/bin/python3 -c " + ShellQuoted(script) + " " +
                                     ShellQuoted(path) + " 2>&1");
  return run.exitStatus == 0 ? run.output : "failed: " + run.output;
}

bool MutagenAtHand() {
  // When the module cannot be imported, the mutagen check is skipped rather than failed.
  return RunShellCommand("/usr/bin/python3 -c 'import mutagen' 2>/dev/null").exitStatus == 0;
}

TEST(TagCommandTest, NumbersNamesAndTheCoverAreWrittenAsOtherTaggersReadThem) {
  TempDir dir;
  // Begins like a PNG file, with the signature and an IHDR chunk, followed by 2000 filler bytes;
  // the MIME type mutagen later reads for it is image/png.
  const std::string png = "\x89PNG\r\n\x1A\n"s + BigEndian32(13) + "IHDR" + BigEndian32(3) +
                          BigEndian32(2) + std::string(2000, '\x07');
  const std::string picture = dir.write("front.png", png);
  // A picture frame already in the file, of type 4 with description "back" and data "BACK", which
  // the run must keep untouched.
  const std::string back = Id3v2Frame23("APIC", "\0image/jpeg\0\x04" "back\0BACK"s);
  const std::string a = dir.write(
      "a.mp3", Id3v2Tag(3, Id3v2Frame23("TIT2", Id3v2TextPayload("Song")) + back) + kAudio);
  std::ostringstream out, err;
  ASSERT_EQ(RunTagCommand(*ParseTagArguments({a, "--track", "5/12", "--disc", "1/2",
                                              "--album-artist", "Various", "--composer", "Bach",
                                              "--cover", picture}),
                          out, err),
            0)
      << err.str();
  const TagExtras extras = ReadTagExtras(platform::localFileSystem(), a);
  EXPECT_EQ(extras.fields, (MoreTagFields{.track = "5", .trackTotal = "12", .disc = "1",
                                          .discTotal = "2", .albumArtist = "Various",
                                          .composer = "Bach"}));
  ASSERT_TRUE(extras.cover);
  EXPECT_EQ(extras.cover->data, png);
  // The tag is rewritten, yet the audio after it is unchanged.
  EXPECT_EQ(AfterTheTag(a), kAudio);
  EXPECT_NE(ReadFileBytes(a).find(back), std::string::npos);  // the other picture, byte for byte

  // Exported, the cover is the picture's bytes.
  const std::string exported = dir.file("out.png");
  // Without text options, --export-cover only writes the picture's bytes out.
  ASSERT_EQ(RunTagCommand(*ParseTagArguments({a, "--export-cover", exported}), out, err), 0);
  EXPECT_EQ(ReadFileBytes(exported), png);

  if (MutagenAtHand()) {
    // The kept back picture comes first. The new front cover follows as type 3 with the PNG MIME
    // type, no description and its full size.
    EXPECT_EQ(ReadByMutagen(a), "5/12|1/2|Various|Bach|Song\n4|image/jpeg|back|4\n"
                                "3|image/png||" + std::to_string(png.size()) + "\n");
  }

  // Removed, the cover goes and the back stays; exporting then says there is none.
  ASSERT_EQ(RunTagCommand(*ParseTagArguments({a, "--remove-cover"}), out, err), 0);
  // With the front cover gone, the back picture is what ReadTagExtras returns as the cover.
  EXPECT_EQ(ReadTagExtras(platform::localFileSystem(), a).cover->data, "BACK");
  // Removing again also exits 0, and after it the export fails with the no-cover message.
  ASSERT_EQ(RunTagCommand(*ParseTagArguments({a, "--remove-cover"}), out, err), 0);
  // A fresh error stream, so only the export's message is compared.
  std::ostringstream err2;
  EXPECT_EQ(RunTagCommand(*ParseTagArguments({a, "--export-cover", exported}), out, err2), 1);
  EXPECT_EQ(err2.str(), "songloom-cli: The file \"" + a + "\" has no cover picture.\n");
}

TEST(TagCommandTest, APictureThatIsNoJpegOrPngIsRefusedBeforeAnyWrite) {
  TempDir dir;
  const std::string original = Id3v23TextTag({.title = "Old"}) + kAudio;
  const std::string a = dir.write("a.mp3", original);
  const std::string gif = dir.write("c.png", "GIF89a and more");
  std::ostringstream out, err;
  // The GIF bytes are refused although the name ends in .png. The --title change in the same call
  // is not written either, so the file stays as it was.
  EXPECT_EQ(RunTagCommand(*ParseTagArguments({a, "--title", "New", "--cover", gif}), out, err), 1);
  EXPECT_EQ(err.str(), "songloom-cli: The file \"" + gif + "\" is neither a JPEG nor a PNG picture.\n");
  EXPECT_EQ(ReadFileBytes(a), original);
}

TEST(TagCommandTest, WithoutOptionsItPrintsWhatInfoPrints) {
  TempDir dir;
  const std::string a = dir.write(
      "a.mp3", Id3v23TextTag({.title = "Song", .artist = "Band", .genre = "Rock"}) + kAudio);
  const std::string missing = dir.file("missing.mp3");
  std::ostringstream tagOut, tagErr, infoOut, infoErr;
  // Without options, tag only reports. For the same files, the missing one included, it gives
  // info's output, errors and status 1.
  EXPECT_EQ(RunTagCommand(*ParseTagArguments({a, missing}), tagOut, tagErr), 1);
  EXPECT_EQ(RunInfoCommand({a, missing}, infoOut, infoErr), 1);
  EXPECT_EQ(tagOut.str(), infoOut.str());
  EXPECT_EQ(tagErr.str(), infoErr.str());
}

TEST(TagCommandTest, OptionsSetTheirTextsAndKeepTheRest) {
  TempDir dir;
  // 700 filler bytes, searched for afterwards to show that the picture frame survives the rewrite.
  const std::string picture(700, '\x5A');
  const std::string v1 = Id3v1Block({.title = "V1", .artist = "V1 Artist", .genre = 17});
  const std::string tagged = dir.write(
      "tagged.mp3",
      Id3v2Tag(3, Id3v2Frame23("TIT2", Id3v2TextPayload("Old")) +
                      Id3v2Frame23("TPE1", Id3v2TextPayload("Band")) +
                      Id3v2Frame23("TCOM", Id3v2TextPayload("Composer")) +
                      Id3v2Frame23("APIC", Id3v2TextPayload(std::string("image/png\0\x03\0", 13)) +
                                               picture)) +
          kAudio);
  // Audio followed only by an ID3v1 block, with no ID3v2 tag; its genre number 17 reads back below
  // as "Rock".
  const std::string v1Only = dir.write("v1.mp3", kAudio + v1);
  std::ostringstream out, err;
  // The title's outer spaces are trimmed on writing, and the comment is set to text outside
  // Latin-1.
  EXPECT_EQ(RunTagCommand(*ParseTagArguments({tagged, v1Only, "--title", " Neu Ü ", "--comment",
                                              "東京", "--album", "Album"}),
                          out, err),
            0);
  EXPECT_EQ(err.str(), "");
  // Each file's line is printed after its write, so it shows the new texts.
  EXPECT_EQ(out.str(),
            InfoHeaderLine() + "\n" + InfoLineOf(tagged) + "\n" + InfoLineOf(v1Only) + "\n");
  TID3v2 tag;
  ASSERT_TRUE(tag.LoadTag(tagged));
  EXPECT_EQ(tag.title(), "Neu Ü");
  EXPECT_EQ(tag.artist(), "Band");
  EXPECT_EQ(tag.album(), "Album");
  EXPECT_EQ(tag.comment(), "東京");
  EXPECT_EQ(tag.composer(), "Composer");
  EXPECT_NE(ReadFileBytes(tagged).find(picture), std::string::npos);
  EXPECT_EQ(AfterTheTag(tagged), kAudio);
  // The ID3v1 texts move into the new ID3v2 tag, and the ID3v1 block takes the changed ones.
  ASSERT_TRUE(tag.LoadTag(v1Only));
  EXPECT_EQ(tag.title(), "Neu Ü");
  EXPECT_EQ(tag.artist(), "V1 Artist");
  EXPECT_EQ(tag.genre(), "Rock");
  TID3v1 v1Tag;
  ASSERT_TRUE(v1Tag.LoadTag(v1Only));
  EXPECT_EQ(v1Tag.title(), "Neu Ü");
  EXPECT_EQ(v1Tag.album(), "Album");
  EXPECT_EQ(v1Tag.comment(), "??");  // not Latin-1
  EXPECT_EQ(v1Tag.artist(), "V1 Artist");
  // Only the audio's length is compared, since the rewritten ID3v1 block follows it.
  EXPECT_EQ(AfterTheTag(v1Only).substr(0, kAudio.size()), kAudio);
}

TEST(TagCommandTest, AFileThatCannotBeWrittenIsNamedWithTheReason) {
  TempDir dir;
  const std::string original = Id3v23TextTag({.title = "Old"}) + kAudio;
  const std::string a = dir.write("a.mp3", original);
  const std::string b = dir.write("b.mp3", original);
  const std::string missing = dir.file("missing.mp3");
  FaultyFileSystem fs;
  // With renames failing, writing a's new tag cannot replace the file.
  fs.failRename = true;
  std::ostringstream out, err;
  EXPECT_EQ(RunTagCommand(*ParseTagArguments({a, missing, "--title", "New"}), out, err, fs), 1);
  // Errors come in argument order, and the missing file is still reported after a fails.
  EXPECT_EQ(err.str(), "songloom-cli: Cannot write the tag of file \"" + a +
                           "\". The file could not be replaced. The file is unchanged.\n"
                           "songloom-cli: no such file: " +
                           missing + "\n");
  EXPECT_EQ(ReadFileBytes(a), original);
  // The output still holds a line per file, and a's line shows the old title because the file is
  // unchanged.
  EXPECT_EQ(out.str(), InfoHeaderLine() + "\n" + InfoLineOf(a) + "\n" + missing +
                           "\t0.000\t0\t0\t\t\t\t\t\t\n");

  // The others are written all the same.
  fs.failRename = false;
  std::ostringstream out2, err2;
  // A missing file first does not stop b from being written, but it keeps the status at 1.
  EXPECT_EQ(RunTagCommand(*ParseTagArguments({missing, b, "--title", "New"}), out2, err2, fs), 1);
  TID3v2 tag;
  ASSERT_TRUE(tag.LoadTag(b));
  EXPECT_EQ(tag.title(), "New");
}

// A 0-byte file has nothing a tag could be put on: the message says so, and it stays empty.
TEST(TagCommandTest, AnEmptyFileIsSaidToHoldNoTagAndNoAudio) {
  TempDir dir;
  const std::string empty = dir.write("empty.mp3", "");
  std::ostringstream out, err;
  EXPECT_EQ(RunTagCommand(*ParseTagArguments({empty, "--title", "New"}), out, err), 1);
  EXPECT_EQ(err.str(), "songloom-cli: Cannot write the tag of file \"" + empty +
                           "\". The file holds no tag and no audio. The file is unchanged.\n");
  EXPECT_EQ(ReadFileBytes(empty), "");
  EXPECT_EQ(out.str(), InfoHeaderLine() + "\n" + empty + "\t0.000\t0\t0\t\t\t\t\t\t\n");
}

// Real files made by other programs: each keeps its audio, its ID3v1 block and its other texts.
TEST(TagCommandTest, RealFilesTakeTheirNewTexts) {
  // Skips the test unless the peer data is at hand.
  SKIP_WITHOUT_PEER_DATA();
  for (const char* name : {"silence-44-s.mp3", "silence-44-s-v1.mp3", "id3v22-test.mp3",
                           "bad-POPM-frame.mp3", "97-unknown-23-update.mp3", "xing.mp3"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    const std::string path = dir.write(name, ReadFileBytes(PeerDataDir() + "/" + name));
    std::ostringstream before, err;
    // A first run with no options must succeed on the untouched file. The audio after its tag and
    // its track info are kept for comparing.
    ASSERT_EQ(RunTagCommand(*ParseTagArguments({path}), before, err), 0);
    const std::string audio = AfterTheTag(path);
    TMPEGaudio analyser;
    recMP3Info old;
    ReadTrackInfo(analyser, path, old);

    std::ostringstream out;
    ASSERT_EQ(
        RunTagCommand(*ParseTagArguments({path, "--title", "Ærø", "--year", "1987"}), out, err), 0);
    EXPECT_EQ(err.str(), "");
    recMP3Info now;
    ReadTrackInfo(analyser, path, now);
    EXPECT_EQ(now.title, "Ærø");
    EXPECT_EQ(now.year, "1987");
    EXPECT_EQ(now.artist, old.artist);
    EXPECT_EQ(now.album, old.album);
    EXPECT_EQ(now.genre, old.genre);
    EXPECT_EQ(now.comment, old.comment);
    EXPECT_EQ(now.bitrate, old.bitrate);
    // The audio stays; an ID3v1 tag at its end takes the new title and year.
    const std::string after = AfterTheTag(path);
    // The length after the tag stays the same: the audio is kept, and any ID3v1 block is rewritten
    // at the same 128 bytes.
    ASSERT_EQ(after.size(), audio.size());
    // An ID3v1 block is the last 128 bytes and starts with "TAG", and everything before it must be
    // equal.
    const bool hasV1 = audio.size() >= 128 && audio.compare(audio.size() - 128, 3, "TAG") == 0;
    const std::size_t audioEnd = audio.size() - (hasV1 ? 128 : 0);
    EXPECT_EQ(after.substr(0, audioEnd), audio.substr(0, audioEnd));
    if (hasV1) {
      TID3v1 v1;
      ASSERT_TRUE(v1.LoadTag(path));
      EXPECT_EQ(v1.title(), "Ærø");
      EXPECT_EQ(v1.year(), "1987");
    }
    // The printed line is the one for the file as written.
    EXPECT_EQ(out.str(), InfoHeaderLine() + "\n" + FormatInfoLine(path, now) + "\n");
  }
}

}  // namespace
