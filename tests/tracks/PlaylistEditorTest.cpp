/*
 * Drives PlaylistEditor commands and grid event handlers through PlaylistFixture and checks what
 * they leave behind. Each test fills the playlist with generated tracks whose lengths in seconds
 * set their sizes. It selects rows by number, counting from 1, then runs an act…Execute command or
 * a handler. It then compares track names, the "#" column, the selection, colours and the totals
 * line lblInfo2. Questions are answered in advance with dialogs.willAnswer and read back from
 * dialogs.shown(), and Snapshot() strings taken before and after a command prove that it changed
 * nothing.
 */
#include "tracks/PlaylistEditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/Mp3Builder.h"
#include "tracks/PlaylistFixture.h"

namespace {

using Names = std::vector<std::string>;

// Expected contents of the "#" column after renumbering: Numbers(3) is {"1.", "2.", "3."}, and for
// n of zero or less the list is empty.
Names Numbers(int n) {
  Names numbers;
  for (int i = 1; i <= n; ++i) numbers.push_back(std::to_string(i) + ".");
  return numbers;
}

// Every test reaches editor, playlist, tables, dialogs, document, dir and ticks through the
// fixture.
class PlaylistEditorTest : public PlaylistFixture {};

// Three tracks of 60 s: 3 × 960000 bytes.
TEST_F(PlaylistEditorTest, TotalsLineShowsTheWholePlaylistOrASelectionOfMp3Files) {
  // At 960000 / 60 = 16000 bytes a second the three tracks hold 2880000 bytes, and 2880000 /
  // 1048576 gives the 2.75 MB of the totals line, so MB here counts 1048576 bytes.
  FillTracks({60, 60, 60});
  const std::string notes = dir.write("notes.txt", "not a track");
  // The text file becomes row 4: it takes a row of the grid but adds nothing to the totals, which
  // still count 3 tracks.
  Fill({notes});
  EXPECT_EQ(editor.lblInfo2(), "Total: 3 tracks | 03:00 | 2.75 MB");

  struct Case {
    std::vector<int> selected;
    std::string line;
  };
  // Two or more selected MP3 rows switch the line to "Selected". One row, no row, or rows 3 and 4
  // (only row 3 being an MP3) fall back to the whole playlist. Two tracks give 1920000 bytes, 1.83
  // MB.
  const std::vector<Case> cases = {
      {{1, 2}, "Selected: 2 tracks | 02:00 | 1.83 MB"},
      {{1, 2, 3}, "Selected: 3 tracks | 03:00 | 2.75 MB"},
      {{2}, "Total: 3 tracks | 03:00 | 2.75 MB"},
      {{3, 4}, "Total: 3 tracks | 03:00 | 2.75 MB"},  // only one of them is an MP3 file
      {{}, "Total: 3 tracks | 03:00 | 2.75 MB"},
  };
  for (const Case& c : cases) {
    Select(c.selected);
    // Selecting rows alone leaves the label as it was; the selection-changed handler is what
    // recomputes it.
    editor.grdPlaylistSelectionChanged();
    EXPECT_EQ(editor.lblInfo2(), c.line) << c.selected.size() << " rows selected";
  }
}

TEST_F(PlaylistEditorTest, CtrlClickRefreshesTotalsWhetherARowJoinsOrLeaves) {
  FillTracks({60, 60, 60});
  Select({1, 2});
  // The Ctrl-click handler refreshes the line both when row 2 joins the selection and when it
  // leaves, dropping to one selected row and so back to the Total line.
  editor.grdPlaylistRowDisjunctSelected();
  EXPECT_EQ(editor.lblInfo2(), "Selected: 2 tracks | 02:00 | 1.83 MB");
  Select({1});
  editor.grdPlaylistRowDisjunctSelected();
  EXPECT_EQ(editor.lblInfo2(), "Total: 3 tracks | 03:00 | 2.75 MB");
}

TEST_F(PlaylistEditorTest, RemovingTheOnlyRowEmptiesThePlaylist) {
  FillTracks({60});
  EXPECT_FALSE(tables.pnlHelpVisible());
  Select({1});
  // Removing every data row leaves one blank row rather than none: isEmpty is true while
  // dataRowCount is still 1. The help panel shows again, and the selection colour equals the
  // background.
  editor.actRemoveSelExecute();
  EXPECT_TRUE(playlist.isEmpty());
  EXPECT_EQ(playlist.dataRowCount(), 1);
  EXPECT_EQ(TrackNames(), Names{""});
  EXPECT_TRUE(tables.pnlHelpVisible());
  EXPECT_EQ(playlist.appearance().selectionColour(), playlist.appearance().background());
  EXPECT_EQ(editor.lblInfo2(), "Total: 0 tracks | 00:00 | 0");
}

TEST_F(PlaylistEditorTest, RemovingSelectedRowsTakesTheirFilesOffTheTotals) {
  FillTracks({60, 120, 30, 90});
  Select({1, 3});
  editor.actRemoveSelExecute();
  // Old rows 2 and 4 become rows 1 and 2 and are renumbered. The totals fall to 120 + 90 = 210 s
  // (03:30) and 210 × 16000 = 3360000 bytes, 3.20 MB.
  EXPECT_EQ(TrackNames(), (Names{"2", "4"}));
  EXPECT_EQ(Column("#"), Numbers(2));
  EXPECT_EQ(editor.lblInfo2(), "Total: 2 tracks | 03:30 | 3.20 MB");
}

TEST_F(PlaylistEditorTest, AnEmptiedPlaylistHasExactlyZeroTotalsAndNothingToSave) {
  // Playing times that are not whole seconds leave a rounding rest when taken off one by one.
  FillTracks({0.1, 0.2, 0.3});
  // The sum must be nonzero before removal, or the exact zero checked afterwards would hold
  // trivially.
  ASSERT_NE(tables.MP3Size(playlist).Duration, 0.0);
  playlist.selection().selectAll();
  editor.actRemoveSelExecute();
  // Exact equality with 0.0: taking 0.1, 0.2 and 0.3 s off one by one can leave a floating-point
  // remainder, so an emptied playlist must show zero totals outright.
  EXPECT_EQ(tables.MP3Size(playlist).Duration, 0.0);
  EXPECT_EQ(tables.MP3Size(playlist).Size, 0);
  EXPECT_EQ(tables.MP3Size(playlist).Count, 0);
  EXPECT_EQ(editor.lblInfo2(), "Total: 0 tracks | 00:00 | 0");
  // With no rows left the document counts as unchanged, so New shows no save question.
  document.actNewExecute();  // asks nothing: there is nothing to save
  EXPECT_TRUE(dialogs.shown().empty());
}

// One row of the move table: the mode, the selected rows, a target row used only by Drop, the
// expected names by old row number, and the rows selected afterwards.
struct MoveCase {
  const char* what;
  MoveMode mode;
  std::vector<int> selected;
  int target;
  Names order;  // by old row numbers
  std::vector<int> selectedAfter;
};

TEST_F(PlaylistEditorTest, MovesKeepTheGapsBetweenSelectedRows) {
  // Dropping downward puts the block's last row on the target ({2, 3} on 6 ends at rows 5, 6), and
  // dropping upward puts its first row there ({4, 5} on 2 starts at 2). Target 7, one past the
  // last row, also ends the block at row 6 with its gap kept: old 1 and 3 land on 4 and 6, and old
  // 6 fills the gap. Target 0 (the header), a row inside the block and 8 change nothing.
  const std::vector<MoveCase> cases = {
      {"up from the top", MoveMode::Up, {1, 3}, 0, {"1", "2", "3", "4", "5", "6"}, {1, 3}},
      {"up", MoveMode::Up, {2, 4}, 0, {"2", "1", "4", "3", "5", "6"}, {1, 3}},
      {"down", MoveMode::Down, {1, 3}, 0, {"2", "1", "4", "3", "5", "6"}, {2, 4}},
      {"down from the bottom", MoveMode::Down, {5, 6}, 0, {"1", "2", "3", "4", "5", "6"}, {5, 6}},
      {"to top", MoveMode::ToTop, {3, 5}, 0, {"3", "1", "5", "2", "4", "6"}, {1, 3}},
      {"to bottom", MoveMode::ToBottom, {2, 4}, 0, {"1", "3", "5", "2", "6", "4"}, {4, 6}},
      {"drop inside the block", MoveMode::Drop, {2, 3}, 3, {"1", "2", "3", "4", "5", "6"}, {2, 3}},
      {"drop below", MoveMode::Drop, {2, 3}, 6, {"1", "4", "5", "6", "2", "3"}, {5, 6}},
      {"drop above", MoveMode::Drop, {4, 5}, 2, {"1", "4", "5", "2", "3", "6"}, {2, 3}},
      {"drop on the header", MoveMode::Drop, {4, 5}, 0, {"1", "2", "3", "4", "5", "6"}, {4, 5}},
      {"drop below the last row", MoveMode::Drop, {1, 3}, 7, {"2", "4", "5", "1", "6", "3"},
       {4, 6}},
      {"drop past the end", MoveMode::Drop, {1}, 8, {"1", "2", "3", "4", "5", "6"}, {1}},
  };
  const std::vector<std::string> paths = FillTracks({1, 2, 3, 4, 5, 6});
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh fill of the same six files in their first order, since the
    // previous case left them moved.
    tables.ClearGrid(playlist);
    Fill(paths);
    Select(c.selected);
    // Up and Down swap each selected row with its neighbour, but if any selected row is at the
    // edge (row 1 up, row 6 down) none moves. ToTop and ToBottom stack the block at the edge,
    // keeping one row between 3 and 5 or between 2 and 4.
    editor.MoveSelected(c.mode, c.target);
    EXPECT_EQ(TrackNames(), c.order);
    // The selection follows the moved tracks, with the same gaps between them.
    EXPECT_EQ(playlist.selection().rows(), c.selectedAfter);
    EXPECT_EQ(Column("#"), Numbers(6));
  }
}

