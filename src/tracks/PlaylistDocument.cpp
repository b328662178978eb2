/*
 * Handles the playlist as a file. Saving composes M3U text from the playlist grid's rows and
 * writes it through the tables' file system. Opening reads the file first and only then clears and
 * refills the grid, and each success sets the playlist name and rebuilds the caption. The save
 * question is asked only when the playlist has playing time. An autosave file that cannot be read
 * is renamed aside to a free ".unreadable" name; if that rename fails, autosaveUnreadable_ makes
 * the next autosave retry it before writing.
 */
#include "tracks/PlaylistDocument.h"

#include <optional>
#include <utility>
#include <vector>

#include "metadata/LegacyText.h"
#include "metadata/TrackInfo.h"
#include "platform/PathParts.h"
#include "tracks/EntryRows.h"
#include "tracks/PlaylistFile.h"
#include "tracks/TrackColumns.h"

namespace {

constexpr char kPlaylistFilter[] = "M3U Playlist|*.m3u";
// Open reads the playlists of other players too.
constexpr char kOpenFilter[] =
    "M3U Playlist|*.m3u|All playlists|*.m3u;*.m3u8;*.pls|PLS Playlist|*.pls|All files|*";
constexpr char kPlaylistExtension[] = ".m3u";
constexpr char kSaveQuestion[] = "Do you want to save current MP3 playlist?";
constexpr char kFileNotFound[] = "File not found.";
constexpr char kEditNameCaption[] = "Edit Playlist Name";
constexpr char kEditNameLabel[] = "Enter Playlist Name:";
constexpr char kCaptionPrefix[] = "   MP3 Playlist - ";

constexpr char kUnreadableSuffix[] = ".unreadable";
constexpr int kMaxUnreadableCopies = 1000;

// Where an autosave file that could not be read is kept: never over an earlier one. "" when a
// thousand names are taken.
std::string UnreadableAutosaveName(const std::string& autosavePath, platform::FileSystem& fs) {
  // Tries the bare suffix first, then the suffix followed by 1 to 999: for "x.m3u" it tries
  // "x.m3u.unreadable", then "x.m3u.unreadable1", and so on. A name counts as taken when a file or
  // a directory has it.
  for (int n = 0; n < kMaxUnreadableCopies; ++n) {
    const std::string name =
        autosavePath + kUnreadableSuffix + (n == 0 ? std::string() : std::to_string(n));
    if (!fs.fileExists(name) && !fs.directoryExists(name)) return name;
  }
  return std::string();
}

std::string NotRestoredText(const std::string& readError) {
  return readError + "\r\nThe playlist kept from the last session was not restored.";
}

// The name an unreadable autosave file goes to, as the messages give it.
std::string AsideTarget(const std::string& aside) {
  // An empty aside comes from UnreadableAutosaveName running out of names, so the message says
  // that instead of quoting an empty name.
  return aside.empty()
             ? std::string("a free name (every \"") + kUnreadableSuffix + "\" name is taken)"
             : "\"" + aside + "\"";
}

std::string KeptAsideText(const std::string& readError, const std::string& aside) {
  return NotRestoredText(readError) + " The file is kept as " + AsideTarget(aside) + ".";
}

std::string NotKeptAsideText(const std::string& readError, const std::string& aside) {
  return NotRestoredText(readError) + " It could not be renamed to " + AsideTarget(aside) +
         " now; it will be kept there before the playlist is saved again.";
}

std::string AutosaveNotWrittenText(const std::string& autosave, const std::string& aside) {
  return "The playlist was not saved: \"" + autosave +
         "\" could not be read at start and could not be renamed to " + AsideTarget(aside) +
         ", so it is kept as it is.";
}

}  // namespace

PlaylistDocument::PlaylistDocument(TrackTables& tables, PlaylistEditor& editor,
                                   UserDialogs& dialogs, std::string autosavePath)
    : tables_(tables), editor_(editor), dialogs_(dialogs), autosavePath_(std::move(autosavePath)) {
  // Gives the history a getter and a setter for the name; the setter also rebuilds the caption, so
  // the caption follows every name the history sets.
  editor_.history().attachName([this] { return playlistName_; },
                               [this](const PlaylistName& name) {
                                 playlistName_ = name;
                                 UpdatePlaylistCaption();
                               });
  UpdatePlaylistCaption();
}

