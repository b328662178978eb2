#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "tracks/PlaylistName.h"
#include "tracks/TrackTable.h"

// The playlist's undo and redo. A command that may change the playlist's rows, their order,
// their track names or the playlist's name runs between begin and end (see Command); if it
// changed any of them it becomes one step, at most kMaxSteps are kept, the oldest going first.
// A step holds what changed, not the playlist: the order of row keys before and after (a move,
// a sort or a shuffle is nothing more), the rows that left the playlist, the track names typed
// over and the name. Undo and redo bring back rows, order, track names, name, selection and
// current row; totals and numbers are the caller's to refresh.
class PlaylistHistory {
 public:
  static constexpr std::size_t kMaxSteps = 100;
  using NameRead = std::function<PlaylistName()>;
  using NameWrite = std::function<void(const PlaylistName&)>;

  explicit PlaylistHistory(TrackTables& tables);
  PlaylistHistory(const PlaylistHistory&) = delete;
  PlaylistHistory& operator=(const PlaylistHistory&) = delete;

  // Where the playlist's name is kept (its document); without it names are not recorded.
  void attachName(NameRead read, NameWrite write);

  // A command starts and ends; commands run from within another one are part of it. `what`
  // names the step in the menus ("Remove All").
  void begin(std::string what);
  void end();
  bool recording() const { return depth_ > 0; }

  // Nothing is undone or redone while a command runs (an add lets events through).
  bool canUndo() const { return !recording() && !done_.empty(); }
  bool canRedo() const { return !recording() && !undone_.empty(); }
  // "Undo Remove All", "Redo Randomize"; "Undo" and "Redo" with nothing to take back.
  std::string undoCaption() const;
  std::string redoCaption() const;
  // False when there was nothing to undo or redo.
  bool undo();
  bool redo();
  // At close: every step goes.
  void clear();

  std::size_t undoCount() const { return done_.size(); }
  std::size_t redoCount() const { return undone_.size(); }
  // The memory the newest step to undo takes beyond the rows it keeps; 0 when there is none.
  std::size_t lastStepBytes() const;

  // One command's step, open for the object's lifetime.
  class Command {
   public:
    // Nothing is recorded unless `record` (a command that only sometimes acts on the playlist).
    Command(PlaylistHistory& history, std::string what, bool record = true)
        : history_(record ? &history : nullptr) {
      if (history_) history_->begin(std::move(what));
    }
    ~Command() {
      if (history_) history_->end();
    }
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

   private:
    PlaylistHistory* history_;
  };

 private:
  using RowKey = TrackGrid::RowKey;
  struct State {
    std::vector<RowKey> order;     // the data rows, top first
    std::vector<RowKey> selected;  // ascending by row
    RowKey current = 0;
    int currentColumn = 0;
    bool empty = true;
    PlaylistName name;
    std::int32_t lastId = 0;  // the last "ID" given to a row
  };
  struct Rename {
    RowKey key = 0;
    std::string before;
    std::string after;
  };
  struct Step {
    std::string what;
    State before;
    State after;
    std::vector<Rename> renames;
    // Rows in one state and not in the other, kept while they are out of the playlist: for a
    // step done, the rows it took out; for a step undone, the rows it had brought in.
    std::vector<TrackGrid::Row> kept;
  };

  TrackGrid& playlist() { return tables_.grid(GridId::Playlist); }
  const TrackGrid& playlist() const { return tables_.grid(GridId::Playlist); }
  int trackNameColumn() const;
  State capture() const;
  std::vector<std::string> trackNames() const;
  std::vector<Rename> renamesSinceBegin(const State& after) const;
  // Takes the newest step of `from`, applies it and hands it to `to`; false when there is none.
  bool replay(std::deque<Step>& from, std::deque<Step>& to, bool forward);
  // Puts the playlist in the step's state after (forward) or before it.
  void apply(Step& step, bool forward);
  void arrange(Step& step, const State& target);
  void restoreCurrent(const State& target);
  void restoreTrackNames(const std::vector<Rename>& renames, bool forward);

  TrackTables& tables_;
  NameRead readName_;
  NameWrite writeName_;
  int depth_ = 0;
  std::string what_;                    // of the open command
  State before_;                        // the playlist as the open command found it
  std::vector<std::string> namesBefore_;  // its track names, in before_.order
  std::deque<Step> done_;
  std::deque<Step> undone_;
};
