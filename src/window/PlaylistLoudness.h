#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/UserDialogs.h"
#include "loudness/LoudnessBatch.h"
#include "loudness/LoudnessMemory.h"
#include "platform/FileSystem.h"
#include "platform/WorkQueue.h"
#include "tracks/TrackTable.h"

// "Measure Loudness" of the playlist: measures every track's file on the work queue's workers
// and fills the playlist's "Loudness" column (shown from then on) as the results come back on
// the owner's thread, in playlist order. The window stays free meanwhile; rows moved or removed
// in between are followed by their ID. Files that cannot be measured get a dash and are named
// in a message at the end.
class PlaylistLoudness {
 public:
  PlaylistLoudness(TrackTables& tables, platform::WorkQueue& queue, UserDialogs& dialogs);

  // Runs after each result that reached the grid, and at the end.
  std::function<void()> OnChange;
  // Where results measured before are found and new ones kept (the library store).
  std::function<LoudnessMemory*()> memory;

  // actMeasureLoudnessExecute; a measure under way starts again.
  void Start();
  // Esc: stops; the cells filled stay.
  void Cancel();
  bool running() const { return batch_.running(); }
  // "Measuring loudness: 3 of 12 (Esc cancels)" while it runs; "" otherwise.
  std::string progressLine() const;
  // Lets tests count decodes (see LoudnessBatch).
  void useMeasurer(LoudnessBatch::MeasureFn measure) { batch_.useMeasurer(std::move(measure)); }

 private:
  void Show(std::size_t index, const Loudness& result);
  void Finish();

  TrackTables& tables_;
  UserDialogs& dialogs_;
  LoudnessBatch batch_;
  std::vector<std::string> ids_;    // the measured rows, by ID
  std::vector<std::string> paths_;  // their files
  std::vector<std::string> failed_;
};

// A cell of the "Loudness" column: LUFS with one decimal ("-14.2"), "-inf" for silence, "-"
// for a file that could not be measured.
std::string LoudnessCellText(const Loudness& result);
// Its hidden companion, which it sorts on: tenths of LU ("-142"); empty when not measured.
std::string LoudnessSortKey(const Loudness& result);

inline constexpr char kMeasureLoudnessFailedMessage[] =
    "The loudness of these files could not be measured:";
