/*
 * Tests WriteAudioCdImage, which decodes a compilation's tracks into one BIN of CD audio and
 * writes a CUE and a cdrdao TOC that describe it. Each track is made by encoding a sine, and a
 * test is skipped when the encoder produced nothing. The expected BIN bytes come from decoding
 * each source again with DecodeForCd. ParseSheet reads both sheets back into one shape, so their
 * starts, pregaps and texts can be checked against a sector count kept while walking the BIN. The
 * other tests use a FaultyFileSystem or an existing file to check that lacking space, an
 * undecodable track or a refused rename leave no image files, and that an existing name is not
 * written over.
 */
#include "compile/AudioCdImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "compile/AudioCdLayout.h"
#include "loudness/CdAudio.h"
#include "platform/FileSystem.h"
#include "support/EncodedSine.h"
#include "support/FaultyFileSystem.h"
#include "support/TempDir.h"

namespace {

// A failed read is recorded as a non-fatal test failure that names the path, and the test goes on
// with the bytes returned.
std::string ReadAll(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(platform::readWholeFile(platform::localFileSystem(), path, bytes)) << path;
  return bytes;
}

// A track of the sine at the encoding, written into the folder under name.
CompilationTrack SineTrack(const TempDir& dir, const std::string& name, const Encoding& how,
                           double seconds) {
  // The level and the encoding go to EncodedSine unchanged. The bytes are saved as name plus
  // ".mp3", that path becomes the track's source, and the bare name becomes its playlist name.
  const std::string bytes = EncodedSine(dir.path(), -12.0, how, seconds);
  return {.source = dir.write(name + ".mp3", bytes), .name = name};
}

// What the BIN must hold of a track: its decoding, padded with silence to whole sectors.
std::string ExpectedTrackBytes(const std::string& source) {
  const std::string file = ReadAll(source);
  // The source is decoded again here, and the test expects the BIN to hold exactly these samples
  // at this track's place.
  const CdAudio cd =
      DecodeForCd(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
  // The sample buffer is taken as bytes in memory order, two bytes for each sample value.
  std::string bytes(reinterpret_cast<const char*>(cd.samples.data()), cd.samples.size() * 2);
  // resize adds zero bytes up to the whole number of sectors that SectorsOfSamples gives for the
  // stereo sample count; those zeros are the silence the track is padded with.
  bytes.resize(static_cast<std::size_t>(SectorsOfSamples(cd.stereoSamples()) * kCdSectorBytes));
  return bytes;
}

// Converts an "MM:SS:FF" time to sectors at 75 frames a second; each colon is read into a char and
// dropped. For example "00:02:00" gives (0 * 60 + 2) * 75 + 0 = 150, the two-second pause the test
// expects. Parts that do not parse stay zero.
std::int64_t MsfSectors(const std::string& msf) {
  int m = 0, s = 0, f = 0;
  char colon = 0;
  std::istringstream in(msf);
  in >> m >> colon >> s >> colon >> f;
  return (m * 60 + s) * 75 + f;
}

// A sheet's tracks as read back: texts, the pause before each, and where each lies in the BIN.
struct SheetTrack {
  std::string title, performer;
  std::int64_t pregap = 0;
  // -1 marks a start that no INDEX 01 or FILE line set, so a missing start cannot pass for an
  // offset of zero.
  std::int64_t start = -1;
  std::int64_t length = -1;  // the TOC's; the CUE gives none
  // Set from the word that follows the quoted file name on a TOC FILE line.
  bool swapped = false;
};
struct Sheet {
  std::string title, performer, file;
  std::vector<SheetTrack> tracks;
};

// Returns the text between the first and the last double quote in the rest of the line. An escaped
// quote inside a TOC string therefore stays in the value with its backslash, and a line without
// quotes gives an empty value.
std::string QuotedValue(std::istringstream& line) {
  std::string rest;
  std::getline(line, rest);
  const std::size_t open = rest.find('"');
  const std::size_t close = rest.rfind('"');
  return open == std::string::npos ? "" : rest.substr(open + 1, close - open - 1);
}

// Reads a CUE sheet or a cdrdao TOC back: both name their texts, pauses and file alike; the CUE
// gives each start as INDEX 01, the TOC as the FILE line of the track.
Sheet ParseSheet(const std::string& text) {
  Sheet sheet;
  std::istringstream lines(text);
  std::string raw;
  while (std::getline(lines, raw)) {
    std::istringstream line(raw);
    std::string word;
    line >> word;
    // The current track is taken before a TRACK line adds a new one. Lines before the first TRACK
    // therefore set the disc's title and performer, and later lines set those of the latest track.
    SheetTrack* track = sheet.tracks.empty() ? nullptr : &sheet.tracks.back();
    if (word == "TRACK") {
      sheet.tracks.emplace_back();
    } else if (word == "TITLE") {
      (track ? track->title : sheet.title) = QuotedValue(line);
    } else if (word == "PERFORMER") {
      (track ? track->performer : sheet.performer) = QuotedValue(line);
    } else if (word == "PREGAP" && track) {
      std::string msf;
      line >> msf;
      track->pregap = MsfSectors(msf);
    } else if (word == "INDEX" && track) {
      std::string number, msf;
      line >> number >> msf;
      // Only index 01, where the track's audio begins, is kept as the start; any other index is
      // read and ignored.
      if (number == "01") track->start = MsfSectors(msf);
    } else if (word == "FILE") {
      const std::size_t open = raw.find('"');
      const std::size_t close = raw.rfind('"');
      // Each FILE line overwrites the file name, so the last one wins; the test expects them all
      // to name the same BIN.
      sheet.file = raw.substr(open + 1, close - open - 1);
      // A FILE line that comes before any track carries no positions for a track.
      if (!track) continue;
      std::istringstream after(raw.substr(close + 1));
      std::string swap, start, length;
      // In a TOC track the quoted name is followed by SWAP, the start and the length in the BIN,
      // read in that order.
      after >> swap >> start >> length;
      track->swapped = swap == "SWAP";
      track->start = MsfSectors(start);
      track->length = MsfSectors(length);
    }
  }
  return sheet;
}

// Each test below runs once for every AudioGap value given at the instantiation.
class AudioCdImageTest : public testing::TestWithParam<AudioGap> {};

// The BIN holds each track's decoding padded to whole sectors, one after the other; the CUE and
// the TOC say where each starts, with the pause the gap choice asks for and the CD-TEXT.
TEST_P(AudioCdImageTest, TheBinHoldsTheDecodedTracksAndTheSheetsDescribeIt) {
  const AudioGap gap = GetParam();
  TempDir dir;
  // One title carries a non-ASCII letter and another carries double quotes, so the escaping of
  // both sheets is checked below.
  std::vector<CompilationTrack> tracks = {
      SineTrack(dir, "Bj\xC3\xB6rk - Pluto", {"cd", 44100, 2, false, 192}, 1.3),
      SineTrack(dir, "Mono at 48", {"mono48", 48000, 1, false, 128}, 0.7),
      SineTrack(dir, "Low \"rate\"", {"vbr22", 22050, 2, false, 0, 4}, 1.1),
  };
  // An empty first source is taken to mean the encoder could not run, and the test is skipped
  // rather than failed.
  if (ReadAll(tracks[0].source).empty()) GTEST_SKIP() << "lame is not installed";
  const AudioCdImageRequest request{
      .base = dir.file("Road Trip"), .title = "Road Trip", .gap = gap, .tracks = tracks};
  std::vector<std::size_t> written;
  const AudioCdImageResult result = WriteAudioCdImage(
      platform::localFileSystem(), request,
      {.trackWritten = [&](std::size_t i) { written.push_back(i); }, .cancelled = {}});
  ASSERT_EQ(result.outcome, ImageOutcome::Written) << result.failed;
  // The progress callback is expected once per track, in playlist order.
  EXPECT_EQ(written, (std::vector<std::size_t>{0, 1, 2}));
  // The three files share the base name, in the order BIN, CUE, TOC.
  EXPECT_EQ(result.files, (std::vector<std::string>{dir.file("Road Trip.bin"),
                                                    dir.file("Road Trip.cue"),
                                                    dir.file("Road Trip.toc")}));
  const std::string bin = ReadAll(dir.file("Road Trip.bin"));
  const Sheet cue = ParseSheet(ReadAll(dir.file("Road Trip.cue")));
  const Sheet toc = ParseSheet(ReadAll(dir.file("Road Trip.toc")));
  EXPECT_EQ(cue.file, "Road Trip.bin");
  EXPECT_EQ(toc.file, "Road Trip.bin");
  EXPECT_EQ(cue.title, "Road Trip");
  EXPECT_EQ(toc.title, "Road Trip");
  ASSERT_EQ(cue.tracks.size(), 3u);
  ASSERT_EQ(toc.tracks.size(), 3u);
  EXPECT_EQ(bin.size() % kCdSectorBytes, 0u);
  std::int64_t start = 0;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const std::string expected = ExpectedTrackBytes(tracks[i].source);
    // The sector count comes from the padded length, so it includes the rounding that
    // SectorsOfSamples did.
    const auto sectors = static_cast<std::int64_t>(expected.size()) / kCdSectorBytes;
    // The track is checked to lie inside the BIN before the view below is built, so a short BIN
    // fails here rather than being read past its end.
    ASSERT_LE(static_cast<std::size_t>((start + sectors) * kCdSectorBytes), bin.size());
    const std::string_view held(bin.data() + start * kCdSectorBytes, expected.size());
    // Comparing hashes keeps a mismatch's failure message to two numbers instead of the whole
    // track's bytes.
    EXPECT_EQ(std::hash<std::string_view>{}(held), std::hash<std::string_view>{}(expected))
        << "track " << i + 1;
    // 150 sectors are two seconds at 75 a second. The first track gets no pause here, whatever the
    // gap choice.
    const std::int64_t pause = i > 0 && gap == AudioGap::TwoSeconds ? 150 : 0;
    for (const Sheet* sheet : {&cue, &toc}) {
      EXPECT_EQ(sheet->tracks[i].start, start) << i;
      EXPECT_EQ(sheet->tracks[i].pregap, pause) << i;
    }
    EXPECT_EQ(toc.tracks[i].length, sectors) << i;
    EXPECT_TRUE(toc.tracks[i].swapped) << "the BIN is little-endian";
    // The next track starts right after this one's padded sectors. The pause is only described by
    // the sheets and takes no bytes in the BIN, which the total-size check below confirms.
    start += sectors;
  }
  EXPECT_EQ(static_cast<std::int64_t>(bin.size()), start * kCdSectorBytes);
  // The names: no tags, so the playlist's; a quote a CUE cannot hold, Latin-1 in the TOC.
  EXPECT_EQ(cue.tracks[0].title, "Bj\xC3\xB6rk - Pluto");
  // The TOC writes the non-ASCII letter as a backslash octal escape.
  EXPECT_EQ(toc.tracks[0].title, "Bj\\366rk - Pluto");
  // The CUE turns the double quotes into single ones, while the TOC keeps them escaped with
  // backslashes.
  EXPECT_EQ(cue.tracks[2].title, "Low 'rate'");
  EXPECT_EQ(toc.tracks[2].title, "Low \\\"rate\\\"");
  // The exact lengths the plan counts are the sectors written.
  EXPECT_EQ(result.layout.tracks[1].sectors, SectorsOfSamples(CdSamples(33600, 48000)));
}

// Both gap choices run the same test.
INSTANTIATE_TEST_SUITE_P(Gaps, AudioCdImageTest,
                         testing::Values(AudioGap::TwoSeconds, AudioGap::None));

// One thousand bytes of reported free space are too few for the image. Afterwards the folder holds
// only the source track, with no BIN, CUE or TOC.
TEST(AudioCdImage, TooLittleSpaceWritesNothing) {
  TempDir dir;
  const CompilationTrack track = SineTrack(dir, "One", {"cd", 44100, 2, false, 192}, 0.5);
  if (ReadAll(track.source).empty()) GTEST_SKIP() << "lame is not installed";
  FaultyFileSystem fs;
  fs.freeSpaceOverride = 1000;
  const AudioCdImageResult result =
      WriteAudioCdImage(fs, {.base = dir.file("Disc"), .title = "Disc", .tracks = {track}});
  EXPECT_EQ(result.outcome, ImageOutcome::NotEnoughSpace);
  EXPECT_EQ(SortedFolderNames(dir.path()), (std::vector<std::string>{"One.mp3"}));
}

TEST(AudioCdImage, AFailureLeavesNoFileBehind) {
  TempDir dir;
  const CompilationTrack track = SineTrack(dir, "One", {"cd", 44100, 2, false, 192}, 0.5);
  if (ReadAll(track.source).empty()) GTEST_SKIP() << "lame is not installed";
  const CompilationTrack junk{.source = dir.write("Junk.mp3", std::string(5000, 'j')),
                              .name = "Junk"};
  const auto run = [&](platform::FileSystem& fs, std::vector<CompilationTrack> tracks) {
    return WriteAudioCdImage(fs, {.base = dir.file("Disc"), .title = "Disc", .tracks = tracks});
  };
  // 5000 bytes of 'j' are not audio, so the writer stops with CannotDecode and names that source.
  const AudioCdImageResult undecodable = run(platform::localFileSystem(), {track, junk});
  EXPECT_EQ(undecodable.outcome, ImageOutcome::CannotDecode);
  EXPECT_EQ(undecodable.failed, junk.source);
  FaultyFileSystem fs;
  // Only the rename onto the TOC's name is refused, so the run ends with CannotWrite and names
  // that file.
  fs.refusedRenameTargets = {dir.file("Disc.toc")};
  const AudioCdImageResult unwritable = run(fs, {track});
  EXPECT_EQ(unwritable.outcome, ImageOutcome::CannotWrite);
  EXPECT_EQ(unwritable.failed, dir.file("Disc.toc"));
  // After both runs only the two sources remain, so the BIN and CUE written before the refused TOC
  // are removed as well.
  EXPECT_EQ(SortedFolderNames(dir.path()), (std::vector<std::string>{"Junk.mp3", "One.mp3"}));
}

TEST(AudioCdImage, AnImageNeverReplacesAFile) {
  TempDir dir;
  const CompilationTrack track = SineTrack(dir, "One", {"cd", 44100, 2, false, 192}, 0.5);
  if (ReadAll(track.source).empty()) GTEST_SKIP() << "lame is not installed";
  // An existing CUE with the base name moves the whole image to the base "Disc1", even for the
  // BIN, whose own name was free.
  dir.write("Disc.cue", "mine");
  const AudioCdImageResult result = WriteAudioCdImage(
      platform::localFileSystem(), {.base = dir.file("Disc"), .title = "Disc", .tracks = {track}});
  ASSERT_EQ(result.outcome, ImageOutcome::Written);
  EXPECT_EQ(ReadAll(dir.file("Disc.cue")), "mine");
  EXPECT_EQ(result.files.front(), dir.file("Disc1.bin"));
}

}  // namespace
