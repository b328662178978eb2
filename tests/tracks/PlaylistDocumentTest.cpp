/*
 * Exercises PlaylistDocument against PlaylistFixture's tables, editor, dialogs, file system and
 * temporary folder. It covers saving to exact M3U bytes, naming and captioning the playlist,
 * opening with missing or web entries, asking about the current playlist before replacing it,
 * typed names, and the session autosave, including unreadable autosave files. Each dialog answer
 * is set on `dialogs` before the call that shows the dialog, and flags on `fs` inject open, read,
 * write and rename failures. A Snapshot() taken before and compared after shows that a failed or
 * cancelled operation left the playlist as it was.
 */
#include "tracks/PlaylistDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/ForwardingFileSystem.h"
#include "tracks/PlaylistFile.h"
#include "tracks/PlaylistFixture.h"
#include "tracks/TrickyTrackPaths.h"

namespace {

using Names = std::vector<std::string>;

// Filters are description|pattern pairs. Saving offers only M3U, while opening also lists other
// playlist formats.
constexpr char kFilter[] = "M3U Playlist|*.m3u";
// Open shows the playlists of other programs too.
constexpr char kOpenFilter[] =
    "M3U Playlist|*.m3u|All playlists|*.m3u;*.m3u8;*.pls|PLS Playlist|*.pls|All files|*";
// This is the Yes/No/Cancel question asked before a playlist that has playing time is replaced.
constexpr char kSaveQuestion[] = "Do you want to save current MP3 playlist?";

class PlaylistDocumentTest : public PlaylistFixture {};

TEST_F(PlaylistDocumentTest, StartsUntitled) {
  EXPECT_EQ(document.playlistName(), PlaylistName());
  // The caption always carries three leading spaces, and "Untitled" stands in while the playlist
  // has no name.
  EXPECT_EQ(document.pnlPlaylistCaption(), "   MP3 Playlist - Untitled");
  EXPECT_EQ(editor.lblInfo2(), "Total: 0 tracks | 0:00 | 0");
  EXPECT_TRUE(tables.pnlHelpVisible());
}

TEST_F(PlaylistDocumentTest, SaveWritesExactBytesAndNamesThePlaylist) {
  // The length is written truncated, so 215.9 s becomes "215". An entry with no name is written
  // under its file stem "song". Paths inside the playlist's folder are written relative, and every
  // line ends in CRLF.
  Fill({{"Intro", Track("intro", 215.9)}, {"", Track("Rock/song", 60)}});
  dialogs.willChooseFile(dir.file("list.m3u"));
  EXPECT_TRUE(document.SavePlaylist(""));
  const ShownDialog& dialog = dialogs.shown().at(0);
  EXPECT_EQ(dialog.kind, DialogKind::SaveFile);
  EXPECT_EQ(dialog.text, kFilter);
  EXPECT_EQ(dialog.initial, "");
  EXPECT_EQ(ReadFileBytes(dir.file("list.m3u")),
            "#EXTM3U\r\n#EXTINF: 215,Intro\r\nintro.mp3\r\n#EXTINF: 60,song\r\nRock/song.mp3\r\n");
  // Choosing a file through the dialog names the playlist after that file.
  EXPECT_EQ(document.playlistName(), PlaylistName::OfFile(dir.file("list.m3u")));
  EXPECT_EQ(document.pnlPlaylistCaption(), "   MP3 Playlist - list");
}

TEST_F(PlaylistDocumentTest, SaveDialogNamesGetTheM3uExtension) {
  Fill({Track("a", 60)});
  // The first round creates list.m3u, so the next two rounds find it already there and need a Yes
  // to replace it. A typed "list.txt" has its extension replaced, not kept.
  for (const char* typed : {"list", "list.txt", "list.m3u"}) {
    dialogs.willChooseFile(dir.file(typed));
    if (std::string(typed) != "list") dialogs.willAnswer(DialogAnswer::Yes);  // now it exists
    EXPECT_TRUE(document.SavePlaylist("")) << typed;
    EXPECT_EQ(document.playlistName(), PlaylistName::OfFile(dir.file("list.m3u"))) << typed;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("list")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("list.txt")));
  EXPECT_EQ(dialogs.texts(DialogKind::YesNo), Names(2, "File list.m3u already exists. Replace?"));
  // The save dialog proposes the playlist's name once it has one.
  Names proposed;
  for (const ShownDialog& dialog : dialogs.shown())
    if (dialog.kind == DialogKind::SaveFile) proposed.push_back(dialog.initial);
  // The untitled playlist proposes "". After that, each proposal is the full path of the file it
  // was saved to.
  EXPECT_EQ(proposed, (Names{"", dir.file("list.m3u"), dir.file("list.m3u")}));
}

