/*
 * Carries out the playlist grid's editing commands and keeps the running totals and the totals
 * line lblInfo2_ in step. The commands are remove, crop, select duplicates, group, move, reverse,
 * randomize and track-name editing. The act methods that open a history command check their guard
 * first, so a command that is refused there leaves no step. After rows change,
 * UpdatePlaylistTotals renumbers and rebuilds the totals line, from the selection when more than
 * one counted row is selected and from the running totals otherwise. Undo and redo first end any
 * track-name edit, then recount the totals from the rows.
 */
#include "tracks/PlaylistEditor.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "tracks/DuplicateRows.h"
#include "tracks/RowRefresh.h"
#include "tracks/TrackColumns.h"
#include "tracks/TrackTexts.h"

namespace {

constexpr char kRemoveAllQuestion[] = "Are you sure you want to Remove All?";
constexpr char kCropQuestion[] = "Are you sure you want to Crop Selected?";
constexpr char kRandomizeQuestion[] = "Are you sure you want to Randomize Order?";

const char* MoveCaption(MoveMode mode) {
  switch (mode) {
    case MoveMode::Up: return "Move Up";
    case MoveMode::Down: return "Move Down";
    case MoveMode::ToTop: return "Move to Top";
    case MoveMode::ToBottom: return "Move to Bottom";
    case MoveMode::Drop: return "Move";
  }
  return "Move";
}

}  // namespace

// An empty tick source falls back to platform::TickCount, which seeds the generator in
// RandomizeOrder. lblInfo2_ starts as the empty playlist's totals line.
PlaylistEditor::PlaylistEditor(TrackTables& tables, UserDialogs& dialogs, Mrng& random,
                               TickSource ticks)
    : tables_(tables),
      dialogs_(dialogs),
      random_(random),
      ticks_(ticks ? std::move(ticks) : TickSource(platform::TickCount)),
      history_(tables),
      lblInfo2_("Total: 0 tracks | 0:00 | 0") {}

// --- guards ----------------------------------------------------------------------------------

bool PlaylistEditor::holdsItemsWithSelection() {
  return holdsItems() && playlist().selection().count() > 0;
}

bool PlaylistEditor::holdsItems() { return !playlist().isEmpty(); }

bool PlaylistEditor::moreThanOneSelected() { return playlist().selection().count() > 1; }

bool PlaylistEditor::atLeastTwoRows() { return playlist().dataRowCount() >= 2; }

// --- commands --------------------------------------------------------------------------------

void PlaylistEditor::actRemoveSelExecute() {
  if (!holdsItemsWithSelection()) return;
  PlaylistHistory::Command step(history_, "Remove Selected");
  RemoveSelected();
}

void PlaylistEditor::actRemoveAllExecute() {
  if (!holdsItems()) return;
  PlaylistHistory::Command step(history_, "Remove All");
  RemoveAll();
}

void PlaylistEditor::actRemoveMissExecute() {
  if (!holdsItems()) return;
  PlaylistHistory::Command step(history_, "Remove Missing Files");
  CheckMissingFiles(true);
}

void PlaylistEditor::actCropExecute() {
  if (!holdsItemsWithSelection()) return;
  PlaylistHistory::Command step(history_, "Crop");
  CropSelected();
}

void PlaylistEditor::actSelectDuplicatesExecute() {
  TrackGrid& grid = playlist();
  if (grid.isEmpty()) return;
  const int artist = tables_.ColumnByName(grid, kColumnArtist);
  const int title = tables_.ColumnByName(grid, kColumnTitle);
  std::vector<TrackIdentity> tracks;
  // Rows 1 to dataRowCount() become indices 0 to n-1, so duplicate index i is row i+1. A missing
  // artist or title column compares as empty text.
  for (int row = 1; row <= grid.dataRowCount(); ++row) {
    tracks.push_back({tables_.RowPath(grid, row), artist >= 0 ? grid.cell(row, artist) : "",
                      title >= 0 ? grid.cell(row, title) : "", grid.rowTotals(row).duration});
  }
  const std::vector<std::size_t> duplicates = DuplicateIndices(tracks);
  // The old selection is dropped, so only the duplicates end up selected, and the first of them
  // becomes current.
  grid.selection().clear();
  std::vector<int> rows;
  for (std::size_t index : duplicates) rows.push_back(static_cast<int>(index) + 1);
  for (int row : rows) grid.selection().select(row);
  if (!rows.empty()) grid.selection().setCurrentRow(rows.front());
  // The line's track count is every duplicate row, while duration and size add up only the counted
  // rows.
  const recMP3Size selected = CountedTotals(rows);
  lblInfo2_ = TotalsLine("Duplicates", "tracks", static_cast<std::int32_t>(rows.size()),
                         selected.Duration, selected.Size);
}

