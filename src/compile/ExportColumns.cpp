/*
 * Builds the lists of columns an export can write from a column table, keeps those of the standard
 * table for playlist and browser rows, and turns one track's file info into a one-line cell value.
 * Name lookup and the name lists all work over these ExportColumn records, whose spec pointer
 * leads to the cell function that computes each value.
 */
#include "compile/ExportColumns.h"

#include <algorithm>
#include <vector>

#include "metadata/LegacyText.h"
#include "platform/PathParts.h"
#include "tracks/StandardColumns.h"

namespace {

const std::vector<ExportColumn>& StandardExportColumns(bool ofBrowserRows) {
  // Built on first use; the spans and the pointer handed out by the functions below point into
  // these statics, so they stay valid for the program's life.
  static const std::vector<ExportColumn> playlist = ExportColumnsOf(StandardColumns(), false);
  static const std::vector<ExportColumn> browser = ExportColumnsOf(StandardColumns(), true);
  return ofBrowserRows ? browser : playlist;
}

}  // namespace

std::string OneLineText(std::string_view text) {
  std::string line(text);
  std::replace_if(
      line.begin(), line.end(),
      [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Only bytes below 0x20 and DEL are replaced; bytes of UTF-8 multibyte sequences are 0x80
        // and above, so they stay intact.
        return byte < 0x20 || byte == 0x7F;
      },
      ' ');
  return line;
}

std::vector<ExportColumn> ExportColumnsOf(const ColumnTable& table, bool ofBrowserRows) {
  std::vector<ExportColumn> columns;
  for (const ColumnSpec* spec : table.exportOrder()) {
    // A negative browser order marks a column the browser side does not show.
    if (ofBrowserRows && spec->browser.order < 0) continue;
    columns.push_back({spec->name, spec->exported.textWidth, spec->exported.htmlWidth, spec});
  }
  return columns;
}

std::span<const ExportColumn> PlaylistExportColumns() { return StandardExportColumns(false); }

std::span<const ExportColumn> BrowserExportColumns() { return StandardExportColumns(true); }

const ExportColumn* FindExportColumn(std::string_view name) {
  // The playlist list holds every column of the table, so names of browser columns are found here
  // too.
  const std::vector<ExportColumn>& all = StandardExportColumns(false);
  const auto found = std::ranges::find(all, name, &ExportColumn::name);
  return found == all.end() ? nullptr : &*found;
}

std::vector<std::string> ExportColumnNames(std::span<const ExportColumn> columns) {
  std::vector<std::string> names;
  for (const ExportColumn& column : columns) names.emplace_back(column.name);
  return names;
}

std::string ExportColumnNamesText(std::span<const ExportColumn> columns) {
  std::string text;
  for (const ExportColumn& column : columns)
    text += (text.empty() ? "" : ", ") + std::string(column.name);
  return text;
}

std::string ExportValue(const ExportColumn& column, const std::string& path, const recMP3Info& info,
                        int number) {
  // A column without a cell function writes an empty value.
  if (!column.spec || !column.spec->cell) return std::string();
  const RowFile file{TextAsUtf8(FileNamePart(path)), std::string(), PathAsUtf8(path)};
  const TrackRecord record{.file = &file,
                           .info = &info,
                           .size = info.size,
                           .trackName = ComposeTrackName(info, path),
                           .number = number};
  return OneLineText(column.spec->cell(record).value_or(std::string()));
}
