#pragma once

#include "tracks/ObserverList.h"

class TrackGrid;

// Told when a grid's edit state changes.
class GridEditObserver {
 public:
  virtual ~GridEditObserver() = default;
  // Editing allowed, row selection mode, selection highlight or the cell editor changed.
  virtual void editStateChanged() = 0;
};

// How a grid is being edited in place: whether editing is allowed, whether presses select whole
// rows, whether the selection is shown, and which cell the editor is open on. The editor's row
// follows its row through inserts, moves and sorts; removing that row closes the editor.
class GridEditState : public ObservedBy<GridEditObserver> {
 public:
  explicit GridEditState(const TrackGrid& grid) : grid_(grid) {}

  bool editingAllowed() const { return editingAllowed_; }
  void setEditingAllowed(bool allowed);
  // Whole-row and range selection (on by default); off while a cell is edited.
  bool rowSelect() const { return rowSelect_; }
  void setRowSelect(bool on);
  bool selectionShown() const { return selectionShown_; }  // the selection highlight (on)
  void setSelectionShown(bool shown);

  bool editorOpen() const { return editorRow_ >= 1; }
  int editorRow() const { return editorRow_; }  // -1 when closed
  int editorColumn() const { return editorColumn_; }
  // On a data cell; anything else is ignored.
  void openEditor(int row, int col);
  void closeEditor();

 private:
  friend class TrackGrid;  // moves the editor's row with the rows, silently

  void setFlag(bool& flag, bool value);
  void notifyChanged() const;

  const TrackGrid& grid_;
  bool editingAllowed_ = false;
  bool rowSelect_ = true;
  bool selectionShown_ = true;
  int editorRow_ = -1;
  int editorColumn_ = -1;
};
