/*
 * Registers with the grid on construction and unregisters on destruction, so it must not outlive
 * its grid.
 */
#include "tracks/GridChangeMark.h"

GridChangeMark::GridChangeMark(TrackGrid& grid) : grid_(grid) { grid_.addObserver(this); }

GridChangeMark::~GridChangeMark() { grid_.removeObserver(this); }
