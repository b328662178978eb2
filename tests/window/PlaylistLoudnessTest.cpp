/*
 * Tests the playlist loudness measure, which the core runs in the background. NamedLoudness stands
 * in for the decoder and counts each call. CoreWith builds a core with a library store and a
 * playlist of freshly written files. MeasureAndWait runs the command and then drains the core's
 * work queue until the measure stops. Results are read from the two loudness columns, the Inform
 * dialogs and the shared decode count, which lives on across cores.
 */
#include "window/PlaylistLoudness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "support/DrainUntil.h"
#include "support/Mp3Builder.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlayback.h"
#include "support/TempDir.h"
#include "tracks/TrackColumns.h"
#include "window/MainWindowCore.h"

namespace {

using Strings = std::vector<std::string>;

// Loudness by file name: "bad" cannot be decoded; the others measure -10 - the name's length
// and a tenth. Counts every decode (a measure that may run on any worker).
struct NamedLoudness {
  // The count is shared by every copy of the measure function and is atomic because workers may
  // decode at the same time.
  std::shared_ptr<std::atomic<int>> decodes = std::make_shared<std::atomic<int>>(0);
  LoudnessBatch::MeasureFn fn() const {
    return [decodes = decodes](platform::FileSystem&, const std::string& path,
                               const std::function<bool()>&) {
      ++*decodes;
      Loudness result;
      // With no '/', rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept.
      const std::string name = path.substr(path.rfind('/') + 1);
      if (name == "bad.mp3") {
        result.error = kCannotBeDecoded;
      } else {
        result.measured = true;
        // For "a.mp3" (5 characters) this gives -10 - 5 - 0.14 = -15.14, which is shown as
        // "-15.1".
        result.lufs = -10.0 - static_cast<double>(name.size()) - 0.14;
      }
      return result;
    };
  }
};

class PlaylistLoudnessTest : public ::testing::Test {
 protected:
  // A window core keeping its library in the store, with the playlist of these files.
  std::unique_ptr<MainWindowCore> CoreWith(const Strings& names) {
    // Every core in this fixture uses the same autosave file and store, which is how a later core
    // finds earlier results.
    auto core = std::make_unique<MainWindowCore>(ShellServices{dialogs, dialogs, playback, dialogs},
                                                 dir.file("autosave.m3u"));
    core->FormCreate();
    core->library().useLibraryStore(dir.file("library.sqlite"));
    std::string m3u = "#EXTM3U\r\n";
    for (const std::string& name : names)
      m3u += "#EXTINF:1," + name + "\r\n" + dir.write(name, Mp3Frames(MpegFrame{}, 10)) + "\r\n";
    EXPECT_TRUE(core->document().OpenPlaylist(dir.write("list.m3u", m3u)));
    core->loudness().useMeasurer(measurer.fn());
    return core;
  }

  static Strings Column(MainWindowCore& core, std::string_view name) {
    TrackTables& tables = core.tables();
    TrackGrid& grid = tables.grid(GridId::Playlist);
    Strings texts;
    // The column is found by its name rather than by position; a negative result means it was not
    // found.
    const int col = tables.ColumnByName(grid, name);
    for (int row = 1; row < grid.rowCount(); ++row) texts.push_back(grid.cell(row, col));
    return texts;
  }

  static void MeasureAndWait(MainWindowCore& core) {
    core.Execute(MainCommand::MeasureLoudness);
    // A failed ASSERT here ends only this helper, not the calling test.
    ASSERT_TRUE(DrainUntil(core.workQueue(), [&] { return !core.loudness().running(); }));
  }

