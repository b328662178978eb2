/*
 * Tests how an export's path is chosen. FilterExtension picks the extension of a filter entry by
 * its index. ChooseExportFile shows a scripted save dialog, replaces or adds the extension of the
 * chosen filter, and asks before it replaces an existing file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compile/ChooseExportFile.h"
#include "compile/ExportFormat.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

TEST(ChooseExportFileTest, FilterExtensions) {
  // Index 0 and 1 are the filter's two entries; an index past the end or below zero gives an empty
  // extension.
  EXPECT_EQ(FilterExtension(kExportFilter, 0), ".txt");
  EXPECT_EQ(FilterExtension(kExportFilter, 1), ".html");
  EXPECT_EQ(FilterExtension(kExportFilter, 2), "");
  EXPECT_EQ(FilterExtension(kExportFilter, -1), "");
  EXPECT_EQ(FilterExtension("M3U Playlist|*.m3u", 0), ".m3u");
}

// The chosen filter's extension replaces a typed one of the export's (".txt", ".html", ".htm");
// any other ending is part of the name, and the extension is added to it.
TEST(ChooseExportFileTest, TheExtensionFollowsTheFilter) {
  TempDir dir;
  struct Case {
    const char* typed;
    int filter;
    const char* path;
  };
  // Matching ignores case, so "list.TXT" and "list.HTML" are replaced. A name that is only ".txt"
  // keeps it as its name and gains ".html".
  const std::vector<Case> cases = {
      {"list.htm", 1, "list.html"},
      {"list.htm", 0, "list.txt"},
      {"list", 0, "list.txt"},
      {"list.TXT", 1, "list.html"},
      {"list.txt", 0, "list.txt"},
      {"list.HTML", 1, "list.html"},
      {"a.b.c", 1, "a.b.c.html"},
      {"Mr. Brightside", 1, "Mr. Brightside.html"},
      {"Mr. Brightside", 0, "Mr. Brightside.txt"},
      {".txt", 1, ".txt.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedDialogs dialogs;
    dialogs.willChooseSaveFile(dir.file(c.typed), c.filter);
    EXPECT_EQ(ChooseExportFile(dialogs, platform::localFileSystem(), kExportFilter),
              dir.file(c.path));
    // The save dialog is expected to receive the filter string unchanged.
    EXPECT_EQ(dialogs.texts(DialogKind::SaveFile), std::vector<std::string>{kExportFilter});
  }
}

TEST(ChooseExportFileTest, AnExistingFileIsReplacedOnlyAfterYes) {
  TempDir dir;
  const std::string existing = dir.write("list.txt", "old");
  for (const DialogAnswer answer : {DialogAnswer::Yes, DialogAnswer::No}) {
    ScriptedDialogs dialogs;
    // "list.htm" under filter 0 becomes "list.txt", which exists, so the replace question is
    // asked; Yes returns that path and No returns an empty one.
    dialogs.willChooseSaveFile(dir.file("list.htm"), 0).willAnswer(answer);
    EXPECT_EQ(ChooseExportFile(dialogs, platform::localFileSystem(), kExportFilter),
              answer == DialogAnswer::Yes ? existing : "");
    EXPECT_EQ(dialogs.texts(DialogKind::YesNo),
              std::vector<std::string>{"File list.txt already exists. Replace?"});
  }
  ScriptedDialogs cancelled;
  // An empty choice stands for a cancelled dialog and yields no path.
  cancelled.willChooseSaveFile("", 1);
  EXPECT_EQ(ChooseExportFile(cancelled, platform::localFileSystem(), kExportFilter), "");
}

}  // namespace
