/*
 * Splits a version 2.4 date text into version 2.3 pieces by fixed positions: "2021-05-07T14:30"
 * gives year "2021", dayMonth "0705" and hourMinute "1430".
 */
#include "metadata/DateText.h"

#include <algorithm>

namespace {

bool IsDigits(std::string_view text, std::size_t length) {
  return text.size() == length &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsDate(std::string_view text) {
  return text.size() >= 10 && IsDigits(text.substr(0, 4), 4) && text[4] == '-' &&
         IsDigits(text.substr(5, 2), 2) && text[7] == '-' && IsDigits(text.substr(8, 2), 2);
}

bool HasTime(std::string_view text) {
  // Needs at least 16 characters; anything after the minutes, such as seconds, is ignored.
  return text.size() >= 16 && text[10] == 'T' && IsDigits(text.substr(11, 2), 2) &&
         text[13] == ':' && IsDigits(text.substr(14, 2), 2);
}

}  // namespace

Date23 DateAs23(std::string_view text) {
  // A text that does not begin with a full date is kept whole as the year.
  if (!IsDate(text)) return {std::string(text), {}, {}};
  Date23 date{std::string(text.substr(0, 4)),
              std::string(text.substr(8, 2)) + std::string(text.substr(5, 2)), {}};
  if (HasTime(text)) date.hourMinute = std::string(text.substr(11, 2)) + std::string(text.substr(14, 2));
  return date;
}
