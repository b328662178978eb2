#include "support/LoudnessColumn.h"

#include <vector>

#include "tracks/StandardColumns.h"

namespace {

std::optional<std::string> Loudness(const TrackRecord& record) {
  if (!record.info) return std::nullopt;
  return record.info->comment + " LU";
}

std::optional<std::string> Loudness2(const TrackRecord& record) {
  if (!record.info) return std::nullopt;
  return record.info->comment;
}

}  // namespace

ColumnTable WithLoudnessColumn() {
  const std::span<const ColumnSpec> standard = StandardColumns().specs();
  std::vector<ColumnSpec> specs(standard.begin(), standard.end());
  // Equal orders keep table order: the new row lands after the column of the same order.
  specs.push_back({.name = "Loudness",
                   .alignment = CellAlignment::Right,
                   .cell = Loudness,
                   .browser = {4, 60, true, ColumnSort::Companion},
                   .playlist = {3, 60, false, ColumnSort::Companion},
                   .exported = {10, 8, 70},
                   .companion = "Loudness2",
                   .companionCompare = CompareKind::Numeric,
                   .companionCell = Loudness2});
  return ColumnTable(std::move(specs));
}