TEST_F(PlaylistDocumentTest, RefusedOrCancelledSaveWritesNothing) {
  Fill({Track("a", 60)});
  const std::string existing = dir.write("list.m3u", "old");
  // A No to the replace question and an empty choice (cancel) both return false, write nothing and
  // leave the name unset.
  dialogs.willChooseFile(existing).willAnswer(DialogAnswer::No);
  EXPECT_FALSE(document.SavePlaylist(""));
  dialogs.willChooseFile("");
  EXPECT_FALSE(document.SavePlaylist(""));
  EXPECT_EQ(ReadFileBytes(existing), "old");
  EXPECT_EQ(document.playlistName(), PlaylistName());
  EXPECT_EQ(document.pnlPlaylistCaption(), "   MP3 Playlist - Untitled");
}

TEST_F(PlaylistDocumentTest, SaveCommandNeedsItems) {
  document.actSaveExecute();  // an empty playlist: no dialog
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(PlaylistDocumentTest, SaveFailureIsShownAndKeepsTheOldFile) {
  Fill({Track("a", 60)});
  const std::string existing = dir.write("list.m3u", "old");
  // The write fails part way through. The existing file must still read "old", and the playlist
  // must stay unnamed.
  fs.failWriteAfterBytes = true;
  // Passing a path skips the dialog and saves straight to that file.
  EXPECT_FALSE(document.SavePlaylist(existing));
  EXPECT_EQ(dialogs.texts(DialogKind::Error), Names{"Cannot write file \"" + existing + "\"."});
  EXPECT_EQ(ReadFileBytes(existing), "old");
  EXPECT_EQ(document.playlistName(), PlaylistName());
}

TEST_F(PlaylistDocumentTest, OpenRoundTripOfTheThreePathForms) {
  // The three forms are a file beside the list, one in a subfolder, and one in another folder.
  // Only the last is written with its full path (paths[2]).
  const Names paths = {Track("pl/a", 60), Track("pl/sub/b", 120), Track("other/c", 30)};
  Fill({{"First", paths[0]}, {"", paths[1]}, {"", paths[2]}});
  const std::string list = dir.file("pl/list.m3u");
  ASSERT_TRUE(document.SavePlaylist(list));
  EXPECT_EQ(ReadFileBytes(list),
            "#EXTM3U\r\n#EXTINF: 60,First\r\na.mp3\r\n#EXTINF: 120,b\r\n"
            "sub/b.mp3\r\n#EXTINF: 30,c\r\n" +
                paths[2] + "\r\n");
  // The grid is cleared first so that the open alone produces the rows checked below.
  tables.ClearGrid(playlist);
  EXPECT_TRUE(document.OpenPlaylist(list));
  EXPECT_EQ(Column("Path"), paths);
  EXPECT_EQ(TrackNames(), (Names{"First", "b", "c"}));
  // The "#" column is renumbered on open, with a trailing dot.
  EXPECT_EQ(Column("#"), (Names{"1.", "2.", "3."}));
  EXPECT_EQ(document.playlistName(), PlaylistName::OfFile(list));
  EXPECT_EQ(document.pnlPlaylistCaption(), "   MP3 Playlist - list");
  // The lengths 60 + 120 + 30 sum to 210 s, which shows as 03:30.
  EXPECT_EQ(editor.lblInfo2(), "Total: 3 tracks | 03:30 | 3.20 MB");
  // The help panel is hidden once the playlist has rows.
  EXPECT_FALSE(tables.pnlHelpVisible());
  EXPECT_TRUE(dialogs.shown().empty());
}

// Counts the existence checks of each path.
class ExistenceChecks : public ForwardingFileSystem {
 public:
  using ForwardingFileSystem::ForwardingFileSystem;
  // The call counts the path and then forwards it, so the answers are those of the wrapped file
  // system.
  bool fileExists(const std::string& path) override {
    ++checks[path];
    return ForwardingFileSystem::fileExists(path);
  }
  std::map<std::string, int> checks;
};

// Opening a playlist looks for each entry's file once, when the entry is read.
TEST_F(PlaylistDocumentTest, OpeningLooksForEachTrackOnce) {
  const Names paths = {Track("a", 1), Track("b", 2)};
  const std::string list = dir.write("list.m3u", "a.mp3\r\nb.mp3\r\n");
  // This is a second analyser, table set, editor and document, all over the counting file system,
  // so that every existence check made while opening passes through it.
  ExistenceChecks counting(fs);
  TMPEGaudio countingAnalyser{counting};
  TrackTables countingTables{countingAnalyser, counting};
  countingTables.SetUpColumns();
  PlaylistEditor countingEditor{countingTables, dialogs, random, [] { return 1u; }};
  PlaylistDocument opener{countingTables, countingEditor, dialogs, ""};
  ASSERT_TRUE(opener.OpenPlaylist(list));
  EXPECT_EQ(countingTables.grid(GridId::Playlist).dataRowCount(), 2);
  // Exactly one check per file: the entry's check when it is read, with none repeated when its row
  // is filled.
  for (const std::string& path : paths) EXPECT_EQ(counting.checks[path], 1) << path;
}

// Saving and opening again gives back every track, whatever its name looks like.
TEST_F(PlaylistDocumentTest, TracksWithTrickyNamesComeBackInOrder) {
  const Names names = TrickyTrackPaths(7, 120);
  Names paths;
  std::vector<PlaylistEntry> entries;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Every third file goes to "other/", so the saved list mixes relative paths under "pl/" with
    // full paths elsewhere.
    paths.push_back(dir.write((i % 3 == 2 ? "other/" : "pl/") + names[i], "x"));
    entries.push_back({"T" + std::to_string(i), paths.back()});
  }
  Fill(entries);
  const std::string list = dir.file("pl/list.m3u");
  ASSERT_TRUE(document.SavePlaylist(list));
  // Reading the saved file directly must give back the same names and paths in the same order,
  // with nothing missing.
  const PlaylistReadResult result = ReadPlaylistFile(list, fs);
  EXPECT_EQ(result.missing, 0);
  EXPECT_EQ(result.entries, entries);
  tables.ClearGrid(playlist);
  EXPECT_TRUE(document.OpenPlaylist(list));
  EXPECT_EQ(Column("Path"), paths);
  EXPECT_TRUE(dialogs.shown().empty());
}

