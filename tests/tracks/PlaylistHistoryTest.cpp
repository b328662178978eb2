/*
 * Checks undo and redo of playlist commands. Each entry of kCommands runs on the same prepared
 * playlist, and the text of State() is compared before the command, after it, after undo and after
 * redo, along with the captions and step counts. The single tests cover commands that change
 * nothing, one step per move press, the kMaxSteps limit, redo dropped by a new command, saving
 * outside the history, totals restored after Remove All, and undo refused while a step is open.
 * Every test calls SetUpPlaylist first.
 */
#include "tracks/PlaylistHistory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tracks/AddItems.h"
#include "tracks/PlaylistFixture.h"

namespace {

// The playlist "Mix" of tracks 1 … 4, rows 2 and 3 selected, row 3 current; the browser lists
// tracks "b1" and "b2", both selected.
class PlaylistHistoryTest : public PlaylistFixture {
 public:
  // For the commands of the table.
  using PlaylistFixture::dialogs;
  using PlaylistFixture::dir;
  using PlaylistFixture::document;
  using PlaylistFixture::editor;
  using PlaylistFixture::Select;

  // The selection is set before grdPlaylistSelectionChanged is called, so whatever that handler
  // derives sees rows 2 and 3 with row 3 current.
  void SetUpPlaylist() {
    paths = FillTracks({10, 20, 30, 40});
    // The scripted text is queued before EditPlaylistName asks for it.
    dialogs.willEnterText("Mix");
    document.EditPlaylistName();
    Select({2, 3});
    playlist.selection().setCurrentRow(3);
    editor.grdPlaylistSelectionChanged();
    // The browser is filled the way Fill fills the playlist, with two 5-second tracks of 80000
    // bytes each, but no totals are updated for it.
    tables.ClearGrid(browser);
    for (const char* name : {"b1", "b2"}) {
      const int row = browser.isEmpty() ? 1 : browser.addRow();
      ASSERT_TRUE(tables.FillRowFromItem(browser, row, FileItem(Track(name, 5))));
    }
    browser.selection().selectAll();
    // The history is cleared last, so nothing done during setup is a step and each test starts
    // with nothing to undo.
    history().clear();
  }

  PlaylistHistory& history() { return editor.history(); }

  // What undo brings back: rows' paths and track names in order, the numbers, the name, the
  // selection, the current row and the totals line.
  std::string State() {
    // Snapshot's colours and edit flags are left out; only what undo is meant to restore goes in.
    std::ostringstream out;
    out << "name '" << document.playlistName().text() << "' typed "
        << document.playlistName().typed() << ", " << document.pnlPlaylistCaption() << "\n"
        << "empty " << playlist.isEmpty() << ", current " << playlist.selection().currentRow()
        << ", " << editor.lblInfo2() << "\n";
    const std::vector<std::string> numbers = Column("#");
    const std::vector<std::string> rowPaths = Column("Path");
    const std::vector<std::string> names = TrackNames();
    // Column starts at row 1, so index i maps to grid row i + 1 for the selection mark.
    for (std::size_t i = 0; i < names.size(); ++i)
      out << numbers[i] << (playlist.selection().isSelected(static_cast<int>(i) + 1) ? " * " : "   ")
          << rowPaths[i] << " | " << names[i] << "\n";
    return out.str();
  }