void PlaylistEditor::actGroupExecute() {
  if (!moreThanOneSelected()) return;
  PlaylistHistory::Command step(history_, "Group");
  GroupSelected();
}

void PlaylistEditor::actReverseOrderExecute() {
  if (!atLeastTwoRows()) return;
  PlaylistHistory::Command step(history_, "Reverse");
  ReverseOrder();
}

void PlaylistEditor::actRandomizeOrderExecute() {
  if (!atLeastTwoRows()) return;
  PlaylistHistory::Command step(history_, "Randomize");
  RandomizeOrder();
}

void PlaylistEditor::actEditTrackNameExecute() {
  if (holdsItemsWithSelection()) SetTrackNameEditing(true);
}

void PlaylistEditor::actUndoExecute() {
  // Closes an open track-name edit first, so its own history step is ended before undo or redo
  // moves through the history.
  EndTrackNameEditing();
  if (history_.undo()) RefreshAfterHistory();
}

void PlaylistEditor::actRedoExecute() {
  EndTrackNameEditing();
  if (history_.redo()) RefreshAfterHistory();
}

void PlaylistEditor::RefreshAfterHistory() {
  // Totals are rebuilt from the rows rather than adjusted, because a history step can restore any
  // set of rows.
  RecountTotals();
  UpdatePlaylistTotals(true);
}

// --- grid events -----------------------------------------------------------------------------

// Whether the row joined or left the selection, the totals line follows it: refreshing only
// when a row left would leave the line describing a selection that no longer holds.
void PlaylistEditor::grdPlaylistRowDisjunctSelected() { UpdatePlaylistTotals(false); }

void PlaylistEditor::grdPlaylistCellChanging() { EndTrackNameEditing(); }

bool PlaylistEditor::grdPlaylistCellValidate(int row, int col, const std::string& text) {
  // Every edit is accepted and stored in the grid at once.
  playlist().setCell(row, col, text);
  return true;
}

void PlaylistEditor::EndTrackNameEditing() {
  if (editing_) SetTrackNameEditing(false);
}

// --- totals ----------------------------------------------------------------------------------

recMP3Size PlaylistEditor::CountedTotals(const std::vector<int>& rows) {
  recMP3Size sum;
  for (int row : rows) {
    const RowTotals counted = playlist().rowTotals(row);
    // A row that is not counted adds nothing to size, time or count.
    if (!counted.counted) continue;
    sum.Size += counted.size;
    sum.Duration += counted.duration;
    ++sum.Count;
  }
  return sum;
}

void PlaylistEditor::UpdatePlaylistTotals(bool renumber) {
  TrackGrid& grid = playlist();
  if (renumber && !grid.isEmpty()) Renumber();
  // The Selected line needs more than one counted selected row. Two selected rows of which only
  // one is counted give the Total line.
  if (grid.selection().count() > 1) {
    const recMP3Size selected = CountedTotals(grid.selection().rows());
    if (selected.Count > 1) {
      lblInfo2_ = TotalsLine("Selected", "tracks", selected.Count, selected.Duration, selected.Size);
      return;
    }
  }
  const recMP3Size& running = totals();
  lblInfo2_ = TotalsLine("Total", "tracks", running.Count, running.Duration, running.Size);
  // An empty playlist shows the help panel and sets the selection colour to the background, so no
  // selection is visible.
  if (grid.isEmpty() && !tables_.pnlHelpVisible()) {
    tables_.setHelpVisible(true);
    grid.appearance().setSelectionColour(grid.appearance().background());
  }
}

void PlaylistEditor::RecountTotals() {
  // Covers rows 1 to dataRowCount(); the running totals are overwritten, not added to.
  std::vector<int> rows(static_cast<std::size_t>(playlist().dataRowCount()));
  std::iota(rows.begin(), rows.end(), 1);
  const recMP3Size counted = CountedTotals(rows);
  recMP3Size& running = totals();
  running.Size = counted.Size;
  running.Duration = counted.Duration;
  running.Count = counted.Count;
}

