/*
 * Parses and runs the export. ParseColumns turns the --columns text into an ordered list of
 * columns, and OUT is refused when it names a folder. The playlist is read and its track paths are
 * made absolute. ExportSheet then writes the header, numbered rows and footer inside
 * WriteExportFile, in the format that the extension of the final path picks. Missing tracks are
 * told only after the file was written.
 */
#include "cli/ExportCommand.h"

#include <algorithm>
#include <utility>

#include "cli/CompilationPlaylistFile.h"
#include "cli/OptionValue.h"
#include "compile/ChooseExportFile.h"
#include "compile/ExportColumns.h"
#include "compile/ExportFile.h"
#include "compile/ExportFormat.h"
#include "compile/ExportSheet.h"
#include "metadata/LegacyText.h"
#include "metadata/MPEGaudio.h"
#include "platform/AbsolutePath.h"
#include "platform/PathParts.h"

namespace {

constexpr int kFailureStatus = 1;
constexpr char kColumnsOption[] = "--columns";
// Positions in kExportFilter handed to WithFilterExtension: the text filter, then the HTML filter.
constexpr int kTextFilter = 0;
constexpr int kHtmlFilter = 1;

// Trims spaces only, not tabs; a text of nothing but spaces gives "". For example, "  Track Name "
// gives "Track Name".
std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string();
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The columns a --columns text names, in its order; nullopt after telling err what is wrong.
std::optional<std::vector<ExportColumn>> ParseColumns(const std::optional<std::string>& text,
                                                      std::ostream& err) {
  const std::span<const ExportColumn> all = PlaylistExportColumns();
  // Without --columns, every playlist column is used, in PlaylistExportColumns' order.
  if (!text) return std::vector<ExportColumn>(all.begin(), all.end());
  std::vector<ExportColumn> columns;
  // A blank value such as --columns "" or "  " gives no columns at all, not an error.
  if (Trimmed(*text).empty()) return columns;  // every column unticked
  // The bound is <= so that the last name, after the final comma, is read too. Trace of "#,
  // Duration" (size 11): the comma is at 1, so the name is "#" and start becomes 2. No comma is
  // found after that, so the end is 11, the name is "Duration" and start becomes 12, which ends
  // the loop.
  for (std::size_t start = 0; start <= text->size();) {
    const std::size_t comma = std::min(text->find(',', start), text->size());
    const std::string name = Trimmed(std::string_view(*text).substr(start, comma - start));
    const ExportColumn* column = FindExportColumn(name);
    if (!column) {
      err << "songloom-cli: unknown column \"" << name
          << "\"; the columns are: " << ExportColumnNamesText(PlaylistExportColumns()) << "\n";
      return std::nullopt;
    }
    // A column named twice is refused, not silently dropped.
    if (std::ranges::find(columns, *column) != columns.end()) {
      err << "songloom-cli: column \"" << name << "\" is named twice\n";
      return std::nullopt;
    }
    columns.push_back(*column);
    start = comma + 1;
  }
  return columns;
}

// OUT with the extension of the filter its own extension picks.
std::string ExportPath(const std::string& out) {
  // Any extension that does not pick the text format gets the HTML filter.
  const int filter = FormatOfExportPath(out) == ExportFormat::Text ? kTextFilter : kHtmlFilter;
  return WithFilterExtension(out, kExportFilter, filter);
}

// Whether OUT names a folder rather than a file to write: one that exists, or a name without a
// file's part ("out/", "out/.", "..").
bool NamesAFolder(const std::string& out, platform::FileSystem& fs) {
  // FileNamePart is empty for a path ending in a separator, such as "out/".
  const std::string name = FileNamePart(out);
  return name.empty() || name == "." || name == ".." || fs.directoryExists(out);
}

}  // namespace

Parsed<ExportArguments> ParseExportArguments(const std::vector<std::string>& args) {
  ExportArguments arguments;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // --columns is the only option export takes; any other option-looking argument is refused.
    if (args[i] == kColumnsOption) {
      if (auto misfit = TakeOptionValue(args, i, arguments.columns)) return *misfit;
    } else if (LooksLikeOption(args[i])) {
      return UnknownOption(args[i]);
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.size() != 2) return Misfit{};
  arguments.playlist = std::move(files[0]);
  arguments.out = std::move(files[1]);
  return arguments;
}

int RunExportCommand(const ExportArguments& arguments, std::ostream& out, std::ostream& err,
                     platform::FileSystem& fs) {
  const std::optional<std::vector<ExportColumn>> columns = ParseColumns(arguments.columns, err);
  if (!columns) return kFailureStatus;
  if (arguments.out.empty()) {
    err << "songloom-cli: no file to export to\n";
    return kFailureStatus;
  }
  // Checked before the playlist is read, so a folder given as OUT fails without touching the
  // playlist.
  if (NamesAFolder(arguments.out, fs)) {
    err << "songloom-cli: " << arguments.out << " is a folder: name the file to export to\n";
    return kFailureStatus;
  }
  const std::optional<CompilationPlaylist> playlist =
      ReadCompilationPlaylist(arguments.playlist, err, fs);
  if (!playlist) return kFailureStatus;
  std::vector<std::string> paths;
  // The Path column gives full paths, as the window's export does, whatever the playlist's path.
  for (const CompilationTrack& track : playlist->tracks)
    paths.push_back(platform::AbsolutePath(track.source));

  const std::string path = ExportPath(arguments.out);
  TMPEGaudio analyser(fs);
  // The && chain stops at the first step that fails and hands false to WriteExportFile. An empty
  // error text means the whole file was written.
  const std::string error = WriteExportFile(fs, path, [&](platform::WriteFile& file) {
    // The format is taken from the adjusted path, so it matches the extension that the file really
    // gets.
    ExportSheet sheet(analyser, file, FormatOfExportPath(path), *columns);
    return sheet.writeHeader(arguments.playlist) && sheet.writeNumberedRows(paths) &&
           sheet.writeFooter();
  });
  if (!error.empty()) {
    err << "songloom-cli: " << error << "\n";
    return kFailureStatus;
  }
  // Missing tracks are told only when the file was written; a failed write returns before this.
  TellMissingTracks(*playlist, err);
  out << PathAsUtf8(path) << "\n";
  return 0;
}
