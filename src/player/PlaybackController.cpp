/*
 * Turns player-bar commands and service events into service calls and label state. A row starts
 * through StartTrack, which resets the service, recolours the row, records its ID as the grid's
 * LastPlayed and then tries StartCurrentFile. Next, Previous and the end of a track go through
 * StepTrack, StepOnce and StepPastFailures. These share stepGrid_, stepDirection_ and stepsLeft_,
 * so a failure that playbackFailed reports later goes on with the same round.
 */
#include "player/PlaybackController.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "metadata/TrackInfo.h"
#include "platform/Clock.h"
#include "platform/PathParts.h"
#include "player/Volume.h"
#include "tracks/TrackTexts.h"

namespace {

constexpr char kNone[] = "-1";  // LastPlayed of a grid that started no track

int RoundedSeconds(double seconds) { return static_cast<int>(std::lround(seconds)); }

}  // namespace

PlaybackController::PlaybackController(TrackTables& tables, Mrng& random,
                                       PlaybackService& service, UserDialogs& dialogs,
                                       TickSource ticks)
    : tables_(tables),
      random_(random),
      service_(service),
      dialogs_(dialogs),
      ticks_(ticks ? std::move(ticks) : TickSource(platform::TickCount)) {
  // Registers as the service's event target; the destructor clears this again so that no event
  // reaches a destroyed controller.
  service_.setEvents(this);
}

PlaybackController::~PlaybackController() { service_.setEvents(nullptr); }

// --- playing ---------------------------------------------------------------------------------

void PlaybackController::ResetPlayer() {
  service_.reset();
  barPlayerPosition_ = 0;
  loaded_ = false;
  currentFile_.clear();
}

void PlaybackController::PlayTrack(TrackGrid& grid, int row) {
  stepDirection_ = 0;  // the person chose this track: it is not stepped past
  StartTrack(grid, row);
}

PlaybackController::Start PlaybackController::StartTrack(TrackGrid& grid, int row) {
  ResetPlayer();
  // The player is already reset at this point, so a bad row still leaves nothing loaded.
  if (row < 1 || row >= grid.rowCount()) return Start::Nothing;  // callers pass a data row
  MarkPlayingRow(grid, row);
  // LastPlayed is set before the track tries to play, so a row that fails still counts as the
  // grid's current one and the next step moves past it.
  tables_.MP3Size(grid).LastPlayed = tables_.RowID(grid, row);
  playingGrid_ = &grid;
  currentFile_ = tables_.RowPath(grid, row);
  // Saved before StartCurrentFile replaces the name, so that ShowNoTrack can put it back.
  nameBefore_ = lblTrName_;
  // A track that cannot play leaves no track loaded, without a message; its row stays marked
  // and the path stays the current file, so the tag editor can still open it.
  loaded_ = StartCurrentFile();
  if (!loaded_) ShowNoTrack();
  return loaded_ ? Start::Playing : Start::Failed;
}

void PlaybackController::ShowNoTrack() {
  loaded_ = false;
  barPlayerPosition_ = 0;
  // The name of a track that never played would stand over a silent player.
  lblTrName_ = nameBefore_;
  lblTrTime_ = DurationText(0);
}

int PlaybackController::LastPlayedRow(const TrackGrid& grid) const {
  const std::string& last = tables_.MP3Size(grid).LastPlayed;
  // kNone skips the lookup; any other ID goes through RowByID, which gives -1 for an ID that no
  // row carries.
  return last == kNone ? -1 : tables_.RowByID(grid, last);
}

void PlaybackController::MarkPlayingRow(TrackGrid& grid, int row) {
  // The old row is found through LastPlayed, so it is repainted white before StartTrack overwrites
  // LastPlayed.
  if (const int previous = LastPlayedRow(grid); previous >= 1)
    grid.appearance().setRowTextColour(previous, kWhite);
  grid.appearance().setRowBackground(row, grid.appearance().background());
  grid.appearance().setRowTextColour(row, kYellow);
}

bool PlaybackController::StartCurrentFile() {
  // Either step can fail: rendering first, then running after the volume is set; the duration and
  // the name are read only once the track runs.
  if (!service_.renderFile(currentFile_)) return false;
  service_.setVolume(AttenuationOfVolume(storedVolume_));
  if (!service_.run()) return false;
  setSeekMaximum(service_.duration().value_or(0.0));
  recMP3Info info;
  ReadTrackInfo(tables_.analyser(), currentFile_, info);
  lblTrName_ = ComposeTrackName(info, FileNamePart(currentFile_));
  return true;
}

