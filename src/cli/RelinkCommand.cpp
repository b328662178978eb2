/*
 * Relinks the missing entries of a playlist against a library catalog and writes the result as
 * M3U. A run checks the options, reads the playlist's entries, and then opens the store,
 * refreshing any roots into it. A RelinkIndex built from the catalog's rows matches each missing
 * entry by its old path and by the artist and title split from its name. Matches are written back
 * into the entry vector, so the M3U text composed afterwards, with durations from the same rows,
 * carries the new paths; it is written only when --output or --in-place gives a target.
 */
#include "cli/RelinkCommand.h"

#include <memory>
#include <unordered_map>

#include "cli/FileArgument.h"
#include "cli/OptionValue.h"
#include "cli/RelinkEntries.h"
#include "cli/StoreArgument.h"
#include "library/LibraryCatalog.h"
#include "library/Relink.h"
#include "metadata/LegacyText.h"
#include "platform/AbsolutePath.h"
#include "platform/PathParts.h"
#include "search/ScanList.h"
#include "tracks/PlaylistFile.h"

namespace {

// Tallies of the three outcomes; an entry that is not missing counts in none of them.
struct Counts {
  int relinked = 0;
  int ambiguous = 0;
  int notFound = 0;
};

// The library to look in; null after telling err why there is none.
std::unique_ptr<LibraryCatalog> OpenLibrary(const RelinkArguments& arguments, std::ostream& err,
                                            platform::FileSystem& fs,
                                            platform::MountTable& mounts) {
  const std::optional<std::vector<std::string>> roots =
      CheckFolderArguments(arguments.roots, err, fs);
  if (!roots) return nullptr;
  std::unique_ptr<LibraryCatalog> catalog = OpenStoreArgument(arguments.store, err);
  // The roots are walked into the catalog only when given; with a store alone its rows are used as
  // stored.
  if (!roots->empty()) catalog->refreshAndWait(FolderScanList(*roots, mounts), fs);
  return catalog;
}

// Relinks the missing entries in place and reports each one.
Counts RelinkMissing(std::vector<RelinkEntry>& entries, const LibraryCatalog& catalog,
                     std::ostream& out, platform::FileSystem& fs) {
  // The index is built once from every catalog row, then asked once per missing entry.
  const RelinkIndex index(catalog.rows());
  Counts counts;
  for (RelinkEntry& entry : entries) {
    if (!entry.missing) continue;
    MissingTrack missing;
    missing.path = entry.path;
    // The entry's display name supplies the artist and title the index can match on, next to the
    // old path.
    SplitTrackName(entry.name, missing.artist, missing.title);
    const RelinkMatch match = index.findExisting(missing, fs);
    const std::string old = PathAsUtf8(entry.path);
    if (match.outcome == RelinkOutcome::Relinked) {
      ++counts.relinked;
      out << "relinked: " << old << " -> " << PathAsUtf8(match.path) << "\n";
      // Changing the entry here is what puts the new path into the written playlist; ambiguous and
      // unmatched entries keep their old path.
      entry.path = match.path;
      entry.missing = false;
    } else if (match.outcome == RelinkOutcome::Ambiguous) {
      ++counts.ambiguous;
      out << "ambiguous: " << old << " (" << match.candidates << " candidates)\n";
    } else {
      ++counts.notFound;
      out << "not found: " << old << "\n";
    }
  }
  return counts;
}

// The playlist as M3U: every entry, its name kept, with the playing time the library knows.
std::string PlaylistText(const std::string& target, const std::vector<RelinkEntry>& entries,
                         const LibraryCatalog& catalog) {
  std::unordered_map<std::string, double> durations;
  // Durations are keyed by path so each entry needs one lookup; emplace keeps the first row if a
  // path appears twice, and an unknown path gets 0.0.
  for (const StoredTrack& row : catalog.rows()) durations.emplace(row.path, row.info.duration);
  std::vector<M3UEntry> m3u;
  for (const RelinkEntry& entry : entries) {
    const auto known = durations.find(entry.path);
    m3u.push_back({entry.name, entry.path, known == durations.end() ? 0.0 : known->second});
  }
  return ComposeM3U(target, m3u);
}

}  // namespace

Parsed<RelinkArguments> ParseRelinkArguments(const std::vector<std::string>& args) {
  RelinkArguments arguments;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::optional<Misfit> misfit;
    if (args[i] == "--store")
      misfit = TakeOptionValue(args, i, arguments.store);
    else if (args[i] == "--root")
      misfit = TakeRepeatedOptionValue(args, i, arguments.roots);
    else if (args[i] == "--output")
      misfit = TakeOptionValue(args, i, arguments.output);
    else if (args[i] == "--in-place")
      arguments.inPlace = true;
    else if (LooksLikeOption(args[i]))
      misfit = UnknownOption(args[i]);
    else
      files.push_back(args[i]);
    if (misfit) return *misfit;
  }
  // Exactly one playlist: none or two give the empty misfit, so only the usage is shown.
  if (files.size() != 1) return Misfit{};
  // Checked after the whole loop, so the order of the two options does not matter.
  if (arguments.inPlace && arguments.output)
    return Misfit{"--output and --in-place exclude each other"};
  arguments.playlist = files.front();
  return arguments;
}

int RunRelinkCommand(const RelinkArguments& arguments, std::ostream& out, std::ostream& err,
                     platform::FileSystem& fs, platform::MountTable& mounts) {
  // These checks need no files, so they come before the playlist is looked at.
  if (!arguments.store && arguments.roots.empty()) {
    err << "songloom-cli: relink needs --store or --root to look in\n";
    return 1;
  }
  // --in-place writes M3U over the given file, so a .pls playlist is refused here; with --output
  // the same M3U goes to another file.
  if (arguments.inPlace && UpperExtension(arguments.playlist) == "PLS") {
    err << "songloom-cli: --in-place writes M3U: give --output for a PLS playlist\n";
    return 1;
  }
  if (!CheckFileArgument(arguments.playlist, err, fs)) return 1;
  std::string error;
  std::optional<std::vector<RelinkEntry>> entries =
      ReadRelinkEntries(arguments.playlist, fs, error);
  if (!entries) {
    err << "songloom-cli: " << error << "\n";
    return 1;
  }
  // The catalog is opened only after the playlist has been read, so an unreadable playlist never
  // opens or refreshes the store.
  const std::unique_ptr<LibraryCatalog> catalog = OpenLibrary(arguments, err, fs, mounts);
  if (!catalog) return 1;
  const Counts counts = RelinkMissing(*entries, *catalog, out, fs);
  out << counts.relinked << " relinked, " << counts.ambiguous << " ambiguous, " << counts.notFound
      << " not found\n";
  const std::optional<std::string> target =
      arguments.inPlace ? std::optional<std::string>(arguments.playlist) : arguments.output;
  if (!target) {
    out << "Nothing written: --output OUT or --in-place writes the playlist.\n";
    return 0;
  }
  // The report and the counts are printed before writing, so they stay on out even when the write
  // fails and the status is 1.
  if (!ReplaceFileContents(*target,
                           PlaylistText(platform::AbsolutePath(*target), *entries, *catalog), fs)) {
    err << "songloom-cli: " << WriteErrorText(*target) << "\n";
    return 1;
  }
  out << "Written: " << *target << "\n";
  return 0;
}
