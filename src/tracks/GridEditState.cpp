/*
 * Holds the edit flags and the editor's cell; each setter tells observers only when a value
 * actually changes.
 */
#include "tracks/GridEditState.h"

#include "tracks/TrackGrid.h"

void GridEditState::notifyChanged() const {
  tell([](GridEditObserver& o) { o.editStateChanged(); });
}

void GridEditState::setFlag(bool& flag, bool value) {
  if (flag == value) return;
  flag = value;
  notifyChanged();
}

void GridEditState::setEditingAllowed(bool allowed) { setFlag(editingAllowed_, allowed); }
void GridEditState::setRowSelect(bool on) { setFlag(rowSelect_, on); }
void GridEditState::setSelectionShown(bool shown) { setFlag(selectionShown_, shown); }

void GridEditState::openEditor(int row, int col) {
  // Row 0 is the header, so only rows 1 and up can be edited; an out-of-range cell leaves the
  // editor as it was.
  if (row < 1 || row >= grid_.rowCount() || col < 0 || col >= grid_.columnCount()) return;
  if (row == editorRow_ && col == editorColumn_) return;
  editorRow_ = row;
  editorColumn_ = col;
  notifyChanged();
}

void GridEditState::closeEditor() {
  // When the editor is already closed, there is nothing to tell.
  if (editorRow_ < 0) return;
  editorRow_ = -1;
  editorColumn_ = -1;
  notifyChanged();
}
