#include "metadata/GenreText.h"

#include <optional>
#include <vector>

#include "metadata/ID3v1.h"

namespace {

// The name of a reference: a number within the table, "RX" or "CR".
std::optional<std::string> ReferenceName(std::string_view ref) {
  if (ref == "RX") return "Remix";
  if (ref == "CR") return "Cover";
  if (ref.empty() || ref.size() > 3) return std::nullopt;
  std::size_t number = 0;
  for (char c : ref) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + static_cast<std::size_t>(c - '0');
  }
  if (number >= ID3v1GenreNames.size()) return std::nullopt;
  return std::string(ID3v1GenreNames[number]);
}

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : "/") + name;
  return out;
}

// One value in the version 2.3 form: leading references, then the refinement.
std::string ValueText(std::string_view value) {
  if (auto name = ReferenceName(value)) return *name;  // the bare number of version 2.4
  std::vector<std::string> names;
  while (value.size() >= 2 && value[0] == '(' && value[1] != '(') {
    const std::size_t close = value.find(')');
    if (close == std::string_view::npos) break;
    auto name = ReferenceName(value.substr(1, close - 1));
    if (!name) break;
    names.push_back(std::move(*name));
    value.remove_prefix(close + 1);
  }
  if (names.empty() || !value.empty()) {
    if (value.starts_with("((")) value.remove_prefix(1);
    return std::string(value);
  }
  return Joined(names);
}

std::vector<std::string_view> Values(std::string_view text) {
  std::vector<std::string_view> values;
  std::size_t start = 0;
  for (std::size_t zero; (zero = text.find('\0', start)) != std::string_view::npos;
       start = zero + 1) {
    if (zero > start) values.push_back(text.substr(start, zero - start));
  }
  if (start < text.size()) values.push_back(text.substr(start));
  return values;
}

}  // namespace

std::string GenreDisplayText(std::string_view text) {
  std::vector<std::string> shown;
  for (std::string_view value : Values(text)) {
    std::string one = ValueText(value);
    if (!one.empty()) shown.push_back(std::move(one));
  }
  return Joined(shown);
}

std::string Genre24As23(std::string_view values) {
  std::string references;
  for (std::string_view value : Values(values)) {
    if (!ReferenceName(value)) return GenreDisplayText(values);
    references += "(" + std::string(value) + ")";
  }
  return references;
}
