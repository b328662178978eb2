#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/FoldersNotEntered.h"

namespace {

TEST(FoldersNotEnteredTest, TheLineCountsEveryFolderOnceAndNamesTheFirstThree) {
  struct Case {
    const char* name;
    std::vector<std::string> added;
    std::string text;
  };
  const std::string longPath = "/" + std::string(100, 'd');
  const Case cases[] = {
      {"none", {}, ""},
      {"one", {"/music/locked/"}, "1 folder could not be entered: /music/locked"},
      {"twice", {"/a", "/a/", "/b"}, "2 folders could not be entered: /a, /b"},
      {"three", {"/a", "/b", "/c"}, "3 folders could not be entered: /a, /b, /c"},
      {"more", {"/a", "/b", "/c", "/d", "/e"}, "5 folders could not be entered: /a, /b, /c, ..."},
      {"long", {longPath}, "1 folder could not be entered: " + longPath.substr(0, 77) + "..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FoldersNotEntered folders;
    for (const std::string& folder : c.added) folders.add(folder);
    EXPECT_EQ(folders.text(), c.text);
  }
}

TEST(FoldersNotEnteredTest, OneListTakesAnothersInOrderWithoutCountingTwice) {
  FoldersNotEntered first, second;
  first.add("/a");
  second.add("/b");
  second.add("/a");
  second.add("/c");
  second.add("/d");
  first.add(second);
  EXPECT_EQ(first.count(), 4u);
  EXPECT_EQ(first.named(), (std::vector<std::string>{"/a", "/b", "/c"}));
  first.clear();
  EXPECT_TRUE(first.empty());
  EXPECT_TRUE(first.named().empty());
}

}  // namespace