// --- removing --------------------------------------------------------------------------------

void PlaylistEditor::RemoveSelected() {
  TrackGrid& grid = playlist();
  const std::vector<int> rows = grid.selection().rows();
  recMP3Size& running = totals();
  // What the rows added is taken off, not what their files hold now: a file changed meanwhile
  // must not leave the totals off.
  const recMP3Size removed = CountedTotals(rows);
  // The subtraction happens before removeRows, because CountedTotals reads the rows while they are
  // still in the grid.
  running.Size -= removed.Size;
  running.Duration -= removed.Duration;
  running.Count -= removed.Count;
  grid.removeRows(rows);
  tables_.MarkEmptyIfNoRows(grid);
  // Playing times taken off one by one leave a rounding rest; an empty playlist has none, and
  // a rest would make it look changed to the question about saving it.
  if (grid.isEmpty()) running.Duration = 0.0;
  UpdatePlaylistTotals(true);
}

void PlaylistEditor::RemoveAll() {
  // A No leaves the rows, the totals and the totals line as they were.
  if (!dialogs_.askYesNo(kRemoveAllQuestion)) return;
  tables_.ClearGrid(playlist());
  UpdatePlaylistTotals(false);
}

void PlaylistEditor::CropSelected() {
  if (!dialogs_.askYesNo(kCropQuestion)) return;
  TrackGrid& grid = playlist();
  std::vector<int> unselected;
  // Header row 0 is skipped, and all numbers are collected before anything is removed, so they
  // refer to the grid as it was.
  for (int row = 1; row < grid.rowCount(); ++row)
    if (!grid.selection().isSelected(row)) unselected.push_back(row);
  grid.removeRows(std::move(unselected));
  tables_.MarkEmptyIfNoRows(grid);
  // Recounted from the rows that remain instead of subtracting the removed ones.
  RecountTotals();
  UpdatePlaylistTotals(true);
}

int PlaylistEditor::CheckMissingFiles(bool remove) {
  TrackGrid& grid = playlist();
  recMP3Size& running = totals();
  running.Size = 0;
  running.Duration = 0.0;
  running.Count = 0;
  int missing = 0;
  // Walks from the last row up, so removing a row never shifts the rows still to be checked.
  for (int row = grid.dataRowCount(); row >= 1; --row) {
    const std::string path = tables_.RowPath(grid, row);
    if (!path.empty() && tables_.fileSystem().fileExists(path)) {
      // A row found again loses the red of an earlier check.
      grid.appearance().setRowTextColour(row, kNoColour);
      // A failed refill is shown, but the scan goes on.
      if (!RefillRow(tables_, grid, row)) dialogs_.error(tables_.FillError());
      continue;
    }
    ++missing;
    grid.appearance().setRowTextColour(row, kRed);
    if (!remove) continue;
    // The last remaining row is blanked and the grid is marked empty instead of being removed, so
    // the grid keeps one data row.
    if (grid.dataRowCount() > 1) {
      grid.removeRow(row);
    } else {
      grid.blankRow(row);
      grid.setEmpty(true);
    }
  }
  UpdatePlaylistTotals(true);
  return missing;
}

// --- reordering ------------------------------------------------------------------------------

void PlaylistEditor::GroupSelected() {
  TrackGrid& grid = playlist();
  const std::vector<int> rows = grid.selection().rows();
  if (rows.empty()) return;
  const int first = rows.front();
  // Each later selected row is pulled up to just after the ones before it. Moving a row upward
  // shifts only rows above its old place, so rows[j+1] keeps its number. Example: 2, 5, 7 becomes
  // 2, 3, 4.
  for (std::size_t j = 1; j < rows.size(); ++j) grid.moveRow(rows[j], first + static_cast<int>(j));
  grid.selection().clear();
  // The group is now contiguous, so the selection is set again as one range.
  grid.selection().selectRange(first, first + static_cast<int>(rows.size()) - 1);
  Renumber();
}

