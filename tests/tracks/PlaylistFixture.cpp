/*
 * Builds the playlist grid of the test window over real MP3 files in a temporary folder, and reads
 * the grid back as text. The constructor sets up the columns and renumbers before any row exists.
 * Track writes files, and Fill and FillTracks add rows through the same table code that adding
 * uses, then update the totals once. Select replaces the selection, and Column and Snapshot turn
 * grid state into values tests can compare. Row 0 is never a data row: rows are filled from 1 and
 * Column starts there.
 */
#include "tracks/PlaylistFixture.h"

#include <sstream>

// The columns are set up first, so Renumber works on a grid that already has them but holds no
// tracks yet.
PlaylistFixture::PlaylistFixture() {
  tables.SetUpColumns();
  editor.Renumber();
}

// Two default frames are written, then zero bytes pad the data to seconds × kBytesPerSecond; for
// example, 2.5 seconds gives 40000 bytes. The file is written as name + ".mp3", and the path that
// dir.write returns is passed back.
std::string PlaylistFixture::Track(std::string_view name, double seconds) {
  std::string bytes = Mp3Frames(MpegFrame{}, 2);
  bytes.resize(static_cast<std::size_t>(seconds * kBytesPerSecond), '\0');
  return dir.write(std::string(name) + ".mp3", bytes);
}

void PlaylistFixture::Fill(const std::vector<PlaylistEntry>& entries) {
  for (const PlaylistEntry& entry : entries) {
    // An empty playlist still has row 1 to fill, so the first entry reuses it and every later
    // entry appends a row.
    const int row = playlist.isEmpty() ? 1 : playlist.addRow();
    // ASSERT_TRUE returns from Fill on the first row that fails to fill, printing the entry, so
    // the remaining rows and the totals update are skipped.
    ASSERT_TRUE(tables.FillRowFromItem(playlist, row, FileItem(entry.path, entry.name))) << entry;
  }
  editor.UpdatePlaylistTotals(true);
}

void PlaylistFixture::Fill(const std::vector<std::string>& paths) {
  std::vector<PlaylistEntry> entries;
  for (const std::string& path : paths) entries.push_back({"", path});
  Fill(entries);
}

// The files are named "1", "2" and so on, so on an empty playlist each track name equals its row
// number; for example, {10, 20} writes 1.mp3 of 160000 bytes and 2.mp3 of 320000 bytes.
std::vector<std::string> PlaylistFixture::FillTracks(const std::vector<double>& seconds) {
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < seconds.size(); ++i)
    paths.push_back(Track(std::to_string(i + 1), seconds[i]));
  Fill(paths);
  return paths;
}

// This replaces the selection rather than extending it; an empty list leaves nothing selected, and
// the current row is not touched.
void PlaylistFixture::Select(const std::vector<int>& rows) {
  playlist.selection().clear();
  for (int row : rows) playlist.selection().select(row);
}

std::vector<std::string> PlaylistFixture::Column(std::string_view name) {
  const int col = tables.ColumnByName(playlist, name);
  std::vector<std::string> cells;
  for (int row = 1; row < playlist.rowCount(); ++row) cells.push_back(playlist.cell(row, col));
  return cells;
}

// Booleans print as 0 or 1, and the four edit-state flags run together with no separator, so a
// line might read "...editing x1010".
std::string PlaylistFixture::Snapshot() {
  std::ostringstream out;
  const recMP3Size& totals = tables.MP3Size(playlist);
  out << "empty " << playlist.isEmpty() << ", current " << playlist.selection().currentRow()
      << ", selection colour " << playlist.appearance().selectionColour() << ", help "
      << tables.pnlHelpVisible() << ", totals " << totals.Size << "/" << totals.Duration << "/"
      << totals.Count << "/" << totals.LastID << "\n"
      << "info '" << editor.lblInfo2() << "', caption '" << document.pnlPlaylistCaption()
      << "', name '" << document.playlistName().text() << "' typed "
      << document.playlistName().typed() << ", editing " << editor.editingTrackName()
      << playlist.editState().editingAllowed() << playlist.editState().rowSelect()
      << playlist.editState().selectionShown() << playlist.editState().editorOpen() << "\n";
  // This starts at row 0, unlike Column, so the row above the tracks is part of the snapshot as
  // well.
  for (int row = 0; row < playlist.rowCount(); ++row) {
    out << row << (playlist.selection().isSelected(row) ? " *" : "  ") << " text "
        << playlist.appearance().rowTextColour(row) << " bg "
        << playlist.appearance().rowBackground(row);
    for (int col = 0; col < playlist.columnCount(); ++col)
      out << " | " << playlist.cell(row, col) << " ("
          << playlist.appearance().cellBackground(row, col) << ")";
    out << "\n";
  }
  return out.str();
}
