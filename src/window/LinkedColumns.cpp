/*
 * Links the column arrangements of two grids through one observer per grid. Each observer calls
 * Follow with the grid it watches and the other grid.
 */
#include "window/LinkedColumns.h"

#include "window/ColumnArrangement.h"

LinkedColumns::LinkedColumns(TrackGrid& first, TrackGrid& second)
    : first_(first),
      second_(second),
      followFirst_(*this, first, second),
      followSecond_(*this, second, first) {
  first_.columns().addObserver(&followFirst_);
  second_.columns().addObserver(&followSecond_);
}

LinkedColumns::~LinkedColumns() {
  first_.columns().removeObserver(&followFirst_);
  second_.columns().removeObserver(&followSecond_);
}

void LinkedColumns::Follow(const TrackGrid& changed, TrackGrid& follower) {
  // Applying the arrangement makes the follower report a change of its own, which re-enters here
  // and returns at once, so a change never bounces back.
  if (following_) return;
  following_ = true;
  // A grid half set up does not fit the other and is not followed.
  ApplyArrangement(follower, ArrangementOf(changed), SystemColumnNames());
  following_ = false;
}
