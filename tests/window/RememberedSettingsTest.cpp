/*
 * Tests the round trip of RememberedSettings through a SettingsStore. WriteRememberedSettings
 * stores each setting as text under a "section/name" key, and ReadRememberedSettings parses it
 * back. TakeRememberedSettings and RestoreRememberedSettings move the settings out of and into a
 * MainWindowCore. MemoryStore keeps the keys in a plain map, so tests can read the stored text and
 * damage single values. A value that fails to parse must reset only its own setting.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlayback.h"
#include "support/TempDir.h"
#include "window/MainWindowCore.h"
#include "window/RememberedSettings.h"

namespace {

// A SettingsStore over a std::map: read gives nullopt for an absent key, and write overwrites any
// earlier value.
class MemoryStore : public SettingsStore {
 public:
  std::map<std::string, std::string> values;
  std::optional<std::string> read(const std::string& key) const override {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
  void write(const std::string& key, const std::string& value) override { values[key] = value; }
};

// Sets every setting away from its default, so a field lost in the round trip shows up as a
// mismatch. The negative x, the non-ASCII folder and the punctuation in the playlist name test
// that such text survives storage.
RememberedSettings Everything() {
  RememberedSettings settings;
  settings.window = WindowPlacement{-20, 40, 1024, 700, true};
  settings.browserWidth = 600;
  settings.foldersWidth = 210;
  // Index 3 is the arrangement stored under "columns/playlist", as the damaged-value test relies
  // on.
  settings.columns[3] = {{"#", 30, false}, {"Track Name", 200, false}};
  settings.showMp3Files = false;
  settings.showPlaylists = true;
  settings.treeFolder = "/music/Björk";
  settings.typedPlaylistName = "Road Trip: Summer/2024 | Vol. 1";
  settings.dialogFolders = {{DialogFolder::Open, "/music/lists"},
                            {DialogFolder::Compile, "/media/stick"}};
  settings.volume = 4200;
  settings.repeat = true;
  settings.shuffle = true;
  settings.compilation.target = CompilationTarget::Dvd;
  settings.compilation.verify = false;
  settings.compilation.tracklist = true;
  settings.compilation.trackNames = false;
  settings.compilation.retag = true;
  settings.compilation.continueNumbering = true;
  settings.compilation.level = true;
  settings.compilation.levelling.target = -23.0;
  settings.compilation.disc = DiscSize::Dvd;
  settings.compilation.image = true;
  settings.compilation.gap = AudioGap::None;
  return settings;
}

// Beyond equality, a few raw texts pin the stored format: integers in decimal, booleans as
// "true"/"false", and enums as lower-case names. A level target of -23.0 is written as "-23".
// "compile/m3u" reads "default" because Everything never sets m3u.
TEST(RememberedSettingsTest, WhatIsWrittenIsReadBack) {
  MemoryStore store;
  WriteRememberedSettings(store, Everything());
  EXPECT_EQ(ReadRememberedSettings(store), Everything());
  EXPECT_EQ(store.values.at("player/volume"), "4200");
  EXPECT_EQ(store.values.at("window/maximized"), "true");
  EXPECT_EQ(store.values.at("compile/target"), "dvd");
  EXPECT_EQ(store.values.at("compile/m3u"), "default");  // left to the target
  EXPECT_EQ(store.values.at("compile/trackNames"), "false");
  EXPECT_EQ(store.values.at("compile/levelTarget"), "-23");
  EXPECT_EQ(store.values.at("compile/disc"), "dvd");
  EXPECT_EQ(store.values.at("compile/image"), "true");
}

TEST(RememberedSettingsTest, NothingKeptMeansTheDefaults) {
  // An empty store yields a default-constructed RememberedSettings, field for field.
  EXPECT_EQ(ReadRememberedSettings(MemoryStore{}), RememberedSettings{});
}

// A damaged or hand-edited value is passed over: that setting keeps its default, the others
// come back.
TEST(RememberedSettingsTest, AValueThatIsNotWhatItShouldBeKeepsItsDefault) {
  struct Case {
    const char* key;
    const char* text;
  };
  // Each text is refused even where it nearly parses: 10001 and -1 are out of range, "42 " has a
  // trailing space, "1e3" uses an exponent, "DVD" has the wrong case, "-20" is a number but still
  // passed over, and the paths are not absolute.
  const Case cases[] = {
      {"player/volume", "loud"},      {"player/volume", "10001"},
      {"player/volume", "-1"},        {"player/volume", "42 "},
      {"player/repeat", "yes"},       {"browser/showMp3Files", ""},
      {"browser/folder", "relative"}, {"dialogs/open", "C:\\music"},
      {"window/width", "0"},          {"window/x", "1e3"},
      {"window/browserWidth", "-5"},  {"columns/playlist", "#,30"},
      {"compile/target", "Blu-ray"},  {"compile/target", "DVD"},
      {"compile/verify", "no"},       {"compile/retag", "1"},
      {"compile/level", "on"},        {"compile/levelTarget", "-20"},
      {"compile/levelTarget", "loud"},
      {"compile/disc", "cd90"},       {"compile/image", "yes"},
      {"compile/gap", "2 s"},
  };
  const RememberedSettings defaults;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.text);
    MemoryStore store;
    WriteRememberedSettings(store, Everything());
    // Each case starts from a full, valid store and damages exactly one key, so any other setting
    // that fails to come back breaks the comparison.
    store.values[c.key] = c.text;
    RememberedSettings read = ReadRememberedSettings(store);
    RememberedSettings expected = Everything();
    const std::string key = c.key;
    // Settings that are optional are reset to empty, and plain ones take their default. For
    // example, a bad "compile/target" falls back to Folder, "compile/gap" to TwoSeconds, and
    // "compile/levelTarget" to kDefaultLoudnessTarget.
    if (key == "player/volume") expected.volume = defaults.volume;
    if (key == "player/repeat") expected.repeat = defaults.repeat;
    if (key == "browser/showMp3Files") expected.showMp3Files = defaults.showMp3Files;
    if (key == "browser/folder") expected.treeFolder.clear();
    if (key == "dialogs/open") expected.dialogFolders.erase(DialogFolder::Open);
    // A bad value in any "window/" key except browserWidth drops the whole WindowPlacement, not
    // just that one field.
    if (key.starts_with("window/") && key != "window/browserWidth") expected.window.reset();
    if (key == "window/browserWidth") expected.browserWidth.reset();
    if (key == "columns/playlist") expected.columns[3].clear();
    if (key == "compile/target") expected.compilation.target = CompilationTarget::Folder;
    if (key == "compile/verify") expected.compilation.verify.reset();
    if (key == "compile/retag") expected.compilation.retag = false;
    if (key == "compile/level") expected.compilation.level = false;
    if (key == "compile/levelTarget") expected.compilation.levelling.target = kDefaultLoudnessTarget;
    if (key == "compile/disc") expected.compilation.disc.reset();
    if (key == "compile/image") expected.compilation.image = false;
    if (key == "compile/gap") expected.compilation.gap = AudioGap::TwoSeconds;
    EXPECT_EQ(read, expected);
  }
}

// Arrangements a person cannot make are damaged values: the grid keeps its columns as set up.
// The library and the search result share one arrangement, so two different ones are both
// passed over.
TEST(RememberedSettingsTest, ArrangementsNoPersonCouldMakeArePassedOver) {
  // A real core is built so that every grid has its set-up columns. setUp records each grid's
  // arrangement text before the unusable settings are restored.
  TempDir dir;
  ScriptedDialogs dialogs;
  ScriptedPlayback playback;
  MainWindowCore core({dialogs, dialogs, playback, dialogs}, dir.file("a.m3u"));
  core.FormCreate();
  TrackTables& tables = core.tables();
  RememberedSettings settings;
  std::array<std::string, kGridCount> setUp;
  for (int grid = 0; grid < kGridCount; ++grid) {
    const std::size_t index = static_cast<std::size_t>(grid);
    settings.columns[index] = ArrangementOf(tables.grid(static_cast<GridId>(grid)));
    setUp[index] = ArrangementText(settings.columns[index]);
  }
  settings.columns[0][0].hidden = true;  // "File Name" hidden: it could never be shown again
  settings.columns[3][0].hidden = true;  // "#" hidden
  settings.columns[1][1].hidden = true;  // the library differs from the search result
  MemoryStore store;
  WriteRememberedSettings(store, settings);
  // After the round trip, every grid must still match setUp. Hidden first columns are refused, and
  // the library and search arrangements disagree, so both are passed over.
  RestoreRememberedSettings(core, ReadRememberedSettings(store));
  for (int grid = 0; grid < kGridCount; ++grid) {
    SCOPED_TRACE(grid);
    EXPECT_EQ(ArrangementText(ArrangementOf(tables.grid(static_cast<GridId>(grid)))),
              setUp[static_cast<std::size_t>(grid)]);
  }
}

TEST(RememberedSettingsTest, DialogsStartInTheirOwnFolder) {
  // The dialog folder is chosen from the two flags and the filter: no flags with the playlists
  // filter gives Open, the first flag with a single .m3u filter gives Save, the first flag with
  // text/HTML filters gives Export, and the second flag gives Compile even with an empty filter.
  EXPECT_EQ(DialogFolderOf(false, false, "M3U and PLS Playlists|*.m3u;*.pls"), DialogFolder::Open);
  EXPECT_EQ(DialogFolderOf(true, false, "M3U Playlist|*.m3u"), DialogFolder::Save);
  EXPECT_EQ(DialogFolderOf(true, false, "Text File|*.txt|HTML File|*.html"), DialogFolder::Export);
  EXPECT_EQ(DialogFolderOf(false, true, ""), DialogFolder::Compile);
}

// The core's part goes from one window's core to the next.
TEST(RememberedSettingsTest, TheCoresPartComesBackInTheNextCore) {
  // The first core lives in its own block, so it is destroyed before the second one is built. Only
  // what TakeRememberedSettings copied into kept carries over.
  TempDir dir;
  ScriptedDialogs dialogs;
  ScriptedPlayback playback;
  RememberedSettings kept;
  {
    MainWindowCore core({dialogs, dialogs, playback, dialogs}, dir.file("a.m3u"));
    core.FormCreate();
    core.browser().mniFilter2 = false;
    core.player().barVolumeChange(3000);
    core.player().actShuffleExecute();
    core.tables().grid(GridId::Playlist).columns().setWidth(1, 321);
    core.tables().grid(GridId::Library).columns().setHidden(2, true);
    // This width lands on the library as well, which the checks on both grids below rely on.
    core.tables().grid(GridId::Search).columns().setWidth(0, 222);  // the library's too: they share columns
    core.browser().lstFoldersChange(dir.path());
    // The scripted answer feeds actEditExecute's text prompt, giving the playlist a typed name.
    dialogs.willEnterText("Summer Road Trip Vol. 2");
    core.document().actEditExecute();
    core.compilationChoice().setTarget(CompilationTarget::UsbStick);
    core.compilationChoice().setM3u(true);
    core.compilationChoice().setRetag(true);
    TakeRememberedSettings(core, kept);
  }
  EXPECT_EQ(kept.treeFolder, dir.path());
  MemoryStore store;
  WriteRememberedSettings(store, kept);
  // The second core opens another file. The restore goes between FormCreate and FormShow, and the
  // name and caption are checked only after FormShow.
  MainWindowCore core({dialogs, dialogs, playback, dialogs}, dir.file("b.m3u"));
  core.FormCreate();
  RestoreRememberedSettings(core, ReadRememberedSettings(store));
  core.FormShow();
  EXPECT_EQ(core.document().playlistName(), PlaylistName::Typed("Summer Road Trip Vol. 2"));
  EXPECT_EQ(core.document().pnlPlaylistCaption(), "   MP3 Playlist - Summer Road Trip Vol. 2");
  EXPECT_FALSE(core.browser().mniFilter2);
  // Turning off mniFilter2 leaves mniFilter1 at its default, which is on.
  EXPECT_TRUE(core.browser().mniFilter1);
  EXPECT_EQ(core.player().barVolumePosition(), 3000);
  EXPECT_TRUE(core.player().shuffle());
  // Only shuffle was toggled, so repeat comes back unchanged.
  EXPECT_FALSE(core.player().repeat());
  EXPECT_EQ(core.tables().grid(GridId::Playlist).columns().width(1), 321);
  for (GridId id : {GridId::Library, GridId::Search}) {
    EXPECT_TRUE(core.tables().grid(id).columns().isHidden(2));
    EXPECT_EQ(core.tables().grid(id).columns().width(0), 222);
  }
  // Hiding a column of the library touches only the arrangement shared with the search grid, not
  // the browser grid.
  EXPECT_FALSE(core.tables().grid(GridId::Browser).columns().isHidden(2));
  CompilationOptions compilation;
  compilation.target = CompilationTarget::UsbStick;
  compilation.m3u = true;
  compilation.retag = true;
  // Comparing against a default CompilationOptions with just the three changes shows that nothing
  // else in the choice moved.
  EXPECT_EQ(core.compilationChoice().options(), compilation);
}

}  // namespace
