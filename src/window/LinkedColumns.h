#pragma once

#include "tracks/TrackGrid.h"

// Two grids that show one arrangement of their columns (the library and its search result): a
// change of order, width or hidden columns in either is made in the other at once, so the two
// are always arranged, and remembered, alike.
class LinkedColumns {
 public:
  LinkedColumns(TrackGrid& first, TrackGrid& second);
  ~LinkedColumns();
  LinkedColumns(const LinkedColumns&) = delete;
  LinkedColumns& operator=(const LinkedColumns&) = delete;

 private:
  // Watches one grid and makes the other follow it.
  class Follower : public GridColumnsObserver {
   public:
    Follower(LinkedColumns& link, TrackGrid& watched, TrackGrid& other)
        : link_(link), watched_(watched), other_(other) {}
    void columnsChanged() override { link_.Follow(watched_, other_); }

   private:
    LinkedColumns& link_;
    TrackGrid& watched_;
    TrackGrid& other_;
  };

  void Follow(const TrackGrid& changed, TrackGrid& follower);

  TrackGrid& first_;
  TrackGrid& second_;
  Follower followFirst_;
  Follower followSecond_;
  bool following_ = false;  // the follower's own changes are not followed back
};