// Gives how far the selected block travels, or 0 when it cannot move. Drop example with 10 rows
// and block 3–5: target 8 gives 3, so the block ends at 8. Target 1 gives -2, target 4 lies inside
// the block and gives 0, and target 11 gives 5, which moves the block to the end.
int PlaylistEditor::ShiftOf(MoveMode mode, int target, int first, int last) {
  const int rows = playlist().dataRowCount();
  switch (mode) {
    case MoveMode::Up:
      return first == 1 ? 0 : -1;
    case MoveMode::Down:
      return last == rows ? 0 : 1;
    case MoveMode::ToTop:
      return 1 - first;
    case MoveMode::ToBottom:
      return rows - last;
    case MoveMode::Drop:
      if (target == rows + 1) return rows - last;  // below the last row: to the end
      if (target < 1 || target > rows || (target >= first && target <= last)) return 0;
      return target < first ? target - first : target - last;
  }
  return 0;
}

void PlaylistEditor::MoveSelected(MoveMode mode, int target) {
  // Opened before the emptiness checks, so even a move that does nothing runs inside a history
  // command.
  PlaylistHistory::Command step(history_, MoveCaption(mode));
  TrackGrid& grid = playlist();
  if (grid.isEmpty()) return;
  std::vector<int> rows = grid.selection().rows();
  if (rows.empty()) return;
  const int shift = ShiftOf(mode, target, rows.front(), rows.back());
  if (shift == 0) return;
  // Rows move towards the side they travel to first, so none passes another.
  if (shift > 0) std::reverse(rows.begin(), rows.end());
  for (int row : rows) {
    grid.moveRow(row, row + shift);
    grid.selection().deselect(row);
    grid.selection().select(row + shift);
  }
  Renumber();
}

// The moves of Reverse and Randomize are played on row numbers first and applied to the
// grid in one step, so a long playlist is reordered without a move (and a repaint) per row.
void PlaylistEditor::ReverseOrder() {
  TrackGrid& grid = playlist();
  std::vector<int> order(static_cast<std::size_t>(grid.dataRowCount()));
  // For 4 data rows the order is {4, 3, 2, 1}.
  std::iota(order.rbegin(), order.rend(), 1);  // the last row first
  grid.permuteRows(order);
  Renumber();
}

void PlaylistEditor::RandomizeOrder() {
  if (!dialogs_.askYesNo(kRandomizeQuestion)) return;
  TrackGrid& grid = playlist();
  const int rows = grid.dataRowCount();
  std::vector<int> order(static_cast<std::size_t>(rows));
  std::iota(order.begin(), order.end(), 1);
  // Reseeded from the tick source at every call.
  random_.MrngSeed(ticks_());
  // Each pass takes the row at the front of order and reinserts it at 1-based position target,
  // over rows-1 passes. Example: {1, 2, 3} with target 3 becomes {2, 3, 1}.
  for (int i = 1; i < rows; ++i) {
    // Row 1 moves to a position from i to the last.
    const int target = random_.MrngRange(i, rows + 1);
    const int first = order.front();
    order.erase(order.begin());
    order.insert(order.begin() + (target - 1), first);
  }
  grid.permuteRows(order);
  Renumber();
}

// --- editing a track name --------------------------------------------------------------------

void PlaylistEditor::SetTrackNameEditing(bool on) {
  // The text typed between the start and the end of the editing is one step.
  if (on && !editing_) history_.begin("Edit Track Name");
  // Computed before editing_ changes, so history_.end() runs only when an edit really closes;
  // switching off twice ends no step.
  const bool ending = !on && editing_;
  TrackGrid& grid = playlist();
  grid.editState().setEditingAllowed(on);
  grid.editState().setRowSelect(!on);
  if (on) {
    editedRow_ = grid.selection().currentRow();
    // The current cell moves to the track-name column of the current row, and that cell is marked
    // red while it is edited.
    grid.selection().setCurrent(editedRow_, kPlaylistTrackNameColumn);
    grid.appearance().setCellBackground(editedRow_, kPlaylistTrackNameColumn, kRed);
    editing_ = true;
    grid.editState().openEditor(editedRow_, kPlaylistTrackNameColumn);
  } else {
    // Back to the grid's own background.
    grid.appearance().setCellBackground(editedRow_, kPlaylistTrackNameColumn, kNoColour);
    editing_ = false;
    grid.editState().closeEditor();
    // -1 means no row is under edit.
    editedRow_ = -1;
  }
  grid.editState().setSelectionShown(!on);
  if (ending) history_.end();
}
