/*
 * Records each change of the playlist as an undo step and replays steps both ways. begin captures
 * a State of the grid (row keys in order, selected keys, current cell, empty mark, playlist name,
 * LastID) with the track names, and has the grid keep the rows it loses; nested begin and end
 * calls only count depth, so the outermost pair records. end captures the state after, finds
 * renamed rows, collects the rows that left and pushes a Step when something changed. undo and
 * redo move the last step between the two deques and apply it: rows are rearranged by key, then
 * the empty mark, LastID, current cell and names are restored.
 */
#include "tracks/PlaylistHistory.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "tracks/TrackColumns.h"

namespace {

constexpr int kPlaylistIndex = static_cast<int>(GridId::Playlist);

// Keys looked up by value: a sorted copy.
class KeySet {
 public:
  // Sorted once so that contains is a binary search, which keeps the per-row lookups in
  // RowsTakenOut and arrange fast.
  explicit KeySet(std::vector<TrackGrid::RowKey> keys) : keys_(std::move(keys)) {
    std::sort(keys_.begin(), keys_.end());
  }
  bool contains(TrackGrid::RowKey key) const {
    return std::binary_search(keys_.begin(), keys_.end(), key);
  }

 private:
  std::vector<TrackGrid::RowKey> keys_;
};

// The rows that left the playlist and are not in it afterwards: rows both added and removed
// by one command are of no state and go.
std::vector<TrackGrid::Row> RowsTakenOut(std::vector<TrackGrid::Row> left,
                                         const std::vector<TrackGrid::RowKey>& before,
                                         const std::vector<TrackGrid::RowKey>& after) {
  const KeySet wasIn(before);
  const KeySet isIn(after);
  // A row goes when it was not in before (added and removed within one command) or is still in
  // after. Example: before {1,2,3}, after {2}, left {1,3,7}: 7 was added then removed and goes; 1
  // and 3 stay.
  std::erase_if(left, [&](const TrackGrid::Row& row) {
    return !wasIn.contains(row.key) || isIn.contains(row.key);
  });
  return left;
}

template <typename T>
std::size_t VectorBytes(const std::vector<T>& v) {
  // Counts capacity, not size, so the estimate covers reserved memory too.
  return v.capacity() * sizeof(T);
}

}  // namespace

PlaylistHistory::PlaylistHistory(TrackTables& tables) : tables_(tables) {}

void PlaylistHistory::attachName(NameRead read, NameWrite write) {
  readName_ = std::move(read);
  writeName_ = std::move(write);
}

// --- recording -------------------------------------------------------------------------------

int PlaylistHistory::trackNameColumn() const {
  return tables_.ColumnByName(playlist(), kColumnTrackName);
}

PlaylistHistory::State PlaylistHistory::capture() const {
  const TrackGrid& grid = playlist();
  State state;
  state.order.reserve(static_cast<std::size_t>(grid.dataRowCount()));
  // Data rows run from 1 to rowCount() - 1, so order[i] is the key of row i + 1.
  for (int row = 1; row < grid.rowCount(); ++row) state.order.push_back(grid.rowKey(row));
  for (int row : grid.selection().rows()) state.selected.push_back(grid.rowKey(row));
  state.current = grid.rowKey(grid.selection().currentRow());
  state.currentColumn = grid.selection().currentColumn();
  state.empty = grid.isEmpty();
  // Without attachName the name stays default-constructed.
  if (readName_) state.name = readName_();
  state.lastId = tables_.MP3Size(kPlaylistIndex).LastID;
  return state;
}

std::vector<std::string> PlaylistHistory::trackNames() const {
  const TrackGrid& grid = playlist();
  const int col = trackNameColumn();
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(grid.dataRowCount()));
  for (int row = 1; row < grid.rowCount(); ++row) names.push_back(grid.cell(row, col));
  return names;
}

// Compares the grid's cells with namesBefore_, so it must run while the grid still shows
// after.order, as end does right after capture. Rows that were not in before_ have no old name and
// are skipped.
std::vector<PlaylistHistory::Rename> PlaylistHistory::renamesSinceBegin(const State& after) const {
  std::unordered_map<RowKey, std::size_t> index;
  index.reserve(before_.order.size());
  for (std::size_t i = 0; i < before_.order.size(); ++i) index.emplace(before_.order[i], i);
  const TrackGrid& grid = playlist();
  const int col = trackNameColumn();
  std::vector<Rename> renames;
  for (std::size_t i = 0; i < after.order.size(); ++i) {
    const auto found = index.find(after.order[i]);
    if (found == index.end()) continue;
    const std::string& was = namesBefore_[found->second];
    const std::string_view now = grid.cellView(static_cast<int>(i) + 1, col);
    if (now != was) renames.push_back({after.order[i], was, std::string(now)});
  }
  return renames;
}

void PlaylistHistory::begin(std::string what) {
  // Only the outermost begin captures; an inner one only raises the depth.
  if (depth_++ > 0) return;
  what_ = std::move(what);
  before_ = capture();
  namesBefore_ = trackNames();
  // The grid now keeps the rows it removes, so end can take them with takeLeftRows and store them
  // in the step.
  playlist().setKeepingLeftRows(true);
}

