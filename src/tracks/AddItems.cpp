#include "tracks/AddItems.h"

#include <vector>

#include "tracks/AddItemsWorker.h"
#include "tracks/PlaylistFile.h"

PlaylistAdder::PlaylistAdder(TrackTables& tables, PlaylistEditor& editor, UserDialogs& dialogs)
    : tables_(tables), editor_(editor), dialogs_(dialogs) {}

bool PlaylistAdder::canAddSelected(const TrackGrid& active) const {
  return !adding_ && tables_.isBrowserSide(active) && !active.isEmpty();
}

void PlaylistAdder::actAppendItemExecute(TrackGrid& active) {
  if (canAddSelected(active)) AddSelectedItems(active, AddMode::Append);
}

void PlaylistAdder::actAddItemExecute(TrackGrid& active) {
  if (canAddSelected(active)) AddSelectedItems(active, AddMode::Insert);
}

void PlaylistAdder::grdPlaylistOleDrop(TrackGrid& active, int row) {
  if (!grdPlaylistOleDragOver(row) || adding_) return;
  if (tables_.isPlaylist(active)) {
    editor_.DropSelectedOn(row);
  } else if (canAddSelected(active)) {
    AddSelectedItems(active, AddMode::Append);
  }
}

void PlaylistAdder::AddSelectedItems(TrackGrid& source, AddMode mode) {
  if (adding_) return;
  const std::vector<int> rows = source.selection().rows();  // ascending
  if (rows.empty()) return;
  // However many files the items give, the add is one step.
  PlaylistHistory::Command step(editor_.history(), "Add");
  // The empty playlist's blank row, which the first item fills, becomes a row of its own, so
  // that the blank row itself comes back when the add is undone.
  TrackGrid& playlist = tables_.grid(GridId::Playlist);
  if (playlist.isEmpty()) playlist.blankRow(1);
  const Reservation reserved = ReserveRows(mode, static_cast<int>(rows.size()));
  if (reserved.count > 0) playlist.insertRows(reserved.row, reserved.count);
  adding_ = true;
  AddRows(source, rows, reserved.row);
  adding_ = false;
  editor_.UpdatePlaylistTotals(true);
}

PlaylistAdder::Reservation PlaylistAdder::ReserveRows(AddMode mode, int items) {
  const TrackGrid& playlist = tables_.grid(GridId::Playlist);
  // The empty playlist's blank row is the first reserved row.
  if (playlist.isEmpty()) return {1, items - 1};
  if (mode == AddMode::Append || playlist.selection().count() == 0)
    return {playlist.rowCount(), items};
  return {playlist.selection().rows().back() + 1, items};
}

void PlaylistAdder::AddRows(TrackGrid& source, const std::vector<int>& rows, int firstRow) {
  AddItemsWorker worker(tables_, dialogs_);
  worker.Tag = firstRow;
  worker.ReservedRows = static_cast<int>(rows.size());
  worker.Show();
  for (int row : rows) {
    if (worker.Stopped()) break;
    worker.AddItem(tables_.RowItem(source, row));
    source.appearance().setRowTextColour(row, kAddedTextColour);
    dialogs_.processEvents();
  }
  worker.GiveBackUnusedRows();
  if (!worker.MissingFiles().empty() || worker.WebAddressCount() > 0)
    dialogs_.inform(SkippedEntriesMessage(worker.MissingFiles(), worker.WebAddressCount()));
}