TEST_F(PlaylistEditorTest, MoveCommandsMapToTheirModes) {
  FillTracks({1, 2, 3});
  const std::vector<std::pair<std::function<void()>, Names>> cases = {
      {[&] { editor.actMoveUpExecute(); }, {"2", "1", "3"}},
      {[&] { editor.actMoveDownExecute(); }, {"1", "2", "3"}},
      {[&] { editor.actMoveBottomExecute(); }, {"1", "3", "2"}},
      {[&] { editor.actMoveTopExecute(); }, {"2", "1", "3"}},
  };
  // Only row 2 is selected, and the selection follows track "2", so each command acts where the
  // previous one left it: up to row 1, down to 2, bottom to 3, top to 1.
  Select({2});
  for (const auto& [command, order] : cases) {
    command();
    EXPECT_EQ(TrackNames(), order);
  }
}

TEST_F(PlaylistEditorTest, GroupingGathersTheSelectionBehindItsFirstRow) {
  FillTracks({1, 2, 3, 4, 5, 6, 7});
  Select({2, 5, 7});
  // Rows 5 and 7 are pulled up behind row 2, which stays in place. The rows between shift down in
  // their old order, and the group ends selected as rows 2 to 4.
  editor.actGroupExecute();
  EXPECT_EQ(TrackNames(), (Names{"1", "2", "5", "7", "3", "4", "6"}));
  EXPECT_EQ(playlist.selection().rows(), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(Column("#"), Numbers(7));
}

// The same file however its path is spelt, or the same artist and title within 2 seconds.
TEST_F(PlaylistEditorTest, SelectDuplicatesSelectsEveryRowAfterTheFirstOfItsKind) {
  const std::string a = Track("a", 3);
  // The empty file creates the sub folder, so the path spelt sub/../a.mp3 runs through an existing
  // folder.
  dir.write("sub/other.mp3", "");
  // Each call writes a file with the same title and artist tags and two MPEG frames, then pads or
  // cuts it to seconds × kBytesPerSecond bytes, so its playing time follows from its size.
  const auto tagged = [&](const char* name, double seconds) {
    std::string bytes = Id3v23TextTag({.title = "Song", .artist = "Band"}) + Mp3Frames(MpegFrame{}, 2);
    bytes.resize(static_cast<std::size_t>(seconds * kBytesPerSecond), '\0');
    return dir.write(name, bytes);
  };
  // Rows: 1 a, 2 b, 3 a again, 4 a by another spelling, and 5 to 7 tagged tracks of 3, 4.5 and 9
  // s. Row 6 is 1.5 s from row 5 and so a duplicate; row 7 is 6 s away and is not.
  Fill(std::vector<std::string>{a, Track("b", 3), a, dir.path() + "/sub/../a.mp3",
                                tagged("c.mp3", 3), tagged("d.mp3", 4.5), tagged("e.mp3", 9)});
  Select({1, 2});
  // The selection of rows 1 and 2 is replaced, not extended, and the first of each kind is never
  // selected.
  editor.actSelectDuplicatesExecute();
  EXPECT_EQ(playlist.selection().rows(), (std::vector<int>{3, 4, 6}));
  EXPECT_TRUE(editor.lblInfo2().starts_with("Duplicates: 3 tracks")) << editor.lblInfo2();
}

TEST_F(PlaylistEditorTest, ReverseOrder) {
  FillTracks({1, 2, 3, 4});
  // Reversing shows no dialog, unlike Randomize Order in the next tests.
  editor.actReverseOrderExecute();
  EXPECT_EQ(TrackNames(), (Names{"4", "3", "2", "1"}));
  EXPECT_EQ(Column("#"), Numbers(4));
  EXPECT_TRUE(dialogs.shown().empty());
}

// Seeded with tick 1, the draws MrngRange(1, 5), (2, 5), (3, 5) are 1, 2 and 3.
TEST_F(PlaylistEditorTest, RandomizeOrderIsSeededByTheClock) {
  FillTracks({1, 2, 3, 4});
  // The Yes is queued before the command, which asks first and reorders only on Yes.
  dialogs.willAnswer(DialogAnswer::Yes);
  editor.actRandomizeOrderExecute();
  EXPECT_EQ(dialogs.texts(DialogKind::YesNo), Names{"Are you sure you want to Randomize Order?"});
  EXPECT_EQ(TrackNames(), (Names{"1", "3", "2", "4"}));
  EXPECT_EQ(Column("#"), Numbers(4));
}

TEST_F(PlaylistEditorTest, RandomizeOrderKeepsEveryRowOnce) {
  FillTracks({1, 2, 3, 4, 5, 6, 7, 8, 9});
  // The seeds include both ends of the 32-bit range; whatever the shuffle draws, the sorted names
  // must hold each of the nine exactly once.
  for (std::uint32_t tick : {0u, 7u, 123456789u, 0xFFFFFFFFu}) {
    ticks = tick;
    dialogs.willAnswer(DialogAnswer::Yes);
    editor.RandomizeOrder();
    Names names = TrackNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (Names{"1", "2", "3", "4", "5", "6", "7", "8", "9"})) << tick;
  }
}

