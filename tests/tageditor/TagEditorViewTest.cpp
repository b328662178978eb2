/*
 * Checks that MakeTagEditorView turns a path and its recMP3Info into the editor's read-only texts:
 * the file name, the padded size, duration and bitrate labels, and the same tag texts TagTextsOf
 * gives. A default recMP3Info must still give zero labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tageditor/TagEditorView.h"

namespace {

TEST(TagEditorViewTest, TheLabelsReadAsStoredWithTheFilesFigures) {
  struct Case {
    const char* name;
    recMP3Info info;
    std::string size, duration, bitrate;
  };
  recMP3Info tagged;
  tagged.duration = 225.9;
  tagged.bitrate = 128;
  // 3670016 bytes is 3.5 times 1048576, so the label reads 3.50 MB; 225.9 seconds is 3 minutes
  // 45.9 seconds and shows as 03:45, the fraction dropped.
  tagged.size = 3670016;
  tagged.title = "T";
  tagged.genre = "My Own Genre";
  const std::vector<Case> cases = {
      {"a track", tagged, "Size:          3.50 MB", "Duration:    03:45",
       "Bitrate:       128 kbps"},
      {"a file that is gone", recMP3Info{}, "Size:          0", "Duration:    00:00",
       "Bitrate:       0 kbps"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TagEditorView view = MakeTagEditorView("/music/a.mp3", c.info);
    EXPECT_EQ(view.edtFile, "/music/a.mp3");
    EXPECT_EQ(view.lblSize, c.size);
    EXPECT_EQ(view.lblDuration, c.duration);
    EXPECT_EQ(view.lblBitrate, c.bitrate);
    EXPECT_EQ(view.texts, TagTextsOf(c.info));
  }
  EXPECT_EQ(TagTextsOf(tagged).genre, "My Own Genre");  // not one of the list's: shown as it is
}

// The path is shown as UTF-8 even when the file's name is in other bytes.
TEST(TagEditorViewTest, APathThatIsNotUtf8IsShownDecoded) {
  EXPECT_EQ(MakeTagEditorView("/Caf\xC3\xA9/Bj\xF6rk.mp3", recMP3Info{}).edtFile,
            "/Caf\xC3\xA9/Bj\xC3\xB6rk.mp3");
}

}  // namespace
