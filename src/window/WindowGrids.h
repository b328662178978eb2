#pragma once

#include "tracks/TrackTable.h"

// Which of the window's grids its grid-wide commands act on: the active grid, the browser
// side's at start. Units below the window are handed the grid, never ask for it.
class WindowGrids {
 public:
  explicit WindowGrids(TrackTables& tables) : tables_(tables) {}
  WindowGrids(const WindowGrids&) = delete;
  WindowGrids& operator=(const WindowGrids&) = delete;

  GridId activeGridId() const { return active_; }
  TrackGrid& activeGrid() { return tables_.grid(active_); }
  void setActiveGrid(GridId id) { active_ = id; }

 private:
  TrackTables& tables_;
  GridId active_ = GridId::Browser;
};