TEST_F(PlaylistEditorTest, QuestionsAnsweredNoChangeNothing) {
  FillTracks({60, 120, 30, 90});
  Select({2, 3});
  // Rows 2 and 3 are selected so that Crop has something to act on; each No must then leave the
  // snapshot identical.
  const std::string before = Snapshot();
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[&] { editor.actRemoveAllExecute(); }, "Are you sure you want to Remove All?"},
      {[&] { editor.actCropExecute(); }, "Are you sure you want to Crop Selected?"},
      {[&] { editor.actRandomizeOrderExecute(); }, "Are you sure you want to Randomize Order?"},
  };
  for (const auto& [command, question] : cases) {
    dialogs.willAnswer(DialogAnswer::No);
    command();
    // back() is the latest dialog, so each case checks the text of its own question.
    EXPECT_EQ(dialogs.shown().back().text, question);
    EXPECT_EQ(Snapshot(), before) << question;
  }
}

TEST_F(PlaylistEditorTest, RemoveAllClearsThePlaylist) {
  FillTracks({60, 120});
  dialogs.willAnswer(DialogAnswer::Yes);
  // After Yes the grid ends as after removing its last row by selection: one blank row, the help
  // panel shown and zero totals.
  editor.actRemoveAllExecute();
  EXPECT_TRUE(playlist.isEmpty());
  EXPECT_EQ(playlist.dataRowCount(), 1);
  EXPECT_TRUE(tables.pnlHelpVisible());
  EXPECT_EQ(editor.lblInfo2(), "Total: 0 tracks | 00:00 | 0");
}