// Once, naming each missing entry.
TEST_F(PlaylistDocumentTest, OpenReportsMissingEntriesOnce) {
  const std::string a = Track("a", 60);
  // Two entries are missing files, and song.ogg is neither added nor counted as missing.
  const std::string list =
      dir.write("list.m3u", "#EXTM3U\r\ngone.mp3\r\na.mp3\r\nalso gone.mp3\r\nsong.ogg\r\n");
  EXPECT_TRUE(document.OpenPlaylist(list));
  EXPECT_EQ(Column("Path"), Names{a});
  // There is one Inform dialog: a count, then each missing path resolved against the playlist's
  // folder, one per CRLF line.
  EXPECT_EQ(dialogs.texts(DialogKind::Inform),
            Names{"2 MP3 files were not added to MP3 Playlist\r\nbecause they don't exist on "
                  "specified locations.\r\n" +
                  dir.file("gone.mp3") + "\r\n" + dir.file("also gone.mp3")});
}

// Web addresses (streams) are no files: they are counted on a line of their own.
TEST_F(PlaylistDocumentTest, OpenTellsWebAddressesApartFromMissingFiles) {
  const std::string a = Track("a", 60);
  const std::string missing =
      "1 MP3 files were not added to MP3 Playlist\r\nbecause they don't exist on specified "
      "locations.";
  struct Case {
    std::string lines;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"http://radio.example:8000/live\r\na.mp3\r\ngone.mp3\r\nhttps://example.com/x.mp3\r\n",
       missing + "\r\n" + dir.file("gone.mp3") + "\r\n2 entries are web addresses and were skipped"},
      {"[playlist]\r\nFile1=a.mp3\r\nFile2=mms://radio.example/live\r\n",
       "1 entry is a web address and was skipped"},
  };
  Names messages;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    // The grid is cleared per case, so each open must leave only a.mp3.
    tables.ClearGrid(playlist);
    EXPECT_TRUE(document.OpenPlaylist(dir.write("list.m3u", c.lines)));
    EXPECT_EQ(Column("Path"), Names{a});
    messages.push_back(c.message);
  }
  // There is one Inform dialog per open, in case order.
  EXPECT_EQ(dialogs.texts(DialogKind::Inform), messages);
}

