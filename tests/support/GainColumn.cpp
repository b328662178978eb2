/*
 * Builds a column table that is the program's standard columns plus a test-only "Gain" column.
 * Both of its cell functions read the track's tag comment.
 */
#include "support/GainColumn.h"

#include <vector>

#include "tracks/StandardColumns.h"

namespace {

// A record without info gets no text; otherwise the comment gets " dB" appended, so "-9" becomes
// "-9 dB".
std::optional<std::string> Gain(const TrackRecord& record) {
  if (!record.info) return std::nullopt;
  return record.info->comment + " dB";
}

std::optional<std::string> Gain2(const TrackRecord& record) {
  if (!record.info) return std::nullopt;
  return record.info->comment;
}

}  // namespace

// The standard specs are copied so the shared standard table is left unchanged.
ColumnTable WithGainColumn() {
  const std::span<const ColumnSpec> standard = StandardColumns().specs();
  std::vector<ColumnSpec> specs(standard.begin(), standard.end());
  // Equal orders keep table order: the new row lands after the column of the same order.
  specs.push_back({.name = "Gain",
                   .alignment = CellAlignment::Right,
                   .cell = Gain,
                   .browser = {4, 60, true, ColumnSort::Companion},
                   .playlist = {3, 60, false, ColumnSort::Companion},
                   .exported = {10, 8, 70},
                   .companion = "Gain2",
                   .companionCompare = CompareKind::Numeric,
                   .companionCell = Gain2});
  return ColumnTable(std::move(specs));
}