TEST_F(PlaylistEditorTest, CropKeepsTheSelectionAndRecountsItsFiles) {
  FillTracks({60, 120, 30, 90});
  Select({2, 3});
  dialogs.willAnswer(DialogAnswer::Yes);
  // Crop keeps rows 2 and 3 (120 and 30 s). With the selection cleared, the Total line shows 150
  // s, 02:30, and 2400000 bytes, 2.29 MB, so Crop recounted from the kept files.
  editor.actCropExecute();
  EXPECT_EQ(TrackNames(), (Names{"2", "3"}));
  EXPECT_EQ(Column("#"), Numbers(2));
  Select({});
  editor.grdPlaylistSelectionChanged();
  EXPECT_EQ(editor.lblInfo2(), "Total: 2 tracks | 02:30 | 2.29 MB");
}

TEST_F(PlaylistEditorTest, CheckMissingFilesReportsAndPaintsMissingRows) {
  const std::vector<std::string> paths = FillTracks({60, 120, 30});
  // Row 1 is given a typed name before the check, which must keep it.
  editor.grdPlaylistCellValidate(1, 1, "Edited");
  std::filesystem::remove(paths[1]);
  const Names idsBefore = Column("ID");
  // The return value counts missing rows. The row stays with its text red and its background
  // unchanged, and it leaves the totals: 60 + 30 = 90 s, 1440000 bytes, 1.37 MB. The check also
  // rewrites row 1's ID.
  EXPECT_EQ(editor.CheckMissingFiles(false), 1);
  EXPECT_EQ(TrackNames(), (Names{"Edited", "2", "3"}));  // the typed name stays
  EXPECT_EQ(playlist.appearance().effectiveTextColour(2), kRed);
  EXPECT_EQ(playlist.appearance().effectiveBackground(2, 1), playlist.appearance().background());
  EXPECT_NE(playlist.appearance().effectiveTextColour(1), kRed);
  EXPECT_NE(Column("ID")[0], idsBefore[0]);
  EXPECT_EQ(editor.lblInfo2(), "Total: 2 tracks | 01:30 | 1.37 MB");
  // The file back again: no longer red.
  Track("2", 120);
  EXPECT_EQ(editor.CheckMissingFiles(false), 0);
  EXPECT_NE(playlist.appearance().effectiveTextColour(2), kRed);
  EXPECT_EQ(editor.lblInfo2(), "Total: 3 tracks | 03:30 | 3.20 MB");
}