void PlaybackController::setSeekMaximum(double seconds) {
  // A track shorter than half a second leaves the old maximum.
  if (const int maximum = RoundedSeconds(seconds); maximum > 0) barPlayerMax_ = maximum;
}

void PlaybackController::PlayFromGrid(TrackGrid& grid) {
  stepDirection_ = 0;
  StartFromGrid(grid);
}

PlaybackController::Start PlaybackController::StartFromGrid(TrackGrid& grid) {
  if (&grid != playingGrid_ && shuffle_) ResetShufflePool(grid);
  if (const int last = LastPlayedRow(grid); last >= 1) return StartTrack(grid, last);
  if (const int row = FindPlayableRow(grid, 1, +1); row != -1) return StartTrack(grid, row);
  return Start::Nothing;
}

void PlaybackController::StopPlayback() {
  if (!loaded_) return;
  service_.stop();
  lblTrTime_ = DurationText(0);
  service_.setPosition(0);
}

void PlaybackController::actPauseExecute() { service_.pause(); }

void PlaybackController::StepTrack(TrackGrid& grid, int step) {
  // The shuffle pass belongs to one grid; stepping through another starts a pass of its own.
  if (shuffle_ && &grid != passGrid_) ResetShufflePool(grid);
  stepGrid_ = &grid;
  stepDirection_ = step;
  // Each row once at most: a grid of tracks that all fail ends the round.
  stepsLeft_ = grid.dataRowCount() - 1;
  // With 5 data rows stepsLeft_ is 4, so the first try plus four retries reaches each row once.
  StepPastFailures(grid, step, StepOnce(grid, step));
}

void PlaybackController::StepPastFailures(TrackGrid& grid, int step, Start start) {
  // Only Failed goes on; Playing and Nothing end the round. stepsLeft_ keeps its count so that
  // playbackFailed can resume the round.
  while (start == Start::Failed && stepsLeft_ > 0) {
    --stepsLeft_;
    start = StepOnce(grid, step);
  }
}

PlaybackController::Start PlaybackController::StepOnce(TrackGrid& grid, int step) {
  const int current = LastPlayedRow(grid);
  const int next =
      current == -1 ? FindPlayableRow(grid, 1, step) : FindPlayableRow(grid, current + step, step);
  if (next != -1) return StartTrack(grid, next);
  if (!repeat_) {
    StopPlayback();
    return Start::Nothing;
  }
  // A rowCount of 2 is the header plus one data row: Repeat rewinds and starts again from the
  // active grid instead of searching.
  if (grid.rowCount() == 2) {
    service_.setPosition(0);
    return StartFromGrid(ActiveGrid ? ActiveGrid() : grid);
  }
  // Around the end: forwards to the first playable row, backwards to the last row.
  const int wrapped = FindPlayableRow(grid, step > 0 ? 1 : grid.rowCount() - 1, +1);
  if (wrapped != -1) return StartTrack(grid, wrapped);
  StopPlayback();
  return Start::Nothing;
}

bool PlaybackController::IsPlayableRow(const TrackGrid& grid, int row) const {
  const std::string path = tables_.RowPath(grid, row);
  return UpperExtension(path) == kTypeMp3 && tables_.fileSystem().fileExists(path);
}

int PlaybackController::FindPlayableRow(TrackGrid& grid, int start, int step) {
  return shuffle_ ? FindShuffledRow(grid, step) : FindPlayableRowInOrder(grid, start, step);
}

int PlaybackController::FindPlayableRowInOrder(const TrackGrid& grid, int start, int step) const {
  const int stop = step > 0 ? grid.rowCount() : 0;
  // Forwards stops at rowCount, backwards at the header row 0; for example, rowCount 4, start 2
  // and step -1 check rows 2 and 1.
  for (int row = start; row != stop && row >= 0 && row <= grid.rowCount(); row += step) {
    if (IsPlayableRow(grid, row)) return row;
  }
  return -1;
}

