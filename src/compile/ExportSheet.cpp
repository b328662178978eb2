/*
 * Writes one export file line by line: a header, one row per track read through the analyser, then
 * a footer with the size and duration the rows summed. Once a write fails, ok_ stays false and
 * every later write returns false at once, so callers can chain the steps and check the result
 * once at the end.
 */
#include "compile/ExportSheet.h"

#include <utility>

#include "metadata/LegacyText.h"
#include "metadata/TrackInfo.h"

ExportSheet::ExportSheet(TMPEGaudio& analyser, platform::WriteFile& file, ExportFormat format,
                         std::vector<ExportColumn> columns)
    : analyser_(analyser), file_(file), format_(format), columns_(std::move(columns)) {}

bool ExportSheet::writeLine(const std::string& line) {
  if (!ok_) return false;
  // Each line ends in CR LF; a failure writing either part marks the whole sheet failed.
  ok_ = file_.write(line.data(), line.size()) && file_.write("\r\n", 2);
  return ok_;
}

bool ExportSheet::writeHeader(const std::string& rawTitle) {
  const std::string title = OneLineText(PathAsUtf8(rawTitle));
  if (format_ == ExportFormat::Html) return writeLine(HtmlHeader(title, columns_));
  // An empty title writes no title line in the text format.
  if (!title.empty() && !writeLine(title)) return false;
  return writeLine(TextHeader(columns_));
}

bool ExportSheet::writeRow(const std::string& path, int number) {
  return ok_ && writeLine(ExportRow(path, number));
}

bool ExportSheet::writeNumberedRows(const std::vector<std::string>& paths) {
  // Rows are numbered from 1, and the first failed row ends the loop.
  int number = 0;
  for (const std::string& path : paths)
    if (!writeRow(path, ++number)) return false;
  return true;
}

bool ExportSheet::writeFooter() {
  return writeLine(format_ == ExportFormat::Html ? HtmlFooter(totalSize_, totalDuration_)
                                                 : TextFooter(totalSize_, totalDuration_));
}

std::string ExportSheet::ExportRow(const std::string& path, int number) {
  recMP3Info info;
  ReadTrackInfo(analyser_, path, info);
  // Totals grow as each row is built, before its line is written.
  totalSize_ += info.size;
  totalDuration_ += info.duration;
  ++rows_;
  std::vector<std::string> values;
  values.reserve(columns_.size());
  for (const ExportColumn& column : columns_)
    values.push_back(ExportValue(column, path, info, number));
  return format_ == ExportFormat::Html ? HtmlRow(values) : TextRow(columns_, values);
}
