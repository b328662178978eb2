/*
 * Tests finding a playlist's missing files in a library catalog. The fixture builds a five-row
 * playlist, moves or deletes four of its files and records where the library now sees them, so
 * every test starts with four files missing and two of them findable. The finder asks a yes-or-no
 * question with the counts, relinks on Yes as one undoable step, and names files that were not
 * found or were found more than once. CompilationBuilder reaches the same offer through its
 * OfferMissingFiles hook.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "browser/MissingFilesFinder.h"
#include "compile/CompilationBuilder.h"
#include "compile/CompilationMessages.h"
#include "tracks/PlaylistFixture.h"
#include "tracks/TrackColumns.h"

namespace {

namespace stdfs = std::filesystem;
using Names = std::vector<std::string>;

// A playlist whose files were moved (one kept its name, one was renamed, one has two copies in
// the library, one is gone) and a library that knows where the moved ones are now.
class MissingFilesFinderTest : public PlaylistFixture {
 protected:
  MissingFilesFinderTest() {
    const std::string audio = Mp3Frames(MpegFrame{}, 10);
    // Row 1 is One, row 2 a file that stays, row 3 Two, row 4 Same with two copies of the audio
    // and row 5 None with three, so the tagged files differ in size.
    Fill({{"", Tagged("old/One.mp3", "Ann", "One", audio)},
          {"", Track("here", 1)},
          {"", Tagged("old/Two.mp3", "Bob", "Two", audio)},
          {"", Tagged("old/Same.mp3", "Cid", "Same", audio + audio)},
          {"", Tagged("old/None.mp3", "Dee", "None", audio + audio + audio)}});
    // Row 1's track name is edited so the tests can show that a relinked row keeps the name it was
    // given.
    editor.grdPlaylistCellValidate(1, kPlaylistTrackNameColumn, "Opener");
    dir.mkdir("new");
    Move("old/One.mp3", "new/One.mp3");
    Move("old/Two.mp3", "new/renamed.mp3");
    dir.mkdir("new/a");
    dir.mkdir("new/b");
    // Same is copied into b before being moved into a, which leaves two equal files in the library
    // and makes its match ambiguous.
    stdfs::copy_file(dir.file("old/Same.mp3"), dir.file("new/b/Same.mp3"));
    Move("old/Same.mp3", "new/a/Same.mp3");
    stdfs::remove(dir.file("old/None.mp3"));
    for (const char* path : {"new/One.mp3", "new/a/Same.mp3", "new/b/Same.mp3"})
      Keep(dir.file(path), "", "");
    Keep(dir.file("new/renamed.mp3"), "Bob", "Two");
    // A stored row whose file went since: found by its name and size, yet it relinks nothing.
    StoredTrack stale;
    stale.path = dir.file("gone/None.mp3");
    // This is None's original size, its tag plus three copies of the audio, so the stale row
    // matches the deleted file although its own file is gone.
    stale.size = 3 * static_cast<std::int64_t>(audio.size()) + TagSize("Dee", "None");
    library.apply({{stale}, {}});
  }

  std::string Tagged(const std::string& path, const std::string& artist, const std::string& title,
                     const std::string& audio) {
    dir.mkdir("old");
    return dir.write(path, Id3v23TextTag({.title = title, .artist = artist}) + audio);
  }
  static std::int64_t TagSize(const std::string& artist, const std::string& title) {
    return static_cast<std::int64_t>(Id3v23TextTag({.title = title, .artist = artist}).size());
  }
  void Move(const std::string& from, const std::string& to) {
    stdfs::rename(dir.file(from), dir.file(to));
  }
  // A library row of the file as it is now, with the artist and title given.
  void Keep(const std::string& path, const std::string& artist, const std::string& title) {
    StoredTrack row;
    row.path = path;
    row.size = static_cast<std::int64_t>(stdfs::file_size(path));
    row.info.size = row.size;
    row.info.artist = artist;
    row.info.title = title;
    library.apply({{row}, {}});
  }
  // Compares a row's text colour with red; the first test expects red on exactly the rows left
  // unlinked.
  bool Red(int row) { return playlist.appearance().rowTextColour(row) == kRed; }

  LibraryCatalog library;
  MissingFilesFinder finder{tables, editor, dialogs, library};
};

TEST_F(MissingFilesFinderTest, FoundFilesAreRelinkedAndTheOthersNamed) {
  dialogs.willAnswer(DialogAnswer::Yes);
  // One and Two are found once each, Same is found twice, and None only through the stale row, so
  // 4 are missing and 2 are found.
  finder.actFindMissingExecute();
  EXPECT_EQ(dialogs.texts(DialogKind::YesNo),
            Names{"4 files are missing; 2 were found in the library. Use them?"});
  EXPECT_EQ(dialogs.texts(DialogKind::Inform),
            Names{"Not found in the library:\r\nDee - None\r\n\r\n"
                  "Found more than once in the library:\r\nCid - Same"});
  // Rows 1 and 3 now point into new, the renamed file included, while rows 4 and 5 keep their old
  // paths.
  EXPECT_EQ(Column("Path"),
            (Names{dir.file("new/One.mp3"), dir.file("here.mp3"), dir.file("new/renamed.mp3"),
                   dir.file("old/Same.mp3"), dir.file("old/None.mp3")}));
  // Row 1 keeps its edited name, and the other rows keep the names built from their tags.
  EXPECT_EQ(TrackNames(), (Names{"Opener", "here", "Bob - Two", "Cid - Same", "Dee - None"}));
  EXPECT_EQ(Column("File Name"),
            (Names{"One.mp3", "here.mp3", "renamed.mp3", "Same.mp3", "None.mp3"}));
  EXPECT_EQ((std::vector<bool>{Red(1), Red(2), Red(3), Red(4), Red(5)}),
            (std::vector<bool>{false, false, false, true, true}));
}

// The relinking is one step: undone, the rows hold their old files again; redone, the new ones.
TEST_F(MissingFilesFinderTest, RelinkingIsAStepToUndo) {
  const Names paths = Column("Path");
  const Names names = TrackNames();
  dialogs.willAnswer(DialogAnswer::Yes);
  finder.actFindMissingExecute();
  const Names relinked = Column("Path");
  ASSERT_NE(relinked, paths);
  // The whole relink is one history entry under this caption.
  EXPECT_EQ(editor.history().undoCaption(), "Undo Find Missing Files");
  editor.actUndoExecute();
  EXPECT_EQ(Column("Path"), paths);
  EXPECT_EQ(TrackNames(), names);
  editor.actRedoExecute();
  EXPECT_EQ(Column("Path"), relinked);
}

TEST_F(MissingFilesFinderTest, NoKeepsThePlaylistAsItWas) {
  const Names paths = Column("Path");
  dialogs.willAnswer(DialogAnswer::No);
  finder.actFindMissingExecute();
  EXPECT_EQ(Column("Path"), paths);
  // After No, the note about files not found or found twice is still shown once.
  EXPECT_EQ(dialogs.texts(DialogKind::Inform).size(), 1u);
}

TEST_F(MissingFilesFinderTest, APlaylistWithNothingMissingSaysSo) {
  // Rows are removed from the highest number down so the lower numbers still name the same rows;
  // only row 2, whose file exists, is left.
  playlist.removeRow(5);
  playlist.removeRow(4);
  playlist.removeRow(3);
  playlist.removeRow(1);
  finder.actFindMissingExecute();
  EXPECT_EQ(dialogs.texts(DialogKind::Inform), Names{kNoMissingFilesMessage});
  EXPECT_TRUE(dialogs.texts(DialogKind::YesNo).empty());
}

// Yes relinks what was found and the compilation's check goes on with the rest; No stops at
// every missing file as before.
TEST_F(MissingFilesFinderTest, CreateCompilationOffersTheFilesFound) {
  CompilationBuilder builder{tables, editor, document, dialogs};
  builder.OfferMissingFiles = [this](int missing) { return finder.OfferFoundFiles(missing); };
  // No comes first and changes nothing, so the Yes round sees the same four missing files; after
  // two are relinked, the compilation still stops with two missing.
  for (const DialogAnswer answer : {DialogAnswer::No, DialogAnswer::Yes}) {
    dialogs.willAnswer(answer);
    EXPECT_EQ(builder.CreateMP3Compilation().outcome, CompilationOutcome::MissingFiles);
    EXPECT_EQ(dialogs.texts(DialogKind::Inform).back(),
              MissingFilesCompilationMessage(answer == DialogAnswer::Yes ? 2 : 4));
  }
  EXPECT_EQ(dialogs.texts(DialogKind::YesNo),
            Names(2, "4 files are missing; 2 were found in the library. Use them?"));
  // Index 2 is row 3, which now holds the renamed file.
  EXPECT_EQ(Column("Path")[2], dir.file("new/renamed.mp3"));
}

TEST(FoundInLibraryQuestionTest, CountsAreSpelledOut) {
  // One missing file or one found file switches the wording to the singular.
  EXPECT_EQ(FoundInLibraryQuestion(3, 2),
            "3 files are missing; 2 were found in the library. Use them?");
  EXPECT_EQ(FoundInLibraryQuestion(2, 1),
            "2 files are missing; 1 was found in the library. Use it?");
  EXPECT_EQ(FoundInLibraryQuestion(1, 1), "1 file is missing; 1 was found in the library. Use it?");
}

}  // namespace
