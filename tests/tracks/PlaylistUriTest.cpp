/*
 * Tests the playlist address helpers against tables of input lines. FileUriPath turns a file
 * address into a path, or gives no path. IsWebAddress accepts addresses of other schemes.
 * StartsLikeFileUri checks only the prefix. FileUri builds an address that FileUriPath turns back
 * into the same bytes.
 */
#include "tracks/PlaylistUri.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(PlaylistUriTest, FileAddressesGiveTheirPath) {
  // Each case pairs a playlist line with the path it should give, or nullopt when the line is not
  // read as a file address with a path.
  struct Case {
    std::string line;
    std::optional<std::string> path;
  };
  const std::vector<Case> cases = {
      {"file:///home/me/a%20b.mp3", "/home/me/a b.mp3"},
      {"file://localhost/home/me/a.mp3", "/home/me/a.mp3"},
      {"FILE://LocalHost/x%2Fy%25.mp3", "/x/y%.mp3"},
      {"file:/home/me/a.mp3", "/home/me/a.mp3"},
      {"file:///C:/Music/a.mp3", "C:/Music/a.mp3"},
      {"file:///s%3Av/a.mp3", "/s:v/a.mp3"},  // a folder named "s:v", not a drive
      {"file:///o%3A//a.mp3", "/o://a.mp3"},  // an escaped colon: a folder named "o:"
      {"file:///o%3A", "/o:"},
      {"file:///m/Bj%F6rk%c3%a9.mp3", "/m/Bj\xF6rk\xC3\xA9.mp3"},
      {"file:///m/100%.mp3", "/m/100%.mp3"},  // a "%" without two hex digits stays
      {"file:///m/%4", "/m/%4"},
      {"file:///m/%zz.mp3", "/m/%zz.mp3"},
      {"file://server/share/a.mp3", "//server/share/a.mp3"},
      {"file://server", std::nullopt},
      {"file:a.mp3", std::nullopt},
      {"File1=file:///a.mp3", std::nullopt},
      {"/music/a.mp3", std::nullopt},
      {"http://example.com/a.mp3", std::nullopt},
  };
  // Streaming the line into the failure message names the case that failed, since all cases share
  // one assertion.
  for (const Case& c : cases) EXPECT_EQ(FileUriPath(c.line), c.path) << c.line;
}

TEST(PlaylistUriTest, WebAddressesAreAddressesOfOtherSchemes) {
  for (const char* web : {"http://radio.example:8000/live", "https://example.com/a.mp3", "mms://x",
                          "rtsp+tcp://x", "HTTP://X"})
    EXPECT_TRUE(IsWebAddress(web)) << web;
  // As the cases show, these do not count as web addresses: a single letter before "://", a scheme
  // with one slash, a scheme starting with a digit, or a scheme that is not at the very start of
  // the line.
  for (const char* other : {"file:///a.mp3", "C://a.mp3", "a.mp3", "http:/x", "://x", "1http://x",
                            "./http://x", "File1=http://x"})
    EXPECT_FALSE(IsWebAddress(other)) << other;
}

TEST(PlaylistUriTest, StartsLikeAFileAddress) {
  EXPECT_TRUE(StartsLikeFileUri("file:/x"));
  EXPECT_TRUE(StartsLikeFileUri("FILE:///x"));
  EXPECT_FALSE(StartsLikeFileUri("file:x"));
  EXPECT_FALSE(StartsLikeFileUri("file"));
  EXPECT_FALSE(StartsLikeFileUri("./file:/x"));
}

TEST(PlaylistUriTest, AFileAddressNamesTheSameBytes) {
  EXPECT_EQ(FileUri("/m/a b/Bj\xF6rk 100%.mp3"), "file:///m/a%20b/Bj%F6rk%20100%25.mp3");
  EXPECT_EQ(FileUri("/x/-._~AZaz09"), "file:///x/-._~AZaz09");
  std::string every = "/";
  // Every byte value from 1 to 255 follows the leading slash, so the round trip is checked on each
  // byte, escaped or not.
  for (int byte = 1; byte < 256; ++byte) every += static_cast<char>(byte);
  EXPECT_EQ(FileUriPath(FileUri(every)), every);
  for (const char* path : {"/o:", "/o:/a.mp3", "/o://mi:/a.mp3"}) {  // folders named like drives
    EXPECT_EQ(FileUriPath(FileUri(path)), path);
  }
}

}  // namespace