void PlaylistDocument::actSaveExecute() {
  // An empty playlist is not saved. The empty path makes SavePlaylist ask for a file.
  if (!playlist().isEmpty()) SavePlaylist(std::string());
}

// --- saving ----------------------------------------------------------------------------------

std::string PlaylistDocument::ChooseSavePath() {
  const std::string chosen =
      dialogs_.chooseSaveFile(kPlaylistFilter, playlistName_.proposedFileName());
  if (chosen.empty()) return std::string();
  // The extension is forced before the existence check, so the replace question is about the file
  // that will really be written; answering No cancels the whole save.
  const std::string path = ChangeExtension(chosen, kPlaylistExtension);
  if (tables_.fileSystem().fileExists(path) && !dialogs_.askYesNo(ReplaceQuestion(path)))
    return std::string();
  return path;
}

std::string PlaylistDocument::ComposePlaylistText(const std::string& path) {
  std::vector<M3UEntry> entries;
  TrackGrid& grid = playlist();
  if (!grid.isEmpty()) {
    const int nameColumn = tables_.ColumnByName(grid, kColumnTrackName);
    recMP3Info info;
    // Rows from 1 to rowCount()-1 skip header row 0. Each duration is read from the file now,
    // while the track name comes from the grid cell. An empty grid composes a playlist with no
    // entries.
    for (int row = 1; row < grid.rowCount(); ++row) {
      M3UEntry entry;
      entry.path = tables_.RowPath(grid, row);
      ReadTrackInfo(tables_.analyser(), entry.path, info);
      entry.duration = info.duration;
      entry.trackName = grid.cell(row, nameColumn);
      entries.push_back(std::move(entry));
    }
  }
  return ComposeM3U(path, entries);
}

bool PlaylistDocument::WritePlaylistFile(const std::string& target) {
  if (ReplaceFileContents(target, ComposePlaylistText(target), tables_.fileSystem())) return true;
  dialogs_.error(WriteErrorText(target));
  return false;
}

bool PlaylistDocument::SavePlaylist(const std::string& path) {
  const std::string target = path.empty() ? ChooseSavePath() : path;
  // The name changes only after a successful write, so a cancelled or failed save keeps the old
  // name and caption.
  if (target.empty() || !WritePlaylistFile(target)) return false;
  playlistName_ = PlaylistName::OfFile(target);
  UpdatePlaylistCaption();
  return true;
}

// --- opening ---------------------------------------------------------------------------------

bool PlaylistDocument::NothingToSave() {
  // Reads the playlist grid's running playing time; zero means the save question is skipped.
  return tables_.MP3Size(static_cast<int>(GridId::Playlist)).Duration == 0;
}

bool PlaylistDocument::AskSave() {
  switch (dialogs_.askYesNoCancel(kSaveQuestion)) {
    case DialogAnswer::Yes:
      // Yes lets the caller go on only when the save succeeded; a cancelled file dialog or a
      // failed write stops it like Cancel.
      return SavePlaylist(std::string());
    case DialogAnswer::No:
      return true;
    case DialogAnswer::Cancel:
      return false;
  }
  // Reached only if the dialog returns something other than the three answers.
  return false;
}

bool PlaylistDocument::AskSaveAndClear() {
  // With no playing time the playlist is neither saved nor cleared here.
  if (NothingToSave()) return true;
  if (!AskSave()) return false;
  playlistName_ = PlaylistName();
  tables_.ClearGrid(playlist());
  return true;
}

void PlaylistDocument::FillFromEntries(const std::vector<PlaylistEntry>& entries) {
  // A file that vanished since it was read stops the filling, keeping the rows filled so far.
  if (!AppendEntryRows(tables_, playlist(), entries)) dialogs_.error(tables_.FillError());
}