  TrackGrid& browser = tables.grid(GridId::Browser);
  PlaylistAdder adder{tables, editor, dialogs};
  std::vector<std::string> paths;
};

// prepare runs after SetUpPlaylist but before the "before" state is taken; run must make exactly
// one undoable step.
struct Command {
  const char* name;
  const char* undoCaption;
  std::function<void(PlaylistHistoryTest&)> prepare;  // after the common playlist
  std::function<void(PlaylistHistoryTest&)> run;
};

void Nothing(PlaylistHistoryTest&) {}

// The whole file is read as bytes; a file that cannot be opened gives an empty string.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class EveryCommand : public PlaylistHistoryTest, public ::testing::WithParamInterface<Command> {};

// clang-format off
const Command kCommands[] = {
    {"Add", "Undo Add", Nothing,
     [](auto& t) { t.adder.actAddItemExecute(t.browser); }},
    {"AddToTheEmptyPlaylist", "Undo Add",
     [](auto& t) { t.dialogs.willAnswer(DialogAnswer::Yes); t.editor.actRemoveAllExecute(); t.history().clear(); },
     [](auto& t) { t.adder.actAppendItemExecute(t.browser); }},
    {"RemoveSelected", "Undo Remove Selected", Nothing,
     [](auto& t) { t.editor.actRemoveSelExecute(); }},
    {"RemoveAll", "Undo Remove All", Nothing,
     [](auto& t) { t.dialogs.willAnswer(DialogAnswer::Yes); t.editor.actRemoveAllExecute(); }},
    {"RemoveMissing", "Undo Remove Missing Files",
     [](auto& t) { std::filesystem::remove(t.paths[1]); },
     [](auto& t) { t.editor.actRemoveMissExecute(); }},
    {"Crop", "Undo Crop", Nothing,
     [](auto& t) { t.dialogs.willAnswer(DialogAnswer::Yes); t.editor.actCropExecute(); }},
    {"Group", "Undo Group", [](auto& t) { t.Select({1, 4}); },
     [](auto& t) { t.editor.actGroupExecute(); }},
    {"MoveUp", "Undo Move Up", Nothing, [](auto& t) { t.editor.actMoveUpExecute(); }},
    {"MoveDown", "Undo Move Down", Nothing, [](auto& t) { t.editor.actMoveDownExecute(); }},
    {"MoveToTop", "Undo Move to Top", Nothing, [](auto& t) { t.editor.actMoveTopExecute(); }},
    {"MoveToBottom", "Undo Move to Bottom", Nothing,
     [](auto& t) { t.editor.actMoveBottomExecute(); }},
    {"Reverse", "Undo Reverse", Nothing, [](auto& t) { t.editor.actReverseOrderExecute(); }},
    {"Randomize", "Undo Randomize", Nothing,
     [](auto& t) { t.dialogs.willAnswer(DialogAnswer::Yes); t.editor.actRandomizeOrderExecute(); }},
    {"DragInside", "Undo Move", Nothing, [](auto& t) { t.editor.DropSelectedOn(5); }},
    {"DropFromTheBrowser", "Undo Add", Nothing,
     [](auto& t) { t.adder.grdPlaylistOleDrop(t.browser, 2); }},
    {"EditTrackName", "Undo Edit Track Name", Nothing,
     [](auto& t) {
       // All three calls together (open the editor, validate row 3's track name, end editing) must
       // form one step, since the test expects undoCount 1.
       t.editor.actEditTrackNameExecute();
       t.editor.grdPlaylistCellValidate(3, kPlaylistTrackNameColumn, "Renamed");
       t.editor.EndTrackNameEditing();
     }},
    {"EditPlaylistName", "Undo Edit Playlist Name", Nothing,
     [](auto& t) { t.dialogs.willEnterText("Other"); t.document.actEditExecute(); }},
    {"New", "Undo New", Nothing,
     [](auto& t) { t.dialogs.willAnswer(DialogAnswer::No); t.document.actNewExecute(); }},
    {"Open", "Undo Open", Nothing,
     [](auto& t) {
       // other.m3u lists track 4, then track 1, so opening it changes both the rows and the name.
       const std::string other = t.dir.write("other.m3u", t.paths[3] + "\n" + t.paths[0] + "\n");
       // The No answer must be used up during the open, because the test ends by checking that no
       // answer is left unused.
       t.dialogs.willChooseFile(other).willAnswer(DialogAnswer::No);
       t.document.actOpenExecute();
     }},
};
// clang-format on

TEST_P(EveryCommand, UndoGivesTheStateBeforeAndRedoTheStateAfter) {
  SetUpPlaylist();
  GetParam().prepare(*this);
  const std::string before = State();
  GetParam().run(*this);
  const std::string after = State();
  // Without a visible change, the undo and redo comparisons below would prove nothing.
  ASSERT_NE(after, before) << "the command changed nothing";
  EXPECT_EQ(history().undoCaption(), GetParam().undoCaption);
  EXPECT_EQ(history().undoCount(), 1u);

  ASSERT_TRUE(history().canUndo());
  editor.actUndoExecute();
  EXPECT_EQ(State(), before);
  // Skipping the first four characters turns "Undo Add" into " Add", which gives "Redo Add".
  EXPECT_EQ(history().redoCaption(), std::string("Redo") + (GetParam().undoCaption + 4));
  editor.actRedoExecute();
  EXPECT_EQ(State(), after);
  // Undoing again after the redo shows that redo put the step back on the undo side.
  editor.actUndoExecute();
  EXPECT_EQ(State(), before);
  EXPECT_FALSE(history().canUndo());
  // Each queued dialog answer was taken, so the command asked exactly the questions the table
  // expects.
  EXPECT_EQ(dialogs.unusedAnswers(), 0u);
}

// Each instance is named after Command::name, for example EveryCommand/Crop.
INSTANTIATE_TEST_SUITE_P(PlaylistHistoryTest, EveryCommand, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaylistHistoryTest, NothingToUndoAndCommandsThatChangeNothingLeaveTheHistoryEmpty) {
  SetUpPlaylist();
  EXPECT_EQ(history().undoCaption(), "Undo");
  EXPECT_EQ(history().redoCaption(), "Redo");
  EXPECT_FALSE(history().canUndo());
  EXPECT_FALSE(history().canRedo());
  Select({1});
  // Row 1 is already at the top, so this move changes nothing and must add no step.
  editor.actMoveUpExecute();  // already at the top
  dialogs.willAnswer(DialogAnswer::No);
  editor.actRemoveAllExecute();  // refused
  // With an empty history, undo does nothing and the four rows stay in order.
  editor.actUndoExecute();
  EXPECT_EQ(history().undoCount(), 0u);
  EXPECT_EQ(TrackNames(), (std::vector<std::string>{"1", "2", "3", "4"}));
}

// Row 4 moves up twice: 1 2 3 4, then 1 2 4 3, then 1 4 2 3. One undo takes back only the second
// press.
TEST_F(PlaylistHistoryTest, EachMovePressIsAStepOfItsOwn) {
  SetUpPlaylist();
  Select({4});
  editor.actMoveUpExecute();
  editor.actMoveUpExecute();
  EXPECT_EQ(TrackNames(), (std::vector<std::string>{"1", "4", "2", "3"}));
  EXPECT_EQ(history().undoCount(), 2u);
  editor.actUndoExecute();
  EXPECT_EQ(TrackNames(), (std::vector<std::string>{"1", "2", "4", "3"}));
}

// Rename i sets "Name i". Only steps 51 to 150 are kept, so undoing all 100 gives the state before
// step 51, which is "Name 50".
TEST_F(PlaylistHistoryTest, AChainOf150StepsKeepsTheLast100) {
  SetUpPlaylist();
  for (int i = 1; i <= 150; ++i) {
    dialogs.willEnterText("Name " + std::to_string(i));
    document.actEditExecute();
  }
  EXPECT_EQ(history().undoCount(), PlaylistHistory::kMaxSteps);
  for (int i = 0; i < 100; ++i) editor.actUndoExecute();
  EXPECT_EQ(document.playlistName().text(), "Name 50");
  EXPECT_FALSE(history().canUndo());
  EXPECT_EQ(history().redoCount(), 100u);
}

// Two undos leave Move Up and Reverse to redo; the new Remove Selected then discards both.
TEST_F(PlaylistHistoryTest, ANewCommandAfterAnUndoDropsTheStepsToRedo) {
  SetUpPlaylist();
  editor.actReverseOrderExecute();
  editor.actMoveUpExecute();
  editor.actUndoExecute();
  editor.actUndoExecute();
  EXPECT_EQ(history().redoCount(), 2u);
  editor.actRemoveSelExecute();
  EXPECT_EQ(history().redoCount(), 0u);
  EXPECT_EQ(history().redoCaption(), "Redo");
  EXPECT_EQ(history().undoCaption(), "Undo Remove Selected");
}

// The only step is Remove Selected. Undoing it restores the rows, but the saved file and the name
// that saving set stay as they were.
TEST_F(PlaylistHistoryTest, SavingIsNoStepAndAnUndoAfterItLeavesTheFileAndTheNameAlone) {
  SetUpPlaylist();
  editor.actRemoveSelExecute();
  const std::string saved = dir.file("saved.m3u");
  ASSERT_TRUE(document.SavePlaylist(saved));
  const std::string text = FileText(saved);
  EXPECT_EQ(history().undoCount(), 1u);
  editor.actUndoExecute();
  EXPECT_EQ(TrackNames(), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(FileText(saved), text);
  EXPECT_EQ(document.playlistName(), PlaylistName::OfFile(saved));
}

TEST_F(PlaylistHistoryTest, UndoingRemoveAllBringsBackTheTotalsAndHidesTheHelp) {
  SetUpPlaylist();
  // The info line is captured with nothing selected, so the restored line can be compared with it.
  Select({});
  editor.grdPlaylistSelectionChanged();
  const std::string totals = editor.lblInfo2();
  dialogs.willAnswer(DialogAnswer::Yes);
  editor.actRemoveAllExecute();
  EXPECT_TRUE(tables.pnlHelpVisible());
  editor.actUndoExecute();
  EXPECT_EQ(editor.lblInfo2(), totals);
  EXPECT_EQ(tables.MP3Size(playlist).Count, 4);
  EXPECT_FALSE(tables.pnlHelpVisible());
  EXPECT_EQ(playlist.appearance().selectionColour(), kSelectionColour);
}

// Reverse leaves a step to undo, yet canUndo and undo both refuse while the step opened by begin
// is still open.
TEST_F(PlaylistHistoryTest, NothingIsUndoneWhileACommandRuns) {
  SetUpPlaylist();
  editor.actReverseOrderExecute();
  history().begin("Add");
  EXPECT_FALSE(history().canUndo());
  EXPECT_FALSE(history().undo());
  history().end();
  EXPECT_TRUE(history().canUndo());
}

}  // namespace