TEST_F(PlaylistDocumentTest, OpenDialogCancelledOrFileNotFound) {
  Fill({Track("a", 60)});
  const std::string before = Snapshot();
  dialogs.willChooseFile("");
  // Cancelling the open dialog returns false without touching the playlist.
  EXPECT_FALSE(document.OpenPlaylist(""));
  dialogs.willChooseFile(dir.file("none.m3u"));
  // The command shows the open dialog with kOpenFilter. A chosen file that does not exist is
  // reported as "File not found.", and the playlist is unchanged.
  document.actOpenExecute();
  EXPECT_EQ(dialogs.shown().at(0).kind, DialogKind::OpenFile);
  EXPECT_EQ(dialogs.shown().at(0).text, kOpenFilter);
  EXPECT_EQ(dialogs.texts(DialogKind::Inform), Names{"File not found."});
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(PlaylistDocumentTest, UnreadablePlaylistIsReportedAndTheOldOneStays) {
  Fill({Track("a", 60)});
  const std::string list = dir.write("list.m3u", "a.mp3\r\n");
  const std::string before = Snapshot();
  fs.failRead = true;
  // The save question is still asked before the failed read. Answering No must not clear the old
  // playlist when the new one cannot be read.
  dialogs.willAnswer(DialogAnswer::No);
  EXPECT_FALSE(document.OpenPlaylist(list));
  fs.failRead = false;
  EXPECT_EQ(dialogs.texts(DialogKind::YesNoCancel), Names{kSaveQuestion});
  EXPECT_EQ(dialogs.texts(DialogKind::Error), Names{"Cannot read file \"" + list + "\"."});
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(PlaylistDocumentTest, OpeningAsksAboutTheCurrentPlaylist) {
  const std::string list = dir.write("list.m3u", "b.mp3\r\n");
  // b.mp3 is created after the list is written, since the list only names it by a relative path.
  Track("b", 30);
  Fill({Track("a", 60)});
  const std::string before = Snapshot();
  dialogs.willAnswer(DialogAnswer::Cancel);
  EXPECT_FALSE(document.OpenPlaylist(list));
  EXPECT_EQ(Snapshot(), before);
  // Yes, then the save dialog cancelled: nothing changes either.
  dialogs.willAnswer(DialogAnswer::Yes).willChooseFile("");
  EXPECT_FALSE(document.OpenPlaylist(list));
  EXPECT_EQ(Snapshot(), before);
  // Yes and saved: the old playlist is in its file, the new one in the grid.
  dialogs.willAnswer(DialogAnswer::Yes).willChooseFile(dir.file("old"));
  EXPECT_TRUE(document.OpenPlaylist(list));
  EXPECT_EQ(ReadFileBytes(dir.file("old.m3u")), "#EXTM3U\r\n#EXTINF: 60,a\r\na.mp3\r\n");
  EXPECT_EQ(TrackNames(), Names{"b"});
  EXPECT_EQ(document.playlistName(), PlaylistName::OfFile(list));
}

TEST_F(PlaylistDocumentTest, AskSaveAndClear) {
  // Without playing time nothing is asked and nothing cleared.
  const std::string notes = dir.write("notes.txt", "x");
  // A row with no playing time is not asked about and not cleared, yet AskSaveAndClear still
  // returns true.
  Fill({notes});
  EXPECT_TRUE(document.AskSaveAndClear());
  EXPECT_EQ(playlist.dataRowCount(), 1);
  EXPECT_FALSE(playlist.isEmpty());

  Fill({Track("a", 60)});
  const std::string before = Snapshot();
  // Cancel returns false and leaves everything as it was.
  dialogs.willAnswer(DialogAnswer::Cancel);
  EXPECT_FALSE(document.AskSaveAndClear());
  EXPECT_EQ(Snapshot(), before);

  // No clears the rows and resets the name to untitled.
  dialogs.willAnswer(DialogAnswer::No);
  EXPECT_TRUE(document.AskSaveAndClear());
  EXPECT_TRUE(playlist.isEmpty());
  EXPECT_EQ(document.playlistName(), PlaylistName());
}

TEST_F(PlaylistDocumentTest, NewPlaylist) {
  document.actNewExecute();  // empty: asks nothing
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(editor.lblInfo2(), "Total: 0 tracks | 00:00 | 0");

  Fill({Track("a", 60)});
  ASSERT_TRUE(document.SavePlaylist(dir.file("Party.m3u")));
  // Cancel keeps both the tracks and the name "Party".
  dialogs.willAnswer(DialogAnswer::Cancel);
  document.actNewExecute();
  EXPECT_EQ(TrackNames(), Names{"a"});
  EXPECT_EQ(document.pnlPlaylistCaption(), "   MP3 Playlist - Party");

  // No clears the rows, shows the help panel again and returns the caption to "Untitled".
  dialogs.willAnswer(DialogAnswer::No);
  document.actNewExecute();
  EXPECT_TRUE(playlist.isEmpty());
  EXPECT_TRUE(tables.pnlHelpVisible());
  EXPECT_EQ(document.pnlPlaylistCaption(), "   MP3 Playlist - Untitled");
  EXPECT_EQ(editor.lblInfo2(), "Total: 0 tracks | 00:00 | 0");
}

TEST_F(PlaylistDocumentTest, EditPlaylistName) {
  Fill({Track("a", 60)});
  ASSERT_TRUE(document.SavePlaylist(dir.file("Party.m3u")));
  // The edit dialog offers the saved file's stem ("Party") as its initial text, and the entered
  // text becomes a typed name.
  dialogs.willEnterText("My Mix");
  document.actEditExecute();
  const ShownDialog& entry = dialogs.shown().back();
  EXPECT_EQ(entry.kind, DialogKind::EnterText);
  EXPECT_EQ(entry.caption, "Edit Playlist Name");
  EXPECT_EQ(entry.text, "Enter Playlist Name:");
  EXPECT_EQ(entry.initial, "Party");
  EXPECT_EQ(document.playlistName(), PlaylistName::Typed("My Mix"));
  EXPECT_EQ(document.pnlPlaylistCaption(), "   MP3 Playlist - My Mix");

  // A cancelled entry (nullopt), here reached through a double-click on the caption, keeps the
  // typed name.
  dialogs.willEnterText(std::nullopt);
  document.pnlPlaylistCaptionDblClick();
  EXPECT_EQ(document.playlistName(), PlaylistName::Typed("My Mix"));

  dialogs.willChooseFile("");
  document.actSaveExecute();
  // A typed name is proposed as a bare file name with ".m3u" added, not as a path.
  EXPECT_EQ(dialogs.shown().back().initial, "My Mix.m3u");
}

// A typed name is the person's text: the caption shows it whole, the edit box offers it whole
// again, and the save dialog proposes it whole as a file name: ".m3u" added, "/" replaced.
TEST_F(PlaylistDocumentTest, ATypedNameIsShownWhole) {
  Fill({Track("a", 60)});
  struct Case {
    std::string typed;
    std::string proposed;
  };
  // Only "/" is replaced by "_". ":" and "|" stay, "../up" becomes ".._up", and a name already
  // ending in ".m3u" gets no second extension.
  const Case cases[] = {
      {"Summer Road Trip Vol. 2", "Summer Road Trip Vol. 2.m3u"},
      {"Road Trip: Summer/2024 | Vol. 1", "Road Trip: Summer_2024 | Vol. 1.m3u"},
      {"../up", ".._up.m3u"},
      {"Mix.m3u", "Mix.m3u"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    dialogs.willEnterText(c.typed);
    document.actEditExecute();
    EXPECT_EQ(document.pnlPlaylistCaption(), "   MP3 Playlist - " + c.typed);
    // The second edit is cancelled, but its dialog still shows the typed name whole as initial
    // text.
    dialogs.willEnterText(std::nullopt);
    document.actEditExecute();
    EXPECT_EQ(dialogs.shown().back().initial, c.typed);
    dialogs.willChooseFile("");
    document.actSaveExecute();
    EXPECT_EQ(dialogs.shown().back().initial, c.proposed);
  }
}

TEST_F(PlaylistDocumentTest, AutosaveComesBackUntitled) {
  Fill({{"Opener", Track("a", 60)}, {"", Track("b", 120)}});
  ASSERT_TRUE(document.SavePlaylist(dir.file("Party.m3u")));
  // The autosave keeps the entry names but not the name "Party", so the restore comes back
  // untitled.
  ASSERT_TRUE(document.WriteAutosave());
  tables.ClearGrid(playlist);
  EXPECT_TRUE(document.RestoreAutosave());
  EXPECT_EQ(TrackNames(), (Names{"Opener", "b"}));
  EXPECT_EQ(document.playlistName(), PlaylistName());
  EXPECT_EQ(document.pnlPlaylistCaption(), "   MP3 Playlist - Untitled");
  EXPECT_TRUE(dialogs.shown().empty());
}

// A "|" is a character of a name like any other: it is saved, opened and kept between sessions.
TEST_F(PlaylistDocumentTest, ABarInATrackNameIsKeptThroughSaveOpenAndAutosave) {
  // Bars are placed inside, alone, and doubled at the ends, so no split on "|" could pass.
  const Names names = {"AC|DC - Thrill", "|", "a||b|"};
  Fill({{names[0], Track("thrill", 60)}, {names[1], Track("bar", 1)}, {names[2], Track("c", 2)}});
  const std::string list = dir.file("list.m3u");
  ASSERT_TRUE(document.SavePlaylist(list));
  EXPECT_NE(ReadFileBytes(list).find("#EXTINF: 60,AC|DC - Thrill\r\nthrill.mp3\r\n"),
            std::string::npos);
  tables.ClearGrid(playlist);
  ASSERT_TRUE(document.OpenPlaylist(list));
  EXPECT_EQ(TrackNames(), names);

  ASSERT_TRUE(document.WriteAutosave());
  tables.ClearGrid(playlist);
  // A new document on the same autosave path stands for the next session.
  PlaylistDocument nextSession{tables, editor, dialogs, document.autosavePath()};
  ASSERT_TRUE(nextSession.RestoreAutosave());
  EXPECT_EQ(TrackNames(), names);
  EXPECT_TRUE(dialogs.shown().empty());
}

// A name typed in the last session comes back with the kept playlist, whole; not when the kept
// playlist could not be read.
TEST_F(PlaylistDocumentTest, AutosaveComesBackUnderTheTypedNameKeptForIt) {
  Fill({Track("a", 60)});
  ASSERT_TRUE(document.WriteAutosave());
  tables.ClearGrid(playlist);
  // The name set here is applied only because the restore that follows succeeds.
  document.setAutosaveName("Road Trip: Summer/2024 | Vol. 1");
  EXPECT_TRUE(document.RestoreAutosave());
  EXPECT_EQ(document.playlistName(), PlaylistName::Typed("Road Trip: Summer/2024 | Vol. 1"));
  EXPECT_EQ(document.pnlPlaylistCaption(), "   MP3 Playlist - Road Trip: Summer/2024 | Vol. 1");
  EXPECT_EQ(TrackNames(), Names{"a"});

  tables.ClearGrid(playlist);
  PlaylistDocument next{tables, editor, dialogs, document.autosavePath()};
  next.setAutosaveName("Road Trip");
  // When the open fails, the restore returns false, the set name is dropped and one error is
  // shown.
  fs.failOpenRead = true;
  EXPECT_FALSE(next.RestoreAutosave());
  EXPECT_EQ(next.pnlPlaylistCaption(), "   MP3 Playlist - Untitled");
  EXPECT_EQ(dialogs.texts(DialogKind::Error).size(), 1u);
}

TEST_F(PlaylistDocumentTest, AutosaveOfAnEmptyPlaylistAndAMissingAutosave) {
  // A missing autosave file counts as success and leaves an empty playlist.
  EXPECT_TRUE(document.RestoreAutosave());  // no file yet
  EXPECT_TRUE(playlist.isEmpty());
  EXPECT_EQ(editor.lblInfo2(), "Total: 0 tracks | 00:00 | 0");
  ASSERT_TRUE(document.WriteAutosave());
  // An empty playlist is autosaved as the header line alone.
  EXPECT_EQ(ReadFileBytes(document.autosavePath()), "#EXTM3U\r\n");
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(PlaylistDocumentTest, AutosaveWriteFailureIsShownAndKeepsTheOldAutosave) {
  const std::string old = dir.write("songloom.m3u", "#EXTM3U\r\n#EXTINF: 1,x\r\nx.mp3\r\n");
  Fill({Track("a", 60)});
  const Names before = SortedFolderNames(dir.path());
  // The rename fails. The old autosave must keep its bytes and the folder must hold no extra file,
  // so the failed write leaves nothing behind.
  fs.failRename = true;
  EXPECT_FALSE(document.WriteAutosave());
  EXPECT_EQ(dialogs.texts(DialogKind::Error), Names{"Cannot write file \"" + old + "\"."});
  EXPECT_EQ(ReadFileBytes(old), "#EXTM3U\r\n#EXTINF: 1,x\r\nx.mp3\r\n");
  EXPECT_EQ(SortedFolderNames(dir.path()), before);  // no temporary file left
}

// What the start-up says when the kept playlist cannot be read and was moved to keptAs.
std::string KeptAsideText(const std::string& autosave, const std::string& keptAs) {
  // The message joins three parts with CRLF: the read error, the note that nothing was restored,
  // and the name the file was kept under.
  return "Cannot read file \"" + autosave +
         "\".\r\nThe playlist kept from the last session was not restored. The file is kept as \"" +
         keptAs + "\".";
}

// A kept playlist that cannot be read at start is moved aside under a name of its own (never
// over an earlier one), so the autosave at close cannot write over it.
TEST_F(PlaylistDocumentTest, UnreadableAutosaveIsKeptAsideAndNeverOverwritten) {
  struct Case {
    const char* what;
    bool failOpen;
    Names earlier;  // suffixes of files kept aside before
    std::string keptAs;
  };
  // The aside name is the first free one among .unreadable, .unreadable1 and .unreadable2, so an
  // earlier kept file is never overwritten.
  const std::vector<Case> cases = {
      {"read fails", false, {}, ".unreadable"},
      {"open fails, one kept before", true, {".unreadable"}, ".unreadable1"},
      {"two kept before", false, {".unreadable", ".unreadable1"}, ".unreadable2"},
  };
  const std::string autosave = document.autosavePath();
  const std::string kept = "#EXTM3U\r\n#EXTINF: 60,Kept\r\na.mp3\r\n";
  Track("a", 60);
  const std::string b = Track("b", 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.write("songloom.m3u", kept);
    // Each earlier aside file holds its own suffix as content, so it can be checked as untouched
    // later.
    for (const std::string& suffix : c.earlier) dir.write("songloom.m3u" + suffix, suffix);
    fs.failOpenRead = c.failOpen;
    // Exactly one of the two failures is active per case, either the open or the read.
    fs.failRead = !c.failOpen;
    EXPECT_FALSE(document.RestoreAutosave());
    // The flags are reset before any later read or write of this case.
    fs.failOpenRead = fs.failRead = false;
    EXPECT_EQ(dialogs.texts(DialogKind::Error).back(), KeptAsideText(autosave, autosave + c.keptAs));
    EXPECT_TRUE(playlist.isEmpty());
    EXPECT_EQ(ReadFileBytes(autosave + c.keptAs), kept);

    Fill({b});
    // After the move aside, the autosave at close writes normally and leaves every aside file as
    // it was.
    EXPECT_TRUE(document.WriteAutosave());
    EXPECT_EQ(ReadFileBytes(autosave), "#EXTM3U\r\n#EXTINF: 30,b\r\nb.mp3\r\n");
    EXPECT_EQ(ReadFileBytes(autosave + c.keptAs), kept);
    for (const std::string& suffix : c.earlier) EXPECT_EQ(ReadFileBytes(autosave + suffix), suffix);
    tables.ClearGrid(playlist);
    // The aside files are removed so that the next case starts with only the earlier files it
    // writes itself.
    for (const char* suffix : {".unreadable", ".unreadable1", ".unreadable2"})
      std::filesystem::remove(autosave + suffix);
  }
  // There is exactly one error per case, the one from the failed restore.
  EXPECT_EQ(dialogs.texts(DialogKind::Error).size(), cases.size());
}

// The same when the file cannot be renamed aside at start: the autosave at close tries again
// and, failing, writes nothing over the unreadable file and says so.
TEST(UnreadableAutosaveTest, NotMovedAsideMeansNotOverwritten) {
  // Renames to a name with ".unreadable" in it fail while refuseAside is set; the autosave's
  // own replacement still works.
  struct AsideRefusingFileSystem : FaultyFileSystem {
    bool refuseAside = true;
    bool rename(const std::string& from, const std::string& to) override {
      // Only renames to a ".unreadable" name are refused, so the autosave's own replacement of its
      // file still succeeds.
      if (refuseAside && to.find(".unreadable") != std::string::npos) return false;
      return FaultyFileSystem::rename(from, to);
    }
  };
  // This test builds its own set of objects because it needs a file system type that the fixture
  // does not provide.
  TempDir dir;
  AsideRefusingFileSystem fs;
  TMPEGaudio analyser{fs};
  TrackTables tables{analyser, fs};
  ScriptedDialogs dialogs;
  Mrng random;
  PlaylistEditor editor{tables, dialogs, random, [] { return 1u; }};
  const std::string autosave = dir.file("songloom.m3u");
  PlaylistDocument document{tables, editor, dialogs, autosave};
  tables.SetUpColumns();
  editor.Renumber();
  const std::string kept = "#EXTM3U\r\n#EXTINF: 60,Kept\r\na.mp3\r\n";
  dir.write("songloom.m3u", kept);

  fs.failRead = true;
  // Both the read and the move aside fail, so the message says the file will be moved before the
  // next save.
  EXPECT_FALSE(document.RestoreAutosave());
  fs.failRead = false;
  EXPECT_EQ(dialogs.texts(DialogKind::Error),
            Names{"Cannot read file \"" + autosave +
                  "\".\r\nThe playlist kept from the last session was not restored. It could not "
                  "be renamed to \"" +
                  autosave +
                  ".unreadable\" now; it will be kept there before the playlist is saved again."});

  // The row is filled directly from the item, and b.mp3 holds only "b".
  ASSERT_TRUE(tables.FillRowFromItem(tables.grid(GridId::Playlist), 1, FileItem(dir.write("b.mp3", "b"))));
  // The retry of the move is still refused, so the autosave returns false and writes nothing. The
  // autosave file keeps its bytes, and only b.mp3 and it remain in the folder.
  EXPECT_FALSE(document.WriteAutosave());
  EXPECT_EQ(dialogs.texts(DialogKind::Error).back(),
            "The playlist was not saved: \"" + autosave +
                "\" could not be read at start and could not be renamed to \"" + autosave +
                ".unreadable\", so it is kept as it is.");
  EXPECT_EQ(ReadFileBytes(autosave), kept);
  EXPECT_EQ(SortedFolderNames(dir.path()), (Names{"b.mp3", "songloom.m3u"}));

  // Once renames are allowed, the autosave first moves the old file to .unreadable and then writes
  // the new playlist. The error count stays at two.
  fs.refuseAside = false;
  EXPECT_TRUE(document.WriteAutosave());
  EXPECT_EQ(ReadFileBytes(autosave + ".unreadable"), kept);
  EXPECT_EQ(ReadFileBytes(autosave), "#EXTM3U\r\n#EXTINF: 0,b\r\nb.mp3\r\n");
  EXPECT_EQ(dialogs.texts(DialogKind::Error).size(), 2u);
}

}  // namespace
