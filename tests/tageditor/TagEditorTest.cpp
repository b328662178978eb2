/*
 * Tests the tag editor end to end on temporary MP3 files. ScriptedDialogs answers the editor's
 * dialogs in advance and records what each showed; the files are then read back from disk and the
 * grid cells and totals checked. Failures are injected through FaultyFileSystem, often from inside
 * the scripted edit so they strike while the dialog is open. The fixture owns one set of tables
 * over its file system, while OneRowWindow builds a fresh set for each table-driven case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "metadata/MPEGaudio.h"
#include "support/FaultyFileSystem.h"
#include "support/Mp3Builder.h"
#include "support/ScriptedDialogs.h"
#include "support/TagBuilder.h"
#include "support/TempDir.h"
#include "tageditor/SeveralTags.h"
#include "tageditor/TagEditor.h"
#include "tracks/PlaylistEditor.h"
#include "tracks/TrackColumns.h"
#include "tracks/TrackTexts.h"

namespace {

using namespace std::string_literals;

// Twenty default MPEG frames serve as the audio behind every tag, so each test file parses as MP3.
const std::string kAudio = Mp3Frames(MpegFrame{}, 20);

// Builds an ID3v2.4 frame whose payload is the given text, for the version 4 tag case.
std::string Text24(std::string_view id, std::string_view text) {
  return Id3v2Frame24(id, Id3v2TextPayload(text));
}

// Uses an analyser of its own, so the result comes from the bytes on disk and not from any grid
// row.
TagTexts TextsInFile(const std::string& path) {
  TMPEGaudio analyser;
  recMP3Info info;
  ReadTrackInfo(analyser, path, info);
  return TagTextsOf(info);
}

// The tables of a window with one file in the playlist, the playlist side active, and the tag
// editor over them with its dialogs scripted.
struct OneRowWindow {
  // The new grid's row 1 is filled in place rather than appended; a failed fill fails the case.
  OneRowWindow(platform::FileSystem& fs, const std::string& path)
      : analyser(fs), tables(analyser, fs) {
    tables.SetUpColumns();
    EXPECT_TRUE(tables.FillRowFromItem(grid(), 1, FileItem(path)));
  }
  TrackGrid& grid() { return tables.grid(GridId::Playlist); }

  TMPEGaudio analyser;
  TrackTables tables;
  ScriptedDialogs dialogs;
  // Declared after tables and dialogs, so both are built before the editor takes references to
  // them; dialogs serves as both dialog arguments.
  TagEditor editor{tables, dialogs, dialogs};
};

// The tag editor over the window's tables, its dialogs scripted, with the playlist side active.
class TagEditorTest : public ::testing::Test {
 protected:
  TagEditorTest() { tables.SetUpColumns(); }

  // The editor opened from the window's active grid.
  int ShowTagEditor(bool fromPlayer, const std::string& playerFile) {
    return editor.ShowTagEditor(tables.grid(active), fromPlayer, playerFile);
  }

  // Appends the file to the grid; returns its row.
  int Add(TrackGrid& grid, const std::string& path) {
    // An empty grid already has row 1 to fill; otherwise a row is added at the end and its number
    // used.
    const int row = grid.isEmpty() ? 1 : grid.addRow();
    EXPECT_TRUE(tables.FillRowFromItem(grid, row, FileItem(path)));
    return row;
  }
  std::string Cell(const TrackGrid& grid, int row, std::string_view column) const {
    // Looks the column up by name, so the checks do not depend on column order.
    return grid.cell(row, tables.ColumnByName(grid, column));
  }
  std::vector<std::string> Row(const TrackGrid& grid, int row) const {
    std::vector<std::string> cells;
    for (int col = 0; col < grid.columnCount(); ++col) cells.push_back(grid.cell(row, col));
    return cells;
  }
  TrackGrid& playlist() { return tables.grid(GridId::Playlist); }

  TempDir dir;
  FaultyFileSystem fs;
  TMPEGaudio analyser{fs};
  TrackTables tables{analyser, fs};
  ScriptedDialogs dialogs;
  // Built last for the same reason as in OneRowWindow: its tables and dialogs must exist first.
  TagEditor editor{tables, dialogs, dialogs};
  GridId active = GridId::Playlist;  // the window's active grid
};

// The editor on a playlist row: what it shows, what the file holds afterwards, and the track
// name the row then has (made from the new tags).
TEST_F(TagEditorTest, WhatTheEditorShowsAndWrites) {
  struct Case {
    const char* name;
    std::string file;
    std::function<void(TagTexts&)> edit;  // null: Cancel
    TagTexts shown;
    TagTexts after;
    std::string trackName;
    // Further checks on the file's bytes before and after.
    std::function<void(const std::string&, const std::string&)> check = nullptr;
  };
  const std::string v1 = Id3v1Block({.title = "V1 Title",
                                     .artist = "V1 Artist",
                                     .album = "V1 Album",
                                     .year = "1999",
                                     .genre = 17});
  const std::string picture(3000, '\x5A');
  // Longer than the 245 characters the editor shows, so the comment case can check that the full
  // text survives a write.
  const std::string longComment(600, 'L');
  const std::vector<Case> cases = {
      {"Cancel writes nothing",
       Id3v23TextTag({.title = "Old", .artist = "A"}) + kAudio,
       nullptr,
       {.title = "Old", .artist = "A"},
       {.title = "Old", .artist = "A"},
       "A - Old",
       [](const std::string& before, const std::string& after) { EXPECT_EQ(after, before); }},
      {"an ID3v1 tag only",
       kAudio + v1,
       [](TagTexts& t) { t.title = "New Title"; },
       {"V1 Title", "V1 Artist", "V1 Album", "1999", "Rock", ""},
       {"New Title", "V1 Artist", "V1 Album", "1999", "Rock", ""},
       "V1 Artist - New Title",
       [](const std::string&, const std::string& after) {
         // A file that held only an ID3v1 tag gains an ID3v2.3 header at its start.
         EXPECT_EQ(after.substr(0, 4), std::string("ID3\x03"));
         // The ID3v1 tag gets the changed title; its other fields keep their bytes.
         EXPECT_EQ(after.substr(after.size() - 128), Id3v1Block({.title = "New Title",
                                                                  .artist = "V1 Artist",
                                                                  .album = "V1 Album",
                                                                  .year = "1999",
                                                                  .genre = 17}));
       }},
      {"texts are trimmed",
       Id3v23TextTag({.title = "Old"}) + kAudio,
       [](TagTexts& t) {
         // Leading and trailing spaces and tabs are dropped on write, as the expected texts show.
         t.title = "  Padded \t";
         t.artist = " X ";
         t.comment = "\tnote  ";
       },
       {.title = "Old"},
       {.title = "Padded", .artist = "X", .comment = "note"},
       "X - Padded"},
      {"an empty genre writes no TCON",
       Id3v23TextTag({.title = "T", .genre = "Rock"}) + kAudio,
       [](TagTexts& t) { t.genre = ""; },
       {.title = "T", .genre = "Rock"},
       {.title = "T"},
       " - T",
       [](const std::string&, const std::string& after) {
         EXPECT_EQ(after.find("TCON"), std::string::npos);
       }},
      {"a typed genre",
       Id3v23TextTag({.title = "T"}) + kAudio,
       [](TagTexts& t) { t.genre = "Chiptune Polka"; },
       {.title = "T"},
       {.title = "T", .genre = "Chiptune Polka"},
       " - T"},
      {"no artist and no title: the file's name",
       Id3v23TextTag({.title = "T", .artist = "A"}) + kAudio,
       [](TagTexts& t) { t.title = t.artist = ""; },
       {.title = "T", .artist = "A"},
       {},
       "a"},
      {"texts in any script",
       Id3v23TextTag({.title = "T"}) + kAudio,
       [](TagTexts& t) {
         t.title = "Ærø café";   // Latin-1
         t.artist = "東京事変";  // UTF-16
         t.comment = "Ελληνικά";
       },
       {.title = "T"},
       {.title = "Ærø café", .artist = "東京事変", .comment = "Ελληνικά"},
       "東京事変 - Ærø café"},
      {"a 2.4 tag shows its texts and keeps its picture",
       Id3v2Tag(4, Text24("TIT2", "Four") + Text24("TPE1", "Artist 4") +
                       Id3v2Frame24("APIC", Id3v2TextPayload(std::string("image/png\0\x03\0", 13)) +
                                                picture)) +
           kAudio,
       [](TagTexts& t) { t.album = "New Album"; },
       {.title = "Four", .artist = "Artist 4"},
       {.title = "Four", .artist = "Artist 4", .album = "New Album"},
       "Artist 4 - Four",
       [&picture](const std::string&, const std::string& after) {
         // The 2.4 tag is rewritten as 2.3 and still holds the APIC frame with its picture bytes.
         EXPECT_EQ(after.substr(0, 4), std::string("ID3\x03"));
         EXPECT_NE(after.find("APIC"), std::string::npos);
         EXPECT_NE(after.find(picture), std::string::npos);
       }},
      {"a comment longer than what is shown keeps its end",
       Id3v2Tag(3, Id3v2Frame23("TIT2", Id3v2TextPayload("T")) +
                       Id3v2Frame23("COMM", Id3v2TextPayload("eng\0"s + longComment))) +
           kAudio,
       [](TagTexts& t) { t.title = "New"; },
       {.title = "T", .comment = longComment.substr(0, 245)},
       {.title = "New", .comment = longComment.substr(0, 245)},
       " - New",
       [&longComment](const std::string&, const std::string& after) {
         // The editor showed only 245 characters, yet the file keeps all 600, as the comment was
         // not edited.
         EXPECT_NE(after.find(longComment), std::string::npos);
       }},
      {"a 2.2 tag shows its texts",
       Id3v2Tag(2, Id3v2Frame22("TT2", Id3v2TextPayload("Two")) +
                       Id3v2Frame22("TP1", Id3v2TextPayload("Artist 2"))) +
           kAudio,
       [](TagTexts& t) { t.year = "2002"; },
       {.title = "Two", .artist = "Artist 2"},
       {.title = "Two", .artist = "Artist 2", .year = "2002"},
       "Artist 2 - Two"},
  };
  // Each case gets its own temporary folder and window, so the same name a.mp3 and a fresh script
  // are reused without clashing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir files;
    const std::string path = files.write("a.mp3", c.file);
    OneRowWindow window(fs, path);
    TrackGrid& grid = window.grid();
    const std::vector<std::string> before = Row(grid, 1);
    ScriptedDialogs& script = window.dialogs;
    if (c.edit) {
      script.willUpdateTag(c.edit);
    } else {
      script.willCancelTag();
    }

    // Returns the number of rows refreshed: one after Update, zero after Cancel.
    const int refreshed = window.editor.ShowTagEditor(window.grid(), false, {});

    ASSERT_EQ(script.tagEditors().size(), 1u);
    EXPECT_EQ(script.tagEditors()[0].view.texts, c.shown);
    EXPECT_EQ(TextsInFile(path), c.after);
    EXPECT_EQ(grid.cell(1, kPlaylistTrackNameColumn), c.trackName);
    EXPECT_EQ(refreshed, c.edit ? 1 : 0);
    if (!c.edit) {
      // After Cancel the whole row, not only the track name, must be as it was.
      EXPECT_EQ(Row(grid, 1), before);
    }
    // Compares the bytes the case was built from with the bytes now on disk.
    if (c.check) c.check(c.file, ReadFileBytes(path));
    // None of these cases may raise an error message.
    EXPECT_TRUE(script.texts(DialogKind::Error).empty());
  }
}

TEST_F(TagEditorTest, AFailedWriteSaysWhyAndShowsTheTypedTextsAgain) {
  struct Case {
    const char* name;
    std::function<void(FaultyFileSystem&, const std::string&)> inject;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"the file went away",
       [](FaultyFileSystem&, const std::string& path) { std::filesystem::remove(path); },
       "The file does not exist."},
      {"the folder takes no new file",
       [](FaultyFileSystem& f, const std::string&) { f.failCreate = true; },
       "Its folder is not writable."},
      {"the disk is full",
       [](FaultyFileSystem& f, const std::string&) {
         // The write is cut at 100 bytes and the free space reads 100, so the failure is reported
         // as a full disk.
         f.failWriteAfterBytes = true;
         f.writeLimit = 100;
         f.freeSpaceOverride = 100;
       },
       "The disk is full."},
      {"the new file cannot be written",
       [](FaultyFileSystem& f, const std::string&) { f.failFlush = true; },
       "The new file could not be written."},
      {"the file cannot be replaced",
       [](FaultyFileSystem& f, const std::string&) { f.failRename = true; },
       "The file could not be replaced."},
      {"the file cannot be read",
       [](FaultyFileSystem& f, const std::string&) { f.failOpenRead = true; },
       "The file cannot be read."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir files;
    const std::string original = Id3v23TextTag({.title = "Old", .artist = "A"}, 500) + kAudio;
    const std::string path = files.write("a.mp3", original);
    // Each case gets its own FaultyFileSystem, so a switch set in one case cannot reach the next.
    FaultyFileSystem faulty;
    OneRowWindow window(faulty, path);
    const std::vector<std::string> before = Row(window.grid(), 1);
    ScriptedDialogs& script = window.dialogs;
    script.willUpdateTag([&](TagTexts& t) {
      t.title = "Typed";
      t.comment = "kept";
      c.inject(faulty, path);  // the failure strikes while the dialog is open
    });
    // After the error the editor reopens; this second answer cancels it, so the call returns 0.
    script.willCancelTag();

    EXPECT_EQ(window.editor.ShowTagEditor(window.grid(), false, {}), 0);

    EXPECT_EQ(script.texts(DialogKind::Error),
              std::vector<std::string>{"Cannot write the tag of file \"" + path + "\". " +
                                       c.reason + " The file is unchanged."});
    ASSERT_EQ(script.tagEditors().size(), 2u);
    // The reopened editor shows what was typed, not the file's contents, together with the
    // untouched artist.
    EXPECT_EQ(script.tagEditors()[1].view.texts,
              (TagTexts{.title = "Typed", .artist = "A", .comment = "kept"}));
    EXPECT_EQ(script.tagEditors()[1].view.edtFile, path);
    // In the first case the file was deleted, so nothing remains to compare; otherwise the bytes
    // must be the original ones.
    const bool gone = !std::filesystem::exists(path);
    EXPECT_EQ(ReadFileBytes(path), gone ? "" : original);
    EXPECT_EQ(SortedFolderNames(files.path()).size(), gone ? 0u : 1u);  // no temporary file
    EXPECT_EQ(Row(window.grid(), 1), before);
  }
}

TEST_F(TagEditorTest, UpdateAfterAFailureWritesWhatWasTyped) {
  const std::string path = dir.write("a.mp3", Id3v23TextTag({.title = "Old"}) + kAudio);
  Add(playlist(), path);
  dialogs.willUpdateTag([&](TagTexts& t) {
    t.title = "Typed";
    fs.failRename = true;
  });
  dialogs.willUpdateTag([&](TagTexts&) { fs.failRename = false; });  // tries again as it stands
  // The first Update fails on the rename and reopens the editor with the typed title; the second,
  // with the rename allowed again, writes it, so one row is refreshed and exactly one error is
  // shown.
  EXPECT_EQ(ShowTagEditor(false, {}), 1);
  EXPECT_EQ(dialogs.texts(DialogKind::Error).size(), 1u);
  EXPECT_EQ(TextsInFile(path).title, "Typed");
  EXPECT_EQ(Cell(playlist(), 1, kColumnTitle), "Typed");
}

// The fields below the texts and the cover are shown as read and written as left; a cover set
// before a failed write is still set when the person tries again.
TEST_F(TagEditorTest, TheFieldsBelowAndTheCoverAreShownAndWritten) {
  // A second picture frame besides the one the editor shows; the last check finds its bytes
  // unchanged in the rewritten file.
  const std::string back = Id3v2Frame23("APIC", "\0image/png\0\x04" "b\0BACK"s);
  // TRCK "5/12" is split into track 5 and total 12 in the view, as the first check shows.
  const std::string path = dir.write(
      "a.mp3", Id3v2Tag(3, Id3v2Frame23("TRCK", "\0" "5/12"s) + Id3v2Frame23("TPE2", "\0Various"s) +
                               Id3v2Frame23("APIC", "\0image/png\0\x03\0FRONT"s) + back) +
                   kAudio);
  Add(playlist(), path);
  const ID3v2Picture cover{"image/jpeg", 3, "", "\xFF\xD8\xFFNEW"};
  // The first Update changes the total, empties the album artist, adds a composer and sets a new
  // cover before the rename fails; the second retries with those values as they stand.
  dialogs.willUpdateTagInput([&](TagEditorInput& input) {
    input.more.trackTotal = "13";
    input.more.albumArtist = "";
    input.more.composer = "Bach";
    input.cover = CoverEdit{cover};
    fs.failRename = true;
  });
  dialogs.willUpdateTagInput([&](TagEditorInput&) { fs.failRename = false; });
  EXPECT_EQ(ShowTagEditor(false, {}), 1);

  ASSERT_EQ(dialogs.tagEditors().size(), 2u);
  const TagEditorView& first = dialogs.tagEditors()[0].view;
  EXPECT_EQ(first.more, (MoreTagFields{.track = "5", .trackTotal = "12", .albumArtist = "Various"}));
  ASSERT_TRUE(first.cover);
  EXPECT_EQ(first.cover->data, "FRONT");
  // The reopened editor still carries the cover change made before the failed write.
  EXPECT_EQ(dialogs.tagEditors()[1].view.coverChange, CoverEdit{cover});
  const TagExtras after = ReadTagExtras(fs, path);
  // Emptying the album artist removed it, and the track number kept from the file pairs with the
  // new total.
  EXPECT_EQ(after.fields, (MoreTagFields{.track = "5", .trackTotal = "13", .composer = "Bach"}));
  ASSERT_TRUE(after.cover);
  EXPECT_EQ(after.cover->data, cover.data);
  EXPECT_NE(ReadFileBytes(path).find(back), std::string::npos);
}

// Several selected files: one dialog, each file written with its own values where left
// "(different)"; a file that cannot be written stays as it was, the others are written, and one
// message names it.
TEST_F(TagEditorTest, SeveralSelectedFilesAreEditedTogether) {
  const std::string a = dir.write("a.mp3", Id3v23TextTag({.title = "One", .artist = "Band"}) + kAudio);
  const std::string b = dir.write("b.mp3", Id3v23TextTag({.title = "Two", .artist = "Band"}) + kAudio);
  const std::string c = dir.write("c.mp3", Id3v23TextTag({.title = "Three", .artist = "Band"}) + kAudio);
  for (const std::string& path : {a, b, c}) Add(playlist(), path);
  playlist().selection().selectRange(1, 3);
  const std::string bBefore = ReadFileBytes(b);
  // Only the rename onto b fails, so a and c are written and b is reported.
  fs.refusedRenameTargets = {b};
  dialogs.willUpdateTagInput([](TagEditorInput& input) {
    input.texts.artist = "New Band";
    input.more.trackTotal = "3";
  });
  // Two of the three files are written, so two rows are refreshed.
  EXPECT_EQ(ShowTagEditor(false, {}), 2);

  ASSERT_EQ(dialogs.tagEditors().size(), 1u);
  EXPECT_EQ(dialogs.tagEditors()[0].view.edtFile, "3 files");
  EXPECT_EQ(dialogs.tagEditors()[0].view.texts.title, kDifferentText);
  EXPECT_EQ(TextsInFile(a), (TagTexts{.title = "One", .artist = "New Band"}));
  EXPECT_EQ(TextsInFile(c), (TagTexts{.title = "Three", .artist = "New Band"}));
  EXPECT_EQ(ReadTagExtras(fs, c).fields.trackTotal, "");  // a total without a number is nothing
  EXPECT_EQ(ReadFileBytes(b), bBefore);
  // Row 3 holds c and row 2 holds b, so only row 3 shows the new artist.
  EXPECT_EQ(Cell(playlist(), 3, kColumnArtist), "New Band");
  EXPECT_EQ(Cell(playlist(), 2, kColumnArtist), "Band");
  EXPECT_EQ(dialogs.texts(DialogKind::Error),
            std::vector<std::string>{
                "The tags of these files could not be written; they are unchanged:\r\n" + b +
                ": The file could not be replaced."});
  // Writing several files shows one add-items progress view, relabelled for tags, whose count ends
  // at the two written.
  ASSERT_EQ(dialogs.addItemsViews().size(), 1u);
  EXPECT_EQ(dialogs.addItemsViews()[0].caption, "Writing Tags...");
  EXPECT_EQ(dialogs.addItemsViews()[0].lblAdd1, "Tags Written:");
  EXPECT_EQ(dialogs.addItemsViews()[0].lblAdd2, "2");
}

// The player may read another file with the window's analyser while the dialog is open.
TEST_F(TagEditorTest, TheUpdateIsBuiltFromWhatWasReadForTheEditedFile) {
  const std::string mine =
      dir.write("a.mp3", Id3v2Tag(3, Id3v2Frame23("TIT2", Id3v2TextPayload("Mine")) +
                                         Id3v2Frame23("TCOM", Id3v2TextPayload("My Composer"))) +
                             kAudio);
  const std::string other =
      dir.write("b.mp3", Id3v2Tag(3, Id3v2Frame23("TIT2", Id3v2TextPayload("Other")) +
                                         Id3v2Frame23("TCOM", Id3v2TextPayload("Other Composer"))) +
                             kAudio);
  Add(playlist(), mine);
  dialogs.willUpdateTag([&](TagTexts& t) {
    t.year = "2001";
    analyser.AnalyzeFile(other);  // the next track starts
  });
  // The tag of a.mp3 must keep its own title and composer and gain the year, even though the
  // analyser last read b.mp3.
  ShowTagEditor(false, {});
  TID3v2 tag;
  ASSERT_TRUE(tag.LoadTag(mine));
  EXPECT_EQ(tag.title(), "Mine");
  EXPECT_EQ(tag.composer(), "My Composer");
  EXPECT_EQ(tag.year(), "2001");
}

TEST_F(TagEditorTest, TheRowsSizeAndTheTotalsFollowTheNewSize) {
  const std::string path = dir.write("a.mp3", Id3v23TextTag({.title = "T"}, 0, 4000) + kAudio);
  Add(playlist(), dir.write("b.mp3", kAudio));
  Add(playlist(), path);
  playlist().selection().setCurrentRow(2);
  const recMP3Size before = tables.MP3Size(playlist());
  dialogs.willUpdateTag([](TagTexts& t) { t.title = "New"; });  // the padding goes
  ShowTagEditor(false, {});
  const std::int64_t size = std::filesystem::file_size(path);
  // Guards that the file did shrink, so the checks below test a real change of size.
  ASSERT_LT(size, static_cast<std::int64_t>(kAudio.size()) + 4000);
  EXPECT_EQ(Cell(playlist(), 2, kColumnSize), SizeText(size));
  EXPECT_EQ(Cell(playlist(), 2, kColumnSize2), std::to_string(size));
  const recMP3Size& after = tables.MP3Size(playlist());
  // The playlist total is b's size, the length of kAudio as b holds bare audio, plus the new size
  // of a.
  EXPECT_EQ(after.Size, static_cast<std::int64_t>(kAudio.size()) + size);
  // Only the size follows the rewrite; the count and duration stay as they were.
  EXPECT_EQ(after.Count, before.Count);
  EXPECT_DOUBLE_EQ(after.Duration, before.Duration);
}

// The same file in rows of several grids: a tag written from one of them reaches every row that
// holds the file, with its new size, and the totals of every grid follow; a typed track name
// stays. Emptying the playlist then leaves totals of exactly zero.
TEST_F(TagEditorTest, AnUpdateReachesEveryRowThatHoldsTheFile) {
  const std::string path = dir.write("a.mp3", Id3v23TextTag({.title = "T", .artist = "X"}, 0, 4000) + kAudio);
  const std::string other = dir.write("b.mp3", kAudio);
  TrackGrid& browser = tables.grid(GridId::Browser);
  TrackGrid& library = tables.grid(GridId::Library);
  Add(browser, other);
  const int edited = Add(browser, path);
  Add(library, path);
  Add(playlist(), path);
  Add(playlist(), other);
  Add(playlist(), path);
  // A track name typed into the second playlist copy of the file must survive the refresh.
  playlist().setCell(3, kPlaylistTrackNameColumn, "Typed");
  browser.selection().setCurrentRow(edited);
  // The edit starts from the browser row, not from the playlist.
  active = GridId::Browser;
  dialogs.willUpdateTag([](TagTexts& t) { t.title = "New"; });  // the padding goes

  ShowTagEditor(false, {});

  const std::int64_t size = std::filesystem::file_size(path);
  const std::int64_t otherSize = std::filesystem::file_size(other);
  ASSERT_LT(size, static_cast<std::int64_t>(kAudio.size()) + 4000);
  const struct {
    TrackGrid* grid;
    int row;
  } rows[] = {{&browser, edited}, {&library, 1}, {&playlist(), 1}, {&playlist(), 3}};
  for (const auto& [grid, row] : rows) {
    // Tags each trace with grid index times ten plus row, to tell the rows apart in a failure
    // message.
    SCOPED_TRACE(tables.GridIndex(*grid) * 10 + row);
    EXPECT_EQ(Cell(*grid, row, kColumnTitle), "New");
    EXPECT_EQ(Cell(*grid, row, kColumnSize), SizeText(size));
    EXPECT_EQ(Cell(*grid, row, kColumnSize2), std::to_string(size));
    EXPECT_EQ(grid->rowTotals(row).size, size);
  }
  EXPECT_EQ(tables.MP3Size(browser).Size, size + otherSize);
  EXPECT_EQ(tables.MP3Size(library).Size, size);
  // The playlist holds a twice and b once.
  EXPECT_EQ(tables.MP3Size(playlist()).Size, 2 * size + otherSize);
  // Row 1's name is rebuilt from artist and title; row 3 keeps the typed one.
  EXPECT_EQ(playlist().cell(1, kPlaylistTrackNameColumn), "X - New");
  EXPECT_EQ(playlist().cell(3, kPlaylistTrackNameColumn), "Typed");

  Mrng random;
  PlaylistEditor playlistEditor(tables, dialogs, random);
  playlist().selection().selectAll();
  // Removing every playlist row must bring the totals to exactly zero, with nothing left over from
  // the sizes changed above.
  playlistEditor.actRemoveSelExecute();
  EXPECT_EQ(playlistEditor.lblInfo2(), "Total: 0 tracks | 00:00 | 0");
  EXPECT_EQ(tables.MP3Size(playlist()).Size, 0);
}

TEST_F(TagEditorTest, NothingOpensWhileAFolderRowIsCurrentInTheActiveBrowserGrid) {
  TrackGrid& browser = tables.grid(GridId::Browser);
  // Row 1 of the browser is a folder; while it is current the editor opens neither for a row nor
  // for the player's file.
  ASSERT_TRUE(tables.FillRowFromItem(browser, 1, FolderItem(dir.path(), "sub")));
  const std::string path = dir.write("a.mp3", kAudio);
  Add(browser, path);
  browser.selection().setCurrentRow(1);
  active = GridId::Browser;
  EXPECT_EQ(ShowTagEditor(false, {}), 0);
  EXPECT_EQ(ShowTagEditor(true, path), 0);
  EXPECT_TRUE(dialogs.tagEditors().empty());

  browser.selection().setCurrentRow(2);  // an MP3 row: both open
  // One cancel for each opening; an unused answer would fail the test when the script is
  // destroyed.
  dialogs.willCancelTag().willCancelTag();
  ShowTagEditor(false, {});
  ShowTagEditor(true, path);
  EXPECT_EQ(dialogs.tagEditors().size(), 2u);
}

// The rows refreshed are those that hold the edited file when the update is written, whatever
// happened to them while the dialog was open, whether the editor was opened from a row or from
// the player (which need not have started any row).
TEST_F(TagEditorTest, AnUpdateRefreshesTheRowsThatHoldTheFileWhenItIsWritten) {
  struct Case {
    const char* name;
    bool fromPlayer;
    std::function<void(TrackTables&, TrackGrid&)> meanwhile;  // while the dialog is open
    int refreshed;
  };
  const std::vector<Case> cases = {
      {"the row is still there", false, [](TrackTables&, TrackGrid&) {}, 1},
      {"from the player", true, [](TrackTables&, TrackGrid&) {}, 1},
      {"the row moved", false, [](TrackTables&, TrackGrid& g) { g.moveRow(1, 2); }, 1},
      {"the row was removed", true, [](TrackTables&, TrackGrid& g) { g.removeRow(1); }, 0},
      {"the row now holds another file", false,
       [](TrackTables& t, TrackGrid& g) { t.SetCellByName(g, 1, "/x/other.mp3", kColumnPath); },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's tables are shared across cases, so the playlist is cleared and both files
    // written again for each.
    tables.ClearGrid(playlist());
    const std::string a = dir.write("a.mp3", Id3v23TextTag({.title = "A"}) + kAudio);
    const std::string b = dir.write("b.mp3", Id3v23TextTag({.title = "B"}) + kAudio);
    Add(playlist(), a);
    Add(playlist(), b);
    playlist().selection().setCurrentRow(1);
    // The row's ID follows it through moves and is used afterwards to find it wherever it went.
    const std::string id = tables.RowID(playlist(), 1);
    // From the player the active grid is the browser, so any playlist refresh can only come from
    // matching the file.
    active = c.fromPlayer ? GridId::Browser : GridId::Playlist;
    dialogs.willUpdateTag([&](TagTexts& t) {
      t.title = "A2";
      c.meanwhile(tables, playlist());
    });
    // Rows are matched when the update is written: a moved row is still found, while a removed row
    // or one now holding another path is not.
    EXPECT_EQ(ShowTagEditor(c.fromPlayer, a), c.refreshed);
    const int row = tables.RowByID(playlist(), id);
    // A removed row is no longer found by its ID, so no positive row comes back and the title
    // check is skipped.
    if (row > 0) {
      EXPECT_EQ(Cell(playlist(), row, kColumnTitle), c.refreshed ? "A2" : "A");
    }
    // The other row, b, must keep its title in every case.
    const int other = tables.RowByID(playlist(), tables.RowID(playlist(), row == 1 ? 2 : 1));
    EXPECT_EQ(Cell(playlist(), other, kColumnTitle), "B");
    // The file itself is written in every case, whether or not a row is refreshed.
    EXPECT_EQ(TextsInFile(a).title, "A2");
  }
}

}  // namespace
