#pragma once

#include <string>
#include <string_view>

// A year text as version 2.3 keeps it: a text that begins with a date "yyyy-MM-dd" (as version
// 2.4 writes a recording time) becomes the year, the day as "ddMM" and, after "THH:mm", the time
// as "HHmm". Any other text, "2021-05" included, is the year as it stands, so that the tag shows
// what was typed or read.
struct Date23 {
  std::string year;
  std::string dayMonth;    // empty when not given
  std::string hourMinute;  // empty when not given
};

Date23 DateAs23(std::string_view text);
