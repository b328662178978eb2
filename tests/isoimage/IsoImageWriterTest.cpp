/*
 * Tests the ISO image writer on a temporary folder. The writer first reports how many bytes the
 * image will take, then writes it. The tests check that the result matches that size, that the
 * Joliet and Rock Ridge names read back, and how it refuses when space lacks, the name is taken or
 * the folder is unreadable. They also check that write, flush, close and rename failures leave no
 * file behind, and that progress calls and a stop behave as expected.
 */
#include "isoimage/IsoImageWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/FaultyFileSystem.h"
#include "support/IsoMastering.h"
#include "support/TempDir.h"

namespace {

class IsoImageWriterTest : public ::testing::Test {
 protected:
  // A folder of two files, one in a subfolder, with names that need Joliet and Rock Ridge.
  std::string Folder() {
    // 5000 bytes gives the listing a size that can be found in isoinfo's output.
    dir.write("Road Trip/01 Björk – Jóga.mp3", std::string(5'000, 'a'));
    dir.write("Road Trip/sub/02 A rather long name for a file on a disc, longer than 8.3.mp3",
              std::string(3, 'b'));
    dir.write("Road Trip/tracklist.html", "<html></html>");
    return dir.file("Road Trip");
  }

  TempDir dir;
};

TEST_F(IsoImageWriterTest, TheImageIsLaidOutBeforeItIsWrittenAndReadsBack) {
  const std::string folder = Folder();
  IsoImageWriter writer;
  const std::int64_t laidOut = writer.ImageBytes(folder, "Road Trip");
  // Even a small folder must lay out more than the fixed tail of sectors.
  ASSERT_GT(laidOut, kIsoTailSectors * kIsoSectorBytes);
  EXPECT_EQ(laidOut % kIsoSectorBytes, 0);

  const std::string image = dir.file("Road Trip.iso");
  const IsoImageResult result = writer.Write(folder, "Road Trip", image);
  ASSERT_EQ(result.outcome, IsoImageOutcome::Written);
  EXPECT_EQ(result.bytes, laidOut);
  EXPECT_EQ(static_cast<std::int64_t>(ReadFileBytes(image).size()), laidOut);
  // Only the source folder and the image remain, so no temporary file is left beside it.
  EXPECT_EQ(SortedFolderNames(dir.path()), (std::vector<std::string>{"Road Trip", "Road Trip.iso"}));

  // The Joliet descriptor follows the primary one and names the volume in UCS-2.
  const std::string bytes = ReadFileBytes(image);
  // Sector 16 holds the primary volume descriptor, so the Joliet one sits at sector 17: type byte
  // 2, then "CD001".
  const std::string joliet = bytes.substr(17 * kIsoSectorBytes, kIsoSectorBytes);
  EXPECT_EQ(joliet.substr(0, 6), std::string("\x02" "CD001"));
  // The volume identifier starts at byte 40; in big-endian UCS-2 each ASCII letter takes a zero
  // byte and itself, so "Road Trip" fills 18 bytes.
  EXPECT_EQ(joliet.substr(40, 18), std::string("\0R\0o\0a\0d\0 \0T\0r\0i\0p", 18));

  if (!IsoinfoAvailable()) GTEST_SKIP() << "isoinfo is not installed";
  // isoinfo shows Joliet names in Latin-1, "_" for what Latin-1 lacks, with their ";1".
  const std::string jolietNames = IsoinfoOutput(image, "-l -J");
  EXPECT_NE(jolietNames.find("5000"), std::string::npos) << jolietNames;
  EXPECT_NE(jolietNames.find("01 Bj\xf6rk _ J\xf3ga.mp3;1"), std::string::npos) << jolietNames;
  EXPECT_NE(jolietNames.find("Directory listing of /sub/"), std::string::npos) << jolietNames;
  EXPECT_NE(jolietNames.find("02 A rather long name for a file on a disc, longer than 8.3.mp3;1"),
            std::string::npos)
      << jolietNames;
  const std::string rockRidge = IsoinfoOutput(image, "-l -R");
  EXPECT_NE(rockRidge.find("01 Björk – Jóga.mp3"), std::string::npos) << rockRidge;
  const std::string descriptors = IsoinfoOutput(image, "-d");
  // The primary volume name is upper-cased with the space turned into an underscore.
  EXPECT_NE(descriptors.find("Volume id: ROAD_TRIP"), std::string::npos) << descriptors;
  EXPECT_NE(descriptors.find("Joliet with UCS level 3 found"), std::string::npos) << descriptors;
  EXPECT_NE(descriptors.find("Rock Ridge signatures version 1 found"), std::string::npos)
      << descriptors;
}

TEST_F(IsoImageWriterTest, NothingIsWrittenWhereTheSpaceLacksOrTheNameIsTaken) {
  const std::string folder = Folder();
  FaultyFileSystem fs;
  // One byte short of the laid-out size must be refused before anything is written.
  fs.freeSpaceOverride = IsoImageWriter().ImageBytes(folder, "x") - 1;
  const std::string image = dir.file("Road Trip.iso");
  EXPECT_EQ(IsoImageWriter(fs).Write(folder, "x", image).outcome,
            IsoImageOutcome::NotEnoughSpace);
  fs.freeSpaceOverride = -1;
  dir.write("Road Trip.iso", "mine");
  EXPECT_EQ(IsoImageWriter(fs).Write(folder, "x", image).outcome, IsoImageOutcome::NameTaken);
  // A taken name leaves the existing file untouched.
  EXPECT_EQ(ReadFileBytes(image), "mine");
  EXPECT_EQ(SortedFolderNames(dir.path()), (std::vector<std::string>{"Road Trip", "Road Trip.iso"}));
}

// A failed image never stands under its name, nor half of it under another.
TEST_F(IsoImageWriterTest, AFailedImageLeavesNothingBehind) {
  const std::string folder = Folder();
  const std::string image = dir.file("Road Trip.iso");
  // Each pass injects one failure: 0 a write past 40'000 bytes, 1 the flush, 2 the close, 3 the
  // rename.
  for (const int fault : {0, 1, 2, 3}) {
    FaultyFileSystem fs;
    fs.failWriteAfterBytes = fault == 0;
    fs.writeLimit = 40'000;
    fs.failFlush = fault == 1;
    fs.failClose = fault == 2;
    fs.failRename = fault == 3;
    EXPECT_EQ(IsoImageWriter(fs).Write(folder, "x", image).outcome, IsoImageOutcome::NotWritten)
        << fault;
    EXPECT_EQ(SortedFolderNames(dir.path()), std::vector<std::string>{"Road Trip"}) << fault;
  }
  FaultyFileSystem unreadable;
  // Only a subfolder is unreadable, so the walk must fail partway rather than at its start.
  unreadable.unreadableFolders.push_back(folder + "/sub");
  EXPECT_EQ(IsoImageWriter(unreadable).Write(folder, "x", image).outcome,
            IsoImageOutcome::FolderUnreadable);
  EXPECT_EQ(SortedFolderNames(dir.path()), std::vector<std::string>{"Road Trip"});
}

// Progress comes as the image is written, up to its whole size; a stop leaves nothing behind.
TEST_F(IsoImageWriterTest, ProgressIsToldAndAStopLeavesNothing) {
  // A 3 MB file makes the write long enough to report progress several times.
  dir.write("Big/a.mp3", std::string(3'000'000, 'a'));
  const std::string folder = dir.file("Big");
  const std::string image = dir.file("Big.iso");
  std::vector<std::int64_t> told;
  std::int64_t total = 0;
  const IsoImageResult result =
      IsoImageWriter().Write(folder, "Big", image, [&](std::int64_t written, std::int64_t all) {
        told.push_back(written);
        total = all;
        return true;
      });
  ASSERT_EQ(result.outcome, IsoImageOutcome::Written);
  EXPECT_EQ(total, result.bytes);
  EXPECT_GE(told.size(), 3u);
  EXPECT_TRUE(std::ranges::is_sorted(told));
  EXPECT_LE(told.back(), total);

  const std::string second = dir.file("Big 2.iso");
  int calls = 0;
  EXPECT_EQ(IsoImageWriter().Write(folder, "Big", second, [&](std::int64_t, std::int64_t) {
              // The first call returns true and the second false, so the stop comes midway through
              // the write.
              return ++calls < 2;
            }).outcome,
            IsoImageOutcome::Cancelled);
  // No call follows the one that returned false.
  EXPECT_EQ(calls, 2);
  // The cancelled image leaves neither "Big 2.iso" nor any temporary file.
  EXPECT_EQ(SortedFolderNames(dir.path()), (std::vector<std::string>{"Big", "Big.iso"}));
}

}  // namespace