bool PlaylistDocument::OpenPlaylist(const std::string& path) {
  // Held for the whole call, so clearing and refilling the grid form the one "Open" step.
  PlaylistHistory::Command step(editor_.history(), "Open");
  std::string source = path;
  // A given path skips both the file dialog and the existence check.
  if (source.empty()) {
    source = dialogs_.chooseOpenFile(kOpenFilter);
    if (source.empty()) return false;
    if (!tables_.fileSystem().fileExists(source)) {
      dialogs_.inform(kFileNotFound);
      return false;
    }
  }
  // Asked before reading, so a Cancel leaves the playlist and the file untouched.
  if (!NothingToSave() && !AskSave()) return false;
  // Read before anything is cleared, so a file that cannot be read changes nothing.
  const PlaylistReadResult read = ReadPlaylistFile(source, tables_.fileSystem());
  if (read.error) {
    // A failed read of the autosave file is not only shown: the file is moved aside, so the
    // autosave at close cannot write over it.
    if (source == autosavePath_)
      KeepUnreadableAutosave(*read.error);
    else
      dialogs_.error(*read.error);
    return false;
  }
  tables_.ClearGrid(playlist());
  FillFromEntries(read.entries);
  // The autosave file leaves the playlist untitled; RestoreAutosave may then give it the typed
  // name.
  playlistName_ = source == autosavePath_ ? PlaylistName() : PlaylistName::OfFile(source);
  UpdatePlaylistCaption();
  editor_.UpdatePlaylistTotals(true);
  // Skipped entries are reported after the grid is filled, as information rather than as an error.
  if (read.missing > 0 || read.webAddresses > 0)
    dialogs_.inform(SkippedEntriesMessage(read.missingFiles, read.webAddresses));
  return true;
}

// --- name and caption ------------------------------------------------------------------------

void PlaylistDocument::NewPlaylist() {
  PlaylistHistory::Command step(editor_.history(), "New");
  // The result is ignored: after a Cancel the playlist stays, but the caption and totals are still
  // refreshed.
  AskSaveAndClear();
  UpdatePlaylistCaption();
  editor_.UpdatePlaylistTotals(false);
}

void PlaylistDocument::EditPlaylistName() {
  PlaylistHistory::Command step(editor_.history(), "Edit Playlist Name");
  const std::optional<std::string> name =
      dialogs_.enterText(kEditNameCaption, kEditNameLabel, playlistName_.editable());
  // Only a cancelled dialog keeps the old name; any text returned, even empty text, goes through
  // PlaylistName::Typed.
  if (!name) return;
  playlistName_ = PlaylistName::Typed(*name);
  UpdatePlaylistCaption();
}

void PlaylistDocument::UpdatePlaylistCaption() { caption_ = kCaptionPrefix + playlistName_.shown(); }

// --- autosave --------------------------------------------------------------------------------

bool PlaylistDocument::RestoreAutosave() {
  // Passing the path skips the file dialog. The save question inside OpenPlaylist comes up only if
  // the playlist already has playing time.
  if (autosavePath_.empty() || !OpenPlaylist(autosavePath_)) return false;
  if (!autosaveName_.empty()) {
    playlistName_ = PlaylistName::Typed(autosaveName_);
    UpdatePlaylistCaption();
  }
  return true;
}

bool PlaylistDocument::WriteAutosave() {
  if (autosavePath_.empty()) return false;
  // The file may have gone since the start; then there is nothing to move aside and the flag is
  // simply cleared.
  if (autosaveUnreadable_ && tables_.fileSystem().fileExists(autosavePath_)) {
    const std::string aside = UnreadableAutosaveName(autosavePath_, tables_.fileSystem());
    if (!MoveAutosaveTo(aside)) {
      dialogs_.error(AutosaveNotWrittenText(autosavePath_, aside));
      return false;
    }
  }
  // Reached only when the file was moved aside or is no longer there.
  autosaveUnreadable_ = false;
  // The playlist keeps its name: the autosave file is not a playlist the person saved.
  return WritePlaylistFile(autosavePath_);
}

// One read error must not cost the kept playlist, which the autosave at close would write over.
void PlaylistDocument::KeepUnreadableAutosave(const std::string& readError) {
  // Searched afresh, since names taken since the start must not be renamed over.
  const std::string aside = UnreadableAutosaveName(autosavePath_, tables_.fileSystem());
  if (MoveAutosaveTo(aside)) {
    dialogs_.error(KeptAsideText(readError, aside));
    return;
  }
  // Makes WriteAutosave retry the rename before it writes anything.
  autosaveUnreadable_ = true;
  dialogs_.error(NotKeptAsideText(readError, aside));
}

bool PlaylistDocument::MoveAutosaveTo(const std::string& aside) {
  // An empty aside means no free name was found, so no rename is tried.
  return !aside.empty() && tables_.fileSystem().rename(autosavePath_, aside);
}
