/*
 * Checks reading and writing of the library folders file through an in-memory file system. Reading
 * keeps only absolute paths, one per line, and drops comments, blank lines, a leading byte order
 * mark, trailing slashes and repeats. Writing applies the same rules, adds a header comment, and
 * replaces the file through a rename, so a failed write leaves the old content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/LibraryFolders.h"
#include "platform/MemoryFileSystem.h"

namespace {

using Strings = std::vector<std::string>;

TEST(LibraryFoldersTest, TheFileIsReadLeniently) {
  struct Case {
    const char* name;
    std::string content;
    Strings folders;
  };
  const std::vector<Case> cases = {
      {"one a line", "/music\n/audio books\n", {"/music", "/audio books"}},
      {"Windows line ends, no last line break", "/music\r\n/audio", {"/music", "/audio"}},
      // In a file of LF line ends a CR is part of a name.
      {"a name ending in CR", "# header\n/music\r\n/audio\n", {"/music\r", "/audio"}},
      {"byte order mark", "\xEF\xBB\xBF/music\n", {"/music"}},
      {"comments, blanks, relative paths", "# mine\n\n   \nmusic\n/music\n", {"/music"}},
      {"trailing slashes and repeats", "/music/\n/music\n//\n", {"/music", "/"}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) {
    platform::MemoryFileSystem fs;
    fs.addFile("/data/folders.txt", c.content);
    EXPECT_EQ(ReadLibraryFolders(fs, "/data/folders.txt"), c.folders) << c.name;
  }
  platform::MemoryFileSystem fs;
  // A missing file reads as no folders rather than as an error.
  EXPECT_EQ(ReadLibraryFolders(fs, "/missing.txt"), Strings{});
}

TEST(LibraryFoldersTest, WritingCreatesTheFolderAndReplacesTheFileInOneStep) {
  platform::MemoryFileSystem fs;
  // The list is cleaned as it is on reading: the trailing slash goes, the relative path and the
  // name holding a line break are dropped, and the second /music is dropped as a repeat.
  ASSERT_TRUE(WriteLibraryFolders(fs, "/home/u/.local/share/Songloom/library-folders.txt",
                                  {"/music/", "relative", "/bad\nname", "/audio", "/music"}));
  const std::string* text = fs.content("/home/u/.local/share/Songloom/library-folders.txt");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(*text,
            "# Songloom library folders: one folder a line. Without any, the local disks are "
            "scanned.\n/music\n/audio\n");
  EXPECT_EQ(fs.filePaths().size(), 1u);  // no temporary file left

  // With rename failing, writing the empty list fails, the old folders stay, and no temporary file
  // is left behind.
  fs.faults.rename = true;
  EXPECT_FALSE(WriteLibraryFolders(fs, "/home/u/.local/share/Songloom/library-folders.txt", {}));
  EXPECT_EQ(ReadLibraryFolders(fs, "/home/u/.local/share/Songloom/library-folders.txt"),
            (Strings{"/music", "/audio"}));
  EXPECT_EQ(fs.filePaths().size(), 1u);
}

TEST(LibraryFoldersTest, AFolderWhoseNameEndsInACarriageReturnComesBackAsItWas) {
  platform::MemoryFileSystem fs;
  // The file is written with LF line ends, so a CR at either end of a name is kept on reading.
  const Strings folders = {"/music/odd\r", "/music/\rodd", "/audio"};
  ASSERT_TRUE(WriteLibraryFolders(fs, "/data/folders.txt", folders));
  EXPECT_EQ(ReadLibraryFolders(fs, "/data/folders.txt"), folders);
}

}  // namespace