// The check that Create Comp and Remove Missing run brings each row up to date with its file
// (tags, size, playing time) and keeps a name the person typed; a name made from the tags is made
// anew from the new ones.
TEST_F(PlaylistEditorTest, TheMissingFilesCheckKeepsTypedTrackNames) {
  // Two frames plus 60 s of zero bytes, so each copy of audio adds 60 s.
  const std::string audio = Mp3Frames(MpegFrame{}, 2) + std::string(60 * kBytesPerSecond, '\0');
  const std::string one = dir.write("one.mp3", Id3v23TextTag({.title = "Pluto", .artist = "B"}) + audio);
  const std::string two = dir.write("two.mp3", Id3v23TextTag({.title = "Moon", .artist = "B"}) + audio);
  // Rows 1 and 3 both name one.mp3. The empty first member leaves rows 1 and 2 to take names built
  // from the tags, while row 3 carries the name from the list.
  Fill({{"", one}, {"", two}, {"From the list", one}});
  // The typed name Opener replaces row 1's tag-built name, so only row 2 keeps a name built from
  // tags.
  editor.grdPlaylistCellValidate(1, kPlaylistTrackNameColumn, "Opener");
  ASSERT_EQ(TrackNames(), (Names{"Opener", "B - Moon", "From the list"}));
  // New titles, and one.mp3 with its audio doubled. Row 2's name must be rebuilt from the new tags
  // and every Title cell refreshed. The totals become 120 + 60 + 120 = 300 s, 05:00, about 4800000
  // bytes or 4.58 MB.
  dir.write("one.mp3", Id3v23TextTag({.title = "Pluto (Live)", .artist = "B"}) + audio + audio);
  dir.write("two.mp3", Id3v23TextTag({.title = "Moon (Live)", .artist = "B"}) + audio);

  // The check and Remove Missing must update the rows alike; the check finds nothing missing,
  // since both files still exist.
  for (const char* command : {"check", "remove missing"}) {
    if (command == std::string("check")) {
      EXPECT_EQ(editor.CheckMissingFiles(false), 0);
    } else {
      editor.actRemoveMissExecute();
    }
    EXPECT_EQ(TrackNames(), (Names{"Opener", "B - Moon (Live)", "From the list"})) << command;
    EXPECT_EQ(Column("Title"), (Names{"Pluto (Live)", "Moon (Live)", "Pluto (Live)"})) << command;
    EXPECT_EQ(editor.lblInfo2(), "Total: 3 tracks | 05:00 | 4.58 MB") << command;
  }
}

