/*
 * Checks that ListedLines puts each entry on its own CRLF-led line, lists at most kMaxListedFiles
 * of them, and adds a count of the rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/ListedLines.h"

namespace {

TEST(ListedLinesTest, TwentyEntriesAreListedAndTheRestCounted) {
  struct Case {
    std::size_t count;
    std::string tail;
  };
  for (const Case& c : {Case{0, ""}, Case{1, ""}, Case{20, ""}, Case{21, "\r\nand 1 more"},
                        Case{25, "\r\nand 5 more"}}) {
    std::vector<std::string> entries;
    std::string listed;
    for (std::size_t i = 1; i <= c.count; ++i) {
      entries.push_back("/m/" + std::to_string(i) + ".mp3");
      // The expected text is built alongside the input, so 25 entries list the first 20 and end
      // "and 5 more".
      if (i <= kMaxListedFiles) listed += "\r\n/m/" + std::to_string(i) + ".mp3";
    }
    EXPECT_EQ(ListedLines(entries), listed + c.tail) << c.count;
  }
}

}  // namespace
