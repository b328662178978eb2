#include "compile/TrackListHtml.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "support/HtmlCheck.h"
#include "support/TempDir.h"

namespace {

using Cells = std::vector<std::string>;

CompilationCopy Copy(const std::string& name, std::int64_t durationMs, int position) {
  CompilationTrack track;
  track.source = "/music/" + std::to_string(position) + ".mp3";
  track.name = name;
  track.durationMs = durationMs;
  return {track, std::to_string(position) + ".mp3", position};
}

TEST(TrackListHtmlTest, DurationsShowMinutesAndHoursWithoutLeadingZeros) {
  struct Case {
    std::int64_t ms;
    std::string text;
  };
  for (const Case& c : {Case{0, "0:00"}, Case{999, "0:00"}, Case{59999, "0:59"},
                        Case{61000, "1:01"}, Case{600000, "10:00"}, Case{3599999, "59:59"},
                        Case{3600000, "1:00:00"}, Case{36061000, "10:01:01"}, Case{-5000, "0:00"}})
    EXPECT_EQ(TrackListDuration(c.ms), c.text) << c.ms;
}

// Parsed as a browser would: well-formed, UTF-8, every text as it was given (escaped on the
// page), one row per copy in order, and the total of the times.
TEST(TrackListHtmlTest, APageOfEscapedRowsAndTheTotal) {
  const std::vector<CompilationCopy> copies = {
      Copy("Tom & \"Jerry\" - <b>bold</b>", 61000, 1),
      Copy("Дельфин – Весна", 3599000, 2),
      Copy("</td></tr></table><script>x</script>", 0, 3),
  };
  const std::string html = TrackListHtml("Road <Trip> & \"Co\"", copies);
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_EQ(html.find("<b>"), std::string::npos);

  TempDir dir;
  const std::string path = dir.write("tracklist.html", html);
  const std::optional<ParsedHtmlPage> page = ParseHtmlPage(path);
  if (!page) GTEST_SKIP() << "python3 is not at hand to parse the page";
  EXPECT_EQ(page->problems, Cells{});
  EXPECT_EQ(page->charset, "utf-8");
  EXPECT_EQ(page->title, "Road <Trip> & \"Co\"");
  const std::vector<Cells> rows = {
      {"#", "Track Name", "Duration"},
      {"1", "Tom & \"Jerry\" - <b>bold</b>", "1:01"},
      {"2", "Дельфин – Весна", "59:59"},
      {"3", "</td></tr></table><script>x</script>", "0:00"},
      {"", "Total Time", "1:01:00"},
  };
  EXPECT_EQ(page->rows, rows);
  EXPECT_EQ(XmllintHtmlComplaints(path).value_or(""), "");
}

// Printed on A4 or Letter: page margins set, nothing wider than the paper (every width a
// share of the page), long names wrapping, and rows kept whole across page breaks with the
// column heads repeated.
TEST(TrackListHtmlTest, ThePagePrintsOnA4AndLetter) {
  const std::string html = TrackListHtml("Mix", {Copy("a", 1000, 1)});
  EXPECT_NE(html.find("@page { margin: 15mm; }"), std::string::npos);
  EXPECT_EQ(html.find("width=\""), std::string::npos) << "no width attribute";
  const std::regex width(R"(width:\s*([^;]+);)");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), width);
       it != std::sregex_iterator(); ++it)
    EXPECT_TRUE(std::regex_match((*it)[1].str(), std::regex(R"(\d+%)"))) << (*it)[0].str();
  EXPECT_NE(html.find("overflow-wrap: anywhere"), std::string::npos);
  EXPECT_NE(html.find("tr { break-inside: avoid; page-break-inside: avoid; }"), std::string::npos);
  EXPECT_NE(html.find("thead { display: table-header-group; }"), std::string::npos);
}

}  // namespace