// Files of no audio add nothing to the totals, yet the playlist holds them and can be emptied.
TEST_F(PlaylistEditorTest, RemoveAllAndRemoveMissingActOnAPlaylistOfEmptyFiles) {
  const std::string gone = dir.write("gone.mp3", "");
  // Three files with no audio: none adds size, yet each takes a row.
  Fill({dir.write("empty.mp3", ""), gone, dir.write("broken.mp3", "not audio")});
  ASSERT_EQ(tables.MP3Size(playlist).Size, 0);
  ASSERT_EQ(playlist.dataRowCount(), 3);
  std::filesystem::remove(gone);
  // Only gone.mp3 is dropped; the other two stay although they hold no audio.
  editor.actRemoveMissExecute();
  EXPECT_EQ(Column("File Name"), (Names{"empty.mp3", "broken.mp3"}));
  dialogs.willAnswer(DialogAnswer::Yes);
  editor.actRemoveAllExecute();
  EXPECT_TRUE(playlist.isEmpty());
  EXPECT_EQ(editor.lblInfo2(), "Total: 0 tracks | 00:00 | 0");
  EXPECT_TRUE(tables.pnlHelpVisible());
}

TEST_F(PlaylistEditorTest, RemoveMissingFilesRemovesTheirRows) {
  const std::vector<std::string> paths = FillTracks({60, 120, 30});
  // Rows 1 and 3 lose their files and are removed with no question, leaving old row 2 renumbered
  // as 1.
  std::filesystem::remove(paths[0]);
  std::filesystem::remove(paths[2]);
  editor.actRemoveMissExecute();
  EXPECT_EQ(TrackNames(), Names{"2"});
  EXPECT_EQ(Column("#"), Numbers(1));
  EXPECT_EQ(editor.lblInfo2(), "Total: 1 tracks | 02:00 | 1.83 MB");
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(PlaylistEditorTest, RemoveMissingFilesOfTheOnlyRowEmptiesThePlaylist) {
  const std::vector<std::string> paths = FillTracks({60});
  std::filesystem::remove(paths[0]);
  // With the only row's file gone, Remove Missing leaves the same blank row and zero totals as
  // removing that row by selection.
  editor.actRemoveMissExecute();
  EXPECT_TRUE(playlist.isEmpty());
  EXPECT_EQ(playlist.dataRowCount(), 1);
  EXPECT_EQ(TrackNames(), Names{""});
  EXPECT_TRUE(tables.pnlHelpVisible());
  EXPECT_EQ(editor.lblInfo2(), "Total: 0 tracks | 00:00 | 0");
}

// A command named for failure messages, run against the fixture's editor.
struct GuardCase {
  const char* what;
  std::function<void(PlaylistEditor&)> command;
};

// Every command on an empty playlist, and the ones that need more on a one-row playlist with
// one selected row, do nothing and ask nothing (an unexpected question fails the test).
TEST_F(PlaylistEditorTest, CommandsDoNothingWhenTheirGuardFails) {
  const std::vector<GuardCase> cases = {
      {"remove selected", [](PlaylistEditor& e) { e.actRemoveSelExecute(); }},
      {"remove all", [](PlaylistEditor& e) { e.actRemoveAllExecute(); }},
      {"remove missing", [](PlaylistEditor& e) { e.actRemoveMissExecute(); }},
      {"crop", [](PlaylistEditor& e) { e.actCropExecute(); }},
      {"group", [](PlaylistEditor& e) { e.actGroupExecute(); }},
      {"select duplicates", [](PlaylistEditor& e) { e.actSelectDuplicatesExecute(); }},
      {"up", [](PlaylistEditor& e) { e.actMoveUpExecute(); }},
      {"down", [](PlaylistEditor& e) { e.actMoveDownExecute(); }},
      {"top", [](PlaylistEditor& e) { e.actMoveTopExecute(); }},
      {"bottom", [](PlaylistEditor& e) { e.actMoveBottomExecute(); }},
      {"drop", [](PlaylistEditor& e) { e.DropSelectedOn(1); }},
      {"reverse", [](PlaylistEditor& e) { e.actReverseOrderExecute(); }},
      {"randomize", [](PlaylistEditor& e) { e.actRandomizeOrderExecute(); }},
      {"edit track name", [](PlaylistEditor& e) { e.actEditTrackNameExecute(); }},
  };
  // Even with the blank row of an empty playlist selected, no command may act or ask.
  playlist.selection().select(1);  // even a selected blank row of an empty playlist
  std::string before = Snapshot();
  for (const GuardCase& c : cases) {
    c.command(editor);
    EXPECT_EQ(Snapshot(), before) << "empty playlist: " << c.what;
  }
  FillTracks({60});
  Select({1});
  before = Snapshot();
  // Some cases run again on a one-row playlist whose only row is selected, and the snapshot must
  // not change.
  for (std::size_t i : {4u, 10u, 11u}) {  // group, reverse, randomize
    cases[i].command(editor);
    EXPECT_EQ(Snapshot(), before) << "one row: " << cases[i].what;
  }
  // With nothing selected, the cases run again must change nothing.
  Select({});
  before = Snapshot();
  for (std::size_t i : {0u, 3u, 12u}) {  // remove selected, crop, edit track name
    cases[i].command(editor);
    EXPECT_EQ(Snapshot(), before) << "no selection: " << cases[i].what;
  }
  // No dialog was shown in any of the three rounds.
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(PlaylistEditorTest, EditingATrackNameTakesDeleteAwayFromRemoveSelected) {
  FillTracks({60, 120});
  Select({2});
  // The current row decides which row's name is edited.
  playlist.selection().setCurrentRow(2);
  EXPECT_EQ(editor.removeSelectedShortcut(), kRemoveSelectedShortcut);

  // While the name is edited, the Remove Selected shortcut is 0, so Delete no longer removes rows.
  // The grid leaves row selection for cell editing, opens an editor on row 2, column 1, and paints
  // only that cell red.
  editor.actEditTrackNameExecute();
  EXPECT_TRUE(editor.editingTrackName());
  EXPECT_EQ(editor.removeSelectedShortcut(), 0);
  EXPECT_TRUE(playlist.editState().editingAllowed());
  EXPECT_FALSE(playlist.editState().rowSelect());
  EXPECT_FALSE(playlist.editState().selectionShown());
  EXPECT_EQ(playlist.selection().currentColumn(), 1);
  EXPECT_TRUE(playlist.editState().editorOpen());
  EXPECT_EQ(playlist.editState().editorRow(), 2);
  EXPECT_EQ(playlist.editState().editorColumn(), 1);
  EXPECT_EQ(playlist.appearance().effectiveBackground(2, 1), kRed);
  EXPECT_EQ(playlist.appearance().effectiveBackground(2, 2), playlist.appearance().background());

  // The validate handler accepts the name; the cell-changing handler then ends the edit, restoring
  // the shortcut, row selection and the background.
  EXPECT_TRUE(editor.grdPlaylistCellValidate(2, 1, "My own name"));
  editor.grdPlaylistCellChanging();
  EXPECT_FALSE(editor.editingTrackName());
  EXPECT_EQ(editor.removeSelectedShortcut(), kRemoveSelectedShortcut);
  EXPECT_FALSE(playlist.editState().editingAllowed());
  EXPECT_TRUE(playlist.editState().rowSelect());
  EXPECT_TRUE(playlist.editState().selectionShown());
  EXPECT_FALSE(playlist.editState().editorOpen());
  EXPECT_EQ(playlist.appearance().effectiveBackground(2, 1), playlist.appearance().background());
  EXPECT_EQ(TrackNames(), (Names{"1", "My own name"}));

  // Enter or Esc without an open editor changes nothing.
  const std::string before = Snapshot();
  // Called without an open editor, it must leave the snapshot unchanged.
  editor.EndTrackNameEditing();
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
