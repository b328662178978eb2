/*
 * Builds the one shared table of the program's standard columns. Each spec pairs a header name
 * with a function that turns a TrackRecord into cell text, or into nothing when the record lacks
 * that part. Each spec also gives the column's place and width in the browser, the playlist and
 * the export. Columns with a plain-text companion sort on that companion's text, which is made so
 * that text order matches number order.
 */
#include "tracks/StandardColumns.h"

#include <cstdio>

#include "tracks/TrackTexts.h"

namespace {

using Text = std::optional<std::string>;

// Text longer than the 31-character buffer is cut by snprintf. A long long and " kbps" always fit:
// 128 gives "128 kbps".
std::string Formatted(const char* format, long long value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

Text Number(const TrackRecord& r) {
  // Only positive numbers show: 12 gives "12.", while 0 or below leaves the cell without text.
  return r.number > 0 ? Text(Formatted("%lld.", r.number)) : std::nullopt;
}
Text TrackName(const TrackRecord& r) {
  // A record with neither a file nor tag info has no track name to show.
  return r.file || r.info ? Text(r.trackName) : std::nullopt;
}
Text FileName(const TrackRecord& r) { return r.file ? Text(r.file->fileName) : std::nullopt; }
Text Type(const TrackRecord& r) { return r.file ? Text(r.file->type) : std::nullopt; }
Text Path(const TrackRecord& r) { return r.file ? Text(r.file->path) : std::nullopt; }
// The shown size goes through SizeText, while its companion holds plain digits for numeric
// sorting.
Text Size(const TrackRecord& r) { return r.size ? Text(SizeText(*r.size)) : std::nullopt; }
Text Size2(const TrackRecord& r) {
  return r.size ? Text(std::to_string(*r.size)) : std::nullopt;
}
Text Duration(const TrackRecord& r) {
  return r.info ? Text(DurationText(r.info->duration)) : std::nullopt;
}
Text Bitrate(const TrackRecord& r) {
  return r.info ? Text(Formatted("%lld kbps", r.info->bitrate)) : std::nullopt;
}
// Three digits at least, so that the text order is the number order.
Text Bitrate2(const TrackRecord& r) {
  // The precision pads with zeros: 96 gives "096", which then sorts before "128" as text. Values
  // of four digits or more do not get padded.
  return r.info ? Text(Formatted("%.3lld", r.info->bitrate)) : std::nullopt;
}
Text Artist(const TrackRecord& r) { return r.info ? Text(r.info->artist) : std::nullopt; }
Text Title(const TrackRecord& r) { return r.info ? Text(r.info->title) : std::nullopt; }
Text Album(const TrackRecord& r) { return r.info ? Text(r.info->album) : std::nullopt; }
Text Year(const TrackRecord& r) { return r.info ? Text(r.info->year) : std::nullopt; }
Text Genre(const TrackRecord& r) { return r.info ? Text(r.info->genre) : std::nullopt; }

// Short names that keep the long spec list readable.
constexpr CellAlignment kRight = CellAlignment::Right;
constexpr ColumnSort kCompanion = ColumnSort::Companion;
constexpr ColumnSort kRanked = ColumnSort::Ranked;

// Browser place, playlist place, export place: {order, width, visible, sort, in "Sort by"}.
std::vector<ColumnSpec> Specs() {
  // Designated initializers must follow the member order of ColumnSpec. A place a spec leaves out
  // keeps its default.
  return {
      {.name = kColumnFileName, .cell = FileName,
       .browser = {0, 200}, .playlist = {10, 180, false}, .exported = {2, 60, 400}},
      {.name = kColumnType, .cell = Type, .browser = {1, 50, true, kRanked}},
      {.name = kColumnSize, .alignment = kRight, .cell = Size,
       .browser = {2, 50, true, kCompanion}, .playlist = {2, 50, true, kCompanion},
       .exported = {5, 10, 80},
       .companion = kColumnSize2, .companionCompare = CompareKind::Numeric, .companionCell = Size2},
      {.name = kColumnDuration, .alignment = kRight, .cell = Duration,
       .browser = {3, 55}, .playlist = {3, 55}, .exported = {6, 10, 80}},
      {.name = "Bitrate", .cell = Bitrate,
       .browser = {4, 55, true, kRanked}, .playlist = {9, 55, false, kCompanion},
       .exported = {10, 10, 80}, .companion = "Bitrate2", .companionCell = Bitrate2},
      {.name = kColumnArtist, .cell = Artist,
       .browser = {5, 150}, .playlist = {4, 50, false}, .exported = {3, 50, 300}},
      {.name = kColumnTitle, .cell = Title,
       .browser = {6, 150}, .playlist = {5, 50, false}, .exported = {4, 50, 300}},
      {.name = "Album", .cell = Album,
       .browser = {7, 150}, .playlist = {6, 50, false}, .exported = {8, 50, 300}},
      {.name = "Year", .cell = Year,
       .browser = {8, 35}, .playlist = {7, 35, false}, .exported = {7, 4, 80}},
      {.name = "Genre", .cell = Genre,
       .browser = {9, 70}, .playlist = {8, 50, false}, .exported = {9, 40, 150}},
      // The playlist's "Sort by" menu leaves out its last column.
      {.name = kColumnPath, .cell = Path,
       .browser = {10, 200, false}, .playlist = {11, 200, false, ColumnSort::Text, false},
       .exported = {11, 100, 400}},
      // Filled by measuring, never from a file's record; shown once measured. It sorts on
      // tenths of LU, as the number comparison takes whole numbers only.
      {.name = kColumnLoudness, .alignment = kRight, .playlist = {12, 55, false, kCompanion},
       .companion = kColumnLoudness2, .companionCompare = CompareKind::Numeric},
      {.name = kColumnNumber, .alignment = kRight, .cell = Number,
       .playlist = {kPlaylistNumberColumn, 35, true, ColumnSort::None, false},
       .exported = {0, 5, 50}},
      {.name = kColumnTrackName, .cell = TrackName,
       .playlist = {kPlaylistTrackNameColumn, 160}, .exported = {1, 60, 400}},
  };
}

}  // namespace

const ColumnTable& StandardColumns() {
  // Built once, on the first call, and shared by every later caller. C++11 makes this first
  // initialization happen only once even across threads.
  static const ColumnTable table(Specs());
  return table;
}
