/*
 * Builds the printable track list as one HTML string: a head with the embedded print style, the
 * title as heading, then a table with one body row per copy (position, name, duration) and a
 * footer row with the summed time. Cell, Row and Head are small string builders that the public
 * functions combine, and every piece of shown text goes through HtmlEscape before it enters the
 * markup. Each line ends with "\r\n", and TrackListDuration formats both the rows' times and the
 * total.
 */
#include "compile/TrackListHtml.h"

#include "compile/ExportFormat.h"
#include "tracks/TrackTexts.h"

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr double kMsPerSecond = 1000.0;

// Margins that leave the same text width on A4 (210 mm) and Letter (216 mm): no width is fixed,
// so the table takes what the paper gives, and long names wrap inside their cell.
constexpr char kStyle[] =
    "@page { margin: 15mm; }\r\n"
    "body { font-family: sans-serif; font-size: 11pt; margin: 0; }\r\n"
    "h1 { font-size: 16pt; margin: 0 0 4mm 0; break-after: avoid; page-break-after: avoid; }\r\n"
    "table { width: 100%; border-collapse: collapse; }\r\n"
    "th, td { padding: 1mm 2mm; text-align: left; vertical-align: top; "
    "border-bottom: 0.2mm solid #999; }\r\n"
    "td.name { overflow-wrap: anywhere; }\r\n"
    ".number, .time { text-align: right; white-space: nowrap; width: 1%; }\r\n"
    "thead { display: table-header-group; }\r\n"
    "tfoot { display: table-row-group; font-weight: bold; }\r\n"
    "tr { break-inside: avoid; page-break-inside: avoid; }\r\n";

// An empty cls writes no class attribute at all; only the text is escaped, so kind and cls must
// already be plain markup words.
std::string Cell(const char* kind, const char* cls, const std::string& text) {
  std::string cell = std::string("<") + kind;
  if (cls[0] != '\0') cell += std::string(" class=\"") + cls + "\"";
  return cell + ">" + HtmlEscape(text) + "</" + kind + ">";
}

std::string Row(const std::string& cells) { return "<tr>" + cells + "</tr>" + kLineEnd; }

std::string Head(const std::string& title) {
  return std::string("<!DOCTYPE html>") + kLineEnd + "<html>" + kLineEnd + "<head>" + kLineEnd +
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">" + kLineEnd +
         "<title>" + HtmlEscape(title) + "</title>" + kLineEnd + "<style>" + kLineEnd + kStyle +
         "</style>" + kLineEnd + "</head>" + kLineEnd;
}

std::string TrackRows(const std::vector<CompilationCopy>& copies) {
  std::string rows;
  for (const CompilationCopy& copy : copies) rows += TrackListRow(copy);
  return rows;
}

// Zero or negative durations are skipped, so a track of unknown length adds nothing instead of
// lowering the total.
std::int64_t TotalMs(const std::vector<CompilationCopy>& copies) {
  std::int64_t total = 0;
  for (const CompilationCopy& copy : copies)
    if (copy.track.durationMs > 0) total += copy.track.durationMs;
  return total;
}

}  // namespace

std::string TrackListDuration(std::int64_t durationMs) {
  // The lists' "mm:ss" without the leading zero of the minutes, as a printed list has it.
  const std::int64_t shown = durationMs > 0 ? durationMs : 0;
  std::string text = DurationText(static_cast<double>(shown) / kMsPerSecond);
  // Only a five-character text with a leading zero is shortened, so "05:07" becomes "5:07", while
  // "12:34" and hour-long texts are kept as they are.
  if (text.size() == 5 && text[0] == '0') text.erase(0, 1);
  return text;
}

std::string TrackListRow(const CompilationCopy& copy) {
  // The cell classes tie each value to the style: "number" and "time" are right-aligned and kept
  // narrow, and "name" may wrap anywhere.
  return Row(Cell("td", "number", std::to_string(copy.position)) +
             Cell("td", "name", copy.track.name) +
             Cell("td", "time", TrackListDuration(copy.track.durationMs)));
}

std::string TrackListHtml(const std::string& title, const std::vector<CompilationCopy>& copies) {
  // The head cells reuse the "number" and "time" classes so that they line up with the rows below
  // them. The footer's empty first cell keeps all three columns, which places "Total Time" under
  // the names.
  return Head(title) + "<body>" + kLineEnd + "<h1>" + HtmlEscape(title) + "</h1>" + kLineEnd +
         "<table>" + kLineEnd + "<thead>" + kLineEnd +
         Row(Cell("th", "number", "#") + Cell("th", "", "Track Name") +
             Cell("th", "time", "Duration")) +
         "</thead>" + kLineEnd + "<tbody>" + kLineEnd + TrackRows(copies) + "</tbody>" + kLineEnd +
         "<tfoot>" + kLineEnd +
         Row(Cell("td", "", "") + Cell("td", "", "Total Time") +
             Cell("td", "time", TrackListDuration(TotalMs(copies)))) +
         "</tfoot>" + kLineEnd + "</table>" + kLineEnd + "</body>" + kLineEnd + "</html>" +
         kLineEnd;
}
