#pragma once

#include "tracks/TrackGrid.h"

// Whether a grid's rows or cells changed since what was worked out from them was last marked
// fresh, for caches rebuilt when first asked after a change (the grid reports every one).
// Colours and column arrangement are not changes of content.
class GridChangeMark : private TrackGridObserver {
 public:
  explicit GridChangeMark(TrackGrid& grid);
  ~GridChangeMark() override;
  GridChangeMark(const GridChangeMark&) = delete;
  GridChangeMark& operator=(const GridChangeMark&) = delete;

  bool fresh() const { return fresh_; }
  void markFresh() { fresh_ = true; }
  // For a change the grid does not see (a cache's own setting).
  void markStale() { fresh_ = false; }

 private:
  void rowsInserted(int, int) override { markStale(); }
  void rowsRemoved(int, int) override { markStale(); }
  void rowsMoved(int, int, int) override { markStale(); }
  void cellChanged(int, int) override { markStale(); }
  void rowChanged(int) override { markStale(); }
  void headerChanged(int) override { markStale(); }
  void layoutChanged() override { markStale(); }
  void modelReset() override { markStale(); }

  TrackGrid& grid_;
  bool fresh_ = false;
};