int PlaybackController::FindShuffledRow(TrackGrid& grid, int step) {
  // Reseeded from the tick source at every search.
  random_.MrngSeed(ticks_());
  bool refilled = false;
  while (true) {
    // Going backwards retraces picks already made; when none are left there is no row.
    std::optional<std::string> id = step < 1 ? pass_.StepBack() : pass_.StepForward();
    if (step < 1 && !id) return -1;
    if (!id) {
      if (pass_.PoolEmpty()) {
        // One new pass at most per search: a grid without a playable row ends the search.
        if (!repeat_ || grid.isEmpty() || refilled) return -1;
        ResetShufflePool(grid);
        refilled = true;
      }
      id = pass_.Pick(random_);
    }
    // An ID whose row is gone or whose file cannot play is skipped, and the loop draws again.
    const int row = tables_.RowByID(grid, *id);
    if (row != -1 && IsPlayableRow(grid, row)) return row;
  }
}

void PlaybackController::ResetShufflePool(const TrackGrid& grid) {
  std::vector<std::string> ids;
  for (int row = 1; row < grid.rowCount(); ++row) ids.push_back(tables_.RowID(grid, row));
  pass_.Reset(std::move(ids));
  passGrid_ = &grid;
}

void PlaybackController::tmrPlayerTimer() {
  if (!loaded_) return;
  const double position = service_.position().value_or(0.0);
  // After Stop the label keeps "00:00" until playing goes on.
  if (service_.state() == PlaybackState::Stopped && barPlayerPosition_ == 0) return;
  lblTrTime_ = DurationText(position);
  // While the person drags, the slider keeps their value; otherwise it follows the position, held
  // to 0 … barPlayerMax_.
  if (!dragging_) barPlayerPosition_ = std::clamp(RoundedSeconds(position), 0, barPlayerMax_);
}

void PlaybackController::fgrPlayerGraphComplete() {
  // Steps on only when the playing grid has rows and a started row; otherwise the end of the track
  // just stops.
  if (playingGrid_ != nullptr && !playingGrid_->isEmpty() &&
      tables_.MP3Size(*playingGrid_).LastPlayed != kNone) {
    StepTrack(*playingGrid_, +1);
  } else {
    StopPlayback();
  }
}

void PlaybackController::playbackFailed() {
  ShowNoTrack();
  // A late failure carries on a stepped round; a track the person chose (direction 0) just stays
  // silent.
  if (stepDirection_ != 0 && stepGrid_ != nullptr)
    StepPastFailures(*stepGrid_, stepDirection_, Start::Failed);
}

void PlaybackController::durationKnown(double seconds) {
  if (loaded_) setSeekMaximum(seconds);
}

// --- seek slider -----------------------------------------------------------------------------

void PlaybackController::barPlayerMouseDown() { dragging_ = true; }

void PlaybackController::barPlayerChange(int value) {
  barPlayerPosition_ = std::clamp(value, 0, barPlayerMax_);
}

void PlaybackController::barPlayerMouseUp() {
  if (!dragging_) return;
  dragging_ = false;
  // Stopped before the position moves and then run, so playing goes on from the chosen second even
  // after a pause or a stop.
  service_.stop();
  service_.setPosition(barPlayerPosition_);
  if (!service_.run()) dialogs_.error("Cannot play file \"" + currentFile_ + "\".");
}

// --- volume and switches ---------------------------------------------------------------------

void PlaybackController::SetVolume(int volume) {
  storedVolume_ = std::clamp(volume, 0, kMaxVolume);
  service_.setVolume(AttenuationOfVolume(storedVolume_));
}

void PlaybackController::barVolumeChange(int value) {
  barVolume_ = std::clamp(value, 0, kMaxVolume);
  // While muted only the slider moves; the service stays at 0 until unmuting hands barVolume_
  // over.
  if (!mute_) SetVolume(barVolume_);
}

void PlaybackController::actVolUpExecute() {
  const int louder = std::min(barVolume_ + kVolumeStep, kMaxVolume);
  if (louder != barVolume_) barVolumeChange(louder);
}

void PlaybackController::actVolDownExecute() {
  const int softer = std::max(barVolume_ - kVolumeStep, 0);
  if (softer != barVolume_) barVolumeChange(softer);
}

void PlaybackController::actMuteExecute() {
  mute_ = !mute_;
  SetVolume(mute_ ? 0 : barVolume_);
}

void PlaybackController::actShuffleExecute() {
  shuffle_ = !shuffle_;
  if (!shuffle_) return;
  // Turning Shuffle off keeps the pass; turning it on draws a new one from the playing grid, else
  // from the active grid, else from the playlist.
  if (playingGrid_ != nullptr) return ResetShufflePool(*playingGrid_);
  ResetShufflePool(ActiveGrid ? ActiveGrid() : tables_.grid(GridId::Playlist));
}