void PlaylistHistory::end() {
  // An end without a begin does nothing; an inner end only lowers the depth.
  if (depth_ == 0 || --depth_ > 0) return;
  TrackGrid& grid = playlist();
  State after = capture();
  std::vector<Rename> renames = renamesSinceBegin(after);
  std::vector<TrackGrid::Row> left = grid.takeLeftRows();
  grid.setKeepingLeftRows(false);
  namesBefore_.clear();
  // Selection, current cell and LastID are not compared, so a command that changes only these
  // records no step.
  const bool changed = before_.order != after.order || !renames.empty() ||
                       before_.name != after.name || before_.empty != after.empty;
  if (!changed) return;
  std::vector<TrackGrid::Row> kept = RowsTakenOut(std::move(left), before_.order, after.order);
  done_.push_back(Step{std::move(what_), std::move(before_), std::move(after), std::move(renames),
                       std::move(kept)});
  if (done_.size() > kMaxSteps) done_.pop_front();
  // A new step makes the undone steps unreachable, so redo is emptied.
  undone_.clear();
}

// --- undo and redo ---------------------------------------------------------------------------

std::string PlaylistHistory::undoCaption() const {
  return canUndo() ? "Undo " + done_.back().what : "Undo";
}

std::string PlaylistHistory::redoCaption() const {
  return canRedo() ? "Redo " + undone_.back().what : "Redo";
}

bool PlaylistHistory::undo() { return replay(done_, undone_, false); }

bool PlaylistHistory::redo() { return replay(undone_, done_, true); }

bool PlaylistHistory::replay(std::deque<Step>& from, std::deque<Step>& to, bool forward) {
  // Refused while a command is being recorded, so a replay cannot end up inside an open step.
  if (recording() || from.empty()) return false;
  Step step = std::move(from.back());
  from.pop_back();
  apply(step, forward);
  to.push_back(std::move(step));
  return true;
}

void PlaylistHistory::clear() {
  done_.clear();
  undone_.clear();
}

void PlaylistHistory::apply(Step& step, bool forward) {
  const State& target = forward ? step.after : step.before;
  arrange(step, target);
  TrackGrid& grid = playlist();
  grid.setEmpty(target.empty);
  // An empty playlist gets the background as its selection colour, so no selection shows.
  grid.appearance().setSelectionColour(target.empty ? grid.appearance().background()
                                                    : kSelectionColour);
  tables_.setHelpVisible(target.empty);
  tables_.MP3Size(kPlaylistIndex).LastID = target.lastId;
  restoreCurrent(target);
  restoreTrackNames(step.renames, forward);
  // A name saved under since the step stays unless the step itself changed it.
  if (step.before.name != step.after.name && writeName_) writeName_(target.name);
}

// The rows of the target state in its order, from the playlist and the step's kept rows; the
// rows of the playlist not in the target are kept by the step in their place.
void PlaylistHistory::arrange(Step& step, const State& target) {
  // The kept rows are moved out and step.kept refilled below with the rows this replay removes, so
  // the opposite replay finds them.
  std::vector<TrackGrid::Row> kept = std::move(step.kept);
  step.kept.clear();
  const KeySet selected(target.selected);
  playlist().replaceDataRows([&](std::vector<TrackGrid::Row> current) {
    std::unordered_map<RowKey, TrackGrid::Row*> pool;
    pool.reserve(current.size() + kept.size());
    for (TrackGrid::Row& row : current) pool[row.key] = &row;
    for (TrackGrid::Row& row : kept) pool[row.key] = &row;
    std::vector<TrackGrid::Row> next;
    next.reserve(target.order.size());
    for (RowKey key : target.order) {
      const auto found = pool.find(key);
      // A key can be missing when the playlist changed without being recorded; the row is then
      // left out rather than invented.
      if (found == pool.end() || !found->second) continue;  // the playlist was changed unseen
      found->second->selected = selected.contains(key);
      next.push_back(std::move(*found->second));
      // The null pointer marks the row as used, so a key that occurs twice in order moves one row
      // only once.
      found->second = nullptr;
    }
    // A current row whose pool entry still points to it was not moved into next; it goes into the
    // step so the reverse replay can restore it.
    for (TrackGrid::Row& row : current)
      if (pool[row.key] == &row) step.kept.push_back(std::move(row));
    return next;
  });
}

// When no row has the target's current key, the current cell stays where it is.
void PlaylistHistory::restoreCurrent(const State& target) {
  TrackGrid& grid = playlist();
  for (int row = 1; row < grid.rowCount(); ++row) {
    if (grid.rowKey(row) != target.current) continue;
    grid.selection().setCurrent(row, target.currentColumn);
    return;
  }
}

// Forward writes each rename's after text, backward its before text; renamed rows no longer in the
// playlist are skipped.
void PlaylistHistory::restoreTrackNames(const std::vector<Rename>& renames, bool forward) {
  if (renames.empty()) return;
  TrackGrid& grid = playlist();
  std::unordered_map<RowKey, int> rows;
  for (int row = 1; row < grid.rowCount(); ++row) rows.emplace(grid.rowKey(row), row);
  const int col = trackNameColumn();
  for (const Rename& rename : renames) {
    const auto found = rows.find(rename.key);
    if (found != rows.end()) grid.setCell(found->second, col, forward ? rename.after : rename.before);
  }
}

// An estimate of the last step's memory from capacities and name length; zero when nothing is
// done.
std::size_t PlaylistHistory::lastStepBytes() const {
  if (done_.empty()) return 0;
  const Step& step = done_.back();
  std::size_t bytes = sizeof(Step) + step.what.capacity() + VectorBytes(step.renames) +
                      VectorBytes(step.kept);
  for (const State* state : {&step.before, &step.after})
    bytes += VectorBytes(state->order) + VectorBytes(state->selected) + state->name.text().size();
  for (const Rename& rename : step.renames) bytes += rename.before.capacity() + rename.after.capacity();
  return bytes;
}
