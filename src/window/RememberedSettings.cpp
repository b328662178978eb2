/*
 * Converts RememberedSettings to and from texts kept under fixed keys in a SettingsStore, and
 * moves the core's share of them into and out of MainWindowCore. Reading checks every value and
 * keeps the struct's default whenever the text is missing or does not fit. Writing produces the
 * forms that the readers accept. Read and Write touch only the store, while Restore and Take touch
 * only the core; the two pairs meet through a RememberedSettings value.
 */
#include "window/RememberedSettings.h"

#include <charconv>
#include <vector>

#include "compile/CompilationTargets.h"
#include "compile/DiscSizes.h"
#include "player/Volume.h"
#include "window/MainWindowCore.h"

namespace {

// This array is indexed by the GridId value cast to int, so its order has to follow GridId's
// order.
constexpr const char* kColumnKeys[kGridCount] = {"columns/browser", "columns/library",
                                                 "columns/search", "columns/playlist"};
// Both reading and writing walk this table, so a dialog left out of it is neither kept nor
// restored.
constexpr std::pair<DialogFolder, const char*> kDialogKeys[] = {
    {DialogFolder::Open, "dialogs/open"},
    {DialogFolder::Save, "dialogs/save"},
    {DialogFolder::Compile, "dialogs/compile"},
    {DialogFolder::Export, "dialogs/export"},
};
// Bounds a kept size must lie within to be taken: anything else is a damaged file.
constexpr int kMaxPixels = 100000;

// Only text that from_chars parses as a whole int inside [low, high] is taken; "5x", " 5", "+5"
// and, with low 1, "0" all give nullopt.
std::optional<int> ReadInt(const SettingsStore& store, const std::string& key, int low, int high) {
  const std::optional<std::string> text = store.read(key);
  if (!text || text->empty()) return std::nullopt;
  int value = 0;
  const char* end = text->data() + text->size();
  const auto [at, error] = std::from_chars(text->data(), end, value);
  if (error != std::errc() || at != end || value < low || value > high) return std::nullopt;
  return value;
}

// Anything other than exactly "true" or "false" gives fallback, including a missing key and
// "True".
bool ReadBool(const SettingsStore& store, const std::string& key, bool fallback) {
  const std::optional<std::string> text = store.read(key);
  if (text == "true") return true;
  if (text == "false") return false;
  return fallback;
}

// A folder is kept as an absolute path; anything else is passed over.
std::string ReadFolder(const SettingsStore& store, const std::string& key) {
  const std::optional<std::string> text = store.read(key);
  // A relative or empty text gives "", which the callers treat as no folder.
  return text && text->starts_with('/') ? *text : std::string();
}

// All four numbers must be valid, or no placement is taken at all, so a partly kept geometry never
// mixes with zeros; maximized alone falls back to false.
std::optional<WindowPlacement> ReadPlacement(const SettingsStore& store) {
  const auto x = ReadInt(store, "window/x", -kMaxPixels, kMaxPixels);
  const auto y = ReadInt(store, "window/y", -kMaxPixels, kMaxPixels);
  const auto width = ReadInt(store, "window/width", 1, kMaxPixels);
  const auto height = ReadInt(store, "window/height", 1, kMaxPixels);
  if (!x || !y || !width || !height) return std::nullopt;
  return WindowPlacement{*x, *y, *width, *height, ReadBool(store, "window/maximized", false)};
}

const char* Bool(bool value) { return value ? "true" : "false"; }

// A choice left to the target is kept as "default".
std::optional<bool> ReadChoice(const SettingsStore& store, const std::string& key) {
  const std::optional<std::string> text = store.read(key);
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

// Writes the three states that ReadChoice tells apart; an empty optional is written as "default",
// which ReadChoice maps back to nullopt, as it does any unknown text.
const char* Choice(std::optional<bool> value) { return value ? Bool(*value) : "default"; }

// One of the loudness targets the window offers; any other value is the default.
double ReadLevelTarget(const SettingsStore& store) {
  const std::optional<std::string> text = store.read("compile/levelTarget");
  // The kept text is compared with each offered target cut to an int, the same form
  // WriteCompilation writes; a target of -16.0 is kept and matched as "-16".
  for (const double target : kLoudnessTargets)
    if (text && *text == std::to_string(static_cast<int>(target))) return target;
  return kDefaultLoudnessTarget;
}

// A target is kept by its command-line name; an unknown one is a Folder.
CompilationOptions ReadCompilation(const SettingsStore& store) {
  // Starts from CompilationOptions' defaults, which stay for any field whose text is missing or
  // unknown, and always for fields not read below.
  CompilationOptions options;
  if (const std::optional<std::string> name = store.read("compile/target"))
    if (const TargetProfile* profile = FindTargetByCommandName(*name))
      options.target = profile->target;
  options.verify = ReadChoice(store, "compile/verify");
  options.m3u = ReadChoice(store, "compile/m3u");
  options.tracklist = ReadChoice(store, "compile/tracklist");
  options.trackNames = ReadChoice(store, "compile/trackNames");
  options.retag = ReadBool(store, "compile/retag", false);
  options.continueNumbering = ReadBool(store, "compile/continueNumbering", false);
  options.level = ReadBool(store, "compile/level", false);
  options.levelling.target = ReadLevelTarget(store);
  // An unset disc was written as "default", and that text goes through the same lookup as a real
  // name.
  if (const std::optional<std::string> disc = store.read("compile/disc"))
    options.disc = FindDiscSizeByCommandName(*disc);
  options.image = ReadBool(store, "compile/image", false);
  // Pauses unless "0" was kept: the default of most burning programs.
  options.gap = store.read("compile/gap") == "0" ? AudioGap::None : AudioGap::TwoSeconds;
  return options;
}

// Every compilation key is written on each call. The target is written by its command-line name,
// which ReadCompilation looks up again.
void WriteCompilation(SettingsStore& store, const CompilationOptions& options) {
  store.write("compile/target", std::string(ProfileOf(options.target).commandName));
  store.write("compile/verify", Choice(options.verify));
  store.write("compile/m3u", Choice(options.m3u));
  store.write("compile/tracklist", Choice(options.tracklist));
  store.write("compile/trackNames", Choice(options.trackNames));
  store.write("compile/retag", Bool(options.retag));
  store.write("compile/continueNumbering", Bool(options.continueNumbering));
  store.write("compile/level", Bool(options.level));
  // The value is cast to int so that it matches the comparison in ReadLevelTarget.
  store.write("compile/levelTarget", std::to_string(static_cast<int>(options.levelling.target)));
  store.write("compile/disc",
              options.disc ? std::string(DiscSizeCommandName(*options.disc)) : "default");
  store.write("compile/image", Bool(options.image));
  // Only None is kept as "0"; any other gap is written as "2", which reads back as TwoSeconds.
  store.write("compile/gap", options.gap == AudioGap::None ? "0" : "2");
}

}  // namespace

// Starts from the struct's defaults; each field is replaced only by a kept text that passes its
// reader's checks.
RememberedSettings ReadRememberedSettings(const SettingsStore& store) {
  RememberedSettings settings;
  settings.window = ReadPlacement(store);
  settings.browserWidth = ReadInt(store, "window/browserWidth", 1, kMaxPixels);
  settings.foldersWidth = ReadInt(store, "window/foldersWidth", 1, kMaxPixels);
  for (int grid = 0; grid < kGridCount; ++grid) {
    // A missing key leaves the arrangement empty, which means the grid keeps its set-up columns.
    if (const auto text = store.read(kColumnKeys[grid]))
      settings.columns[static_cast<std::size_t>(grid)] = ArrangementFromText(*text);
  }
  // The library and its search result share one arrangement: two are a damaged value.
  ColumnArrangement& library = settings.columns[static_cast<std::size_t>(GridId::Library)];
  ColumnArrangement& search = settings.columns[static_cast<std::size_t>(GridId::Search)];
  // When the two disagree, both are reset to empty rather than one being copied over the other, so
  // both grids start as set up; equal arrangements, empty ones included, stay.
  if (library != search) library = search = ColumnArrangement();
  settings.showMp3Files = ReadBool(store, "browser/showMp3Files", true);
  settings.showPlaylists = ReadBool(store, "browser/showPlaylists", true);
  settings.treeFolder = ReadFolder(store, "browser/folder");
  // Any kept text is taken as it is, and a missing key gives an empty name.
  settings.typedPlaylistName = store.read("playlist/typedName").value_or(std::string());
  for (const auto& [dialog, key] : kDialogKeys) {
    std::string folder = ReadFolder(store, key);
    // An empty or relative folder leaves no entry for that dialog in the map.
    if (!folder.empty()) settings.dialogFolders[dialog] = std::move(folder);
  }
  // A malformed or out-of-range volume, such as "-1" or "abc", falls back to kMaxVolume.
  settings.volume = ReadInt(store, "player/volume", 0, kMaxVolume).value_or(kMaxVolume);
  settings.repeat = ReadBool(store, "player/repeat", false);
  settings.shuffle = ReadBool(store, "player/shuffle", false);
  settings.compilation = ReadCompilation(store);
  return settings;
}

// Optional sizes, empty arrangements, an empty tree folder and absent dialog folders are not
// written, so the store keeps whatever it held under those keys; every other key is written on
// each call.
void WriteRememberedSettings(SettingsStore& store, const RememberedSettings& settings) {
  if (const auto& window = settings.window) {
    store.write("window/x", std::to_string(window->x));
    store.write("window/y", std::to_string(window->y));
    store.write("window/width", std::to_string(window->width));
    store.write("window/height", std::to_string(window->height));
    store.write("window/maximized", Bool(window->maximized));
  }
  if (settings.browserWidth)
    store.write("window/browserWidth", std::to_string(*settings.browserWidth));
  if (settings.foldersWidth)
    store.write("window/foldersWidth", std::to_string(*settings.foldersWidth));
  for (int grid = 0; grid < kGridCount; ++grid) {
    const ColumnArrangement& columns = settings.columns[static_cast<std::size_t>(grid)];
    if (!columns.empty()) store.write(kColumnKeys[grid], ArrangementText(columns));
  }
  store.write("browser/showMp3Files", Bool(settings.showMp3Files));
  store.write("browser/showPlaylists", Bool(settings.showPlaylists));
  if (!settings.treeFolder.empty()) store.write("browser/folder", settings.treeFolder);
  // The name is written even when empty, which replaces a name kept before; an empty text reads
  // back as an empty name.
  store.write("playlist/typedName", settings.typedPlaylistName);
  for (const auto& [dialog, key] : kDialogKeys) {
    const auto folder = settings.dialogFolders.find(dialog);
    if (folder != settings.dialogFolders.end()) store.write(key, folder->second);
  }
  store.write("player/volume", std::to_string(settings.volume));
  store.write("player/repeat", Bool(settings.repeat));
  store.write("player/shuffle", Bool(settings.shuffle));
  WriteCompilation(store, settings.compilation);
}

// Only grids with a kept arrangement are rearranged. Repeat and shuffle are switched through their
// actions only when they differ, since those actions are used here as toggles that would otherwise
// flip an already matching state.
void RestoreRememberedSettings(MainWindowCore& core, const RememberedSettings& settings) {
  for (int grid = 0; grid < kGridCount; ++grid) {
    const ColumnArrangement& columns = settings.columns[static_cast<std::size_t>(grid)];
    if (!columns.empty())
      ApplyArrangement(core.tables().grid(static_cast<GridId>(grid)), columns, SystemColumnNames());
  }
  core.browser().mniFilter1 = settings.showMp3Files;
  core.browser().mniFilter2 = settings.showPlaylists;
  core.document().setAutosaveName(settings.typedPlaylistName);
  PlaybackController& player = core.player();
  // The volume change is sent only when the bar is not already at the kept position.
  if (player.barVolumePosition() != settings.volume) player.barVolumeChange(settings.volume);
  if (player.repeat() != settings.repeat) player.actRepeatExecute();
  if (player.shuffle() != settings.shuffle) player.actShuffleExecute();
  core.compilationChoice().setOptions(settings.compilation);
}

// Fills only the core's fields; the window placement, splitter widths and dialog folders keep
// whatever settings already held.
void TakeRememberedSettings(MainWindowCore& core, RememberedSettings& settings) {
  for (int grid = 0; grid < kGridCount; ++grid)
    settings.columns[static_cast<std::size_t>(grid)] =
        ArrangementOf(core.tables().grid(static_cast<GridId>(grid)));
  settings.showMp3Files = core.browser().mniFilter1;
  settings.showPlaylists = core.browser().mniFilter2;
  settings.treeFolder = core.browser().selectedFolder();
  const PlaylistName& name = core.document().playlistName();
  // A name the person did not type, such as one taken from a playlist file, is kept as empty.
  settings.typedPlaylistName = name.typed() ? name.text() : std::string();
  const PlaybackController& player = core.player();
  settings.volume = player.barVolumePosition();
  settings.repeat = player.repeat();
  settings.shuffle = player.shuffle();
  settings.compilation = core.compilationChoice().options();
}

// folder is checked before save, so a folder dialog gives Compile even when save is true; a save
// whose filter contains "*.m3u" gives Save, and one offering only "*.txt" gives Export.
DialogFolder DialogFolderOf(bool save, bool folder, const std::string& filter) {
  if (folder) return DialogFolder::Compile;
  if (!save) return DialogFolder::Open;
  return filter.find("*.m3u") != std::string::npos ? DialogFolder::Save : DialogFolder::Export;
}