  TempDir dir;
  ScriptedDialogs dialogs;
  ScriptedPlayback playback;
  NamedLoudness measurer;
};

TEST_F(PlaylistLoudnessTest, FillsTheColumnInPlaylistOrderAndNamesWhatCannotBeMeasured) {
  auto core = CoreWith({"a.mp3", "bad.mp3", "ccc.mp3"});
  TrackGrid& grid = core->tables().grid(GridId::Playlist);
  const int column = core->tables().ColumnByName(grid, kColumnLoudness);
  ASSERT_GE(column, 0);
  // The loudness column stays hidden until a measure fills it.
  EXPECT_TRUE(grid.columns().isHidden(column));
  MeasureAndWait(*core);
  EXPECT_EQ(Column(*core, kColumnLoudness), (Strings{"-15.1", "-", "-17.1"}));
  // The second column holds the sort key in tenths ("-15.1" becomes "-151"), left empty for a file
  // that failed.
  EXPECT_EQ(Column(*core, kColumnLoudness2), (Strings{"-151", "", "-171"}));
  EXPECT_FALSE(grid.columns().isHidden(column));
  const Strings informed = dialogs.texts(DialogKind::Inform);
  ASSERT_EQ(informed.size(), 1u);
  // A single message lists the failure text followed by each failed path.
  EXPECT_EQ(informed[0],
            std::string(kMeasureLoudnessFailedMessage) + "\r\n" + dir.file("bad.mp3"));
  EXPECT_EQ(core->loudness().progressLine(), "");
}

// The results are kept in the library store: the same files, unchanged, are not decoded again,
// not even by the next run of the program; a file changed since is.
TEST_F(PlaylistLoudnessTest, AnUnchangedFileIsDecodedOnceAcrossRuns) {
  {
    auto first = CoreWith({"a.mp3", "bb.mp3", "bad.mp3"});
    MeasureAndWait(*first);
    EXPECT_EQ(*measurer.decodes, 3);
    MeasureAndWait(*first);
    // A second run on the same core decodes nothing, because all three results, the failure
    // included, are kept.
    EXPECT_EQ(*measurer.decodes, 3);
  }
  // A new core on the same autosave file and store stands in for the next run of the program.
  auto next = std::make_unique<MainWindowCore>(ShellServices{dialogs, dialogs, playback, dialogs},
                                               dir.file("autosave.m3u"));
  next->FormCreate();
  next->library().useLibraryStore(dir.file("library.sqlite"));
  next->loudness().useMeasurer(measurer.fn());
  ASSERT_TRUE(next->document().OpenPlaylist(dir.file("list.m3u")));
  MeasureAndWait(*next);
  EXPECT_EQ(*measurer.decodes, 3);
  // "bb.mp3" (6 characters) shows -16.1, and "bad.mp3" still shows "-" without being decoded
  // again.
  EXPECT_EQ(Column(*next, kColumnLoudness), (Strings{"-15.1", "-16.1", "-"}));

  // Eleven frames change the file, so only bb is decoded again, which brings the count to 4.
  dir.write("bb.mp3", Mp3Frames(MpegFrame{}, 11));
  MeasureAndWait(*next);
  EXPECT_EQ(*measurer.decodes, 4);
}

TEST_F(PlaylistLoudnessTest, EscStopsTheMeasureAndKeepsWhatArrived) {
  auto core = CoreWith({"a.mp3", "bb.mp3"});
  core->Execute(MainCommand::MeasureLoudness);
  EXPECT_TRUE(core->loudness().running());
  // The progress line appears as soon as the measure starts, before any file is done.
  EXPECT_EQ(core->loudness().progressLine(), "Measuring loudness: 0 of 2 (Esc cancels)");
  core->CancelBackgroundWork();
  EXPECT_FALSE(core->loudness().running());
  // Anything the workers posted before the cancel is drained, and it must not fill the column.
  core->workQueue().waitForPosted(std::chrono::milliseconds(50));
  core->workQueue().drainPosted();
  EXPECT_EQ(Column(*core, kColumnLoudness), (Strings{"", ""}));
  EXPECT_TRUE(dialogs.texts(DialogKind::Inform).empty());
}

TEST(LoudnessCellTextTest, OneDecimalADashOrSilence) {
  struct Case {
    bool measured;
    double lufs;
    const char* text;
    const char* key;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // -9.96 rounds to "-10.0" with the key "-100" in tenths, and 0.04 gives "0.0" with the key "0".
  // -inf gives "-inf" with the lowest 64-bit integer as its key. An unmeasured result gives "-"
  // and an empty key.
  const Case cases[] = {
      {true, -14.24, "-14.2", "-142"}, {true, -9.96, "-10.0", "-100"}, {true, 0.04, "0.0", "0"},
      {true, -inf, "-inf", "-9223372036854775808"}, {false, 0.0, "-", ""},
  };
  for (const Case& c : cases) {
    Loudness result;
    result.measured = c.measured;
    result.lufs = c.lufs;
    EXPECT_EQ(LoudnessCellText(result), c.text) << c.lufs;
    EXPECT_EQ(LoudnessSortKey(result), c.key) << c.lufs;
  }
}

}  // namespace
