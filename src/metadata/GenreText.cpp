#include "metadata/GenreText.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "metadata/ID3v1.h"
#include "metadata/TextCodec.h"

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

// The values of a list, each trimmed as a single text is; blank ones are no values, so that a
// list shows the same whether read as it is or after its conversion to one text.
std::vector<std::string> Values(std::string_view text) {
  std::vector<std::string> values;
  std::size_t start = 0;
  for (std::size_t end = 0; start <= text.size(); start = end + 1) {
    end = std::min(text.find('\0', start), text.size());
    std::string value = TrimText(text.substr(start, end - start));
    if (!value.empty()) values.push_back(std::move(value));
  }
  return values;
}

}  // namespace

std::string GenreDisplayText(std::string_view text) {
  std::vector<std::string> shown;
  for (const std::string& value : Values(text)) {
    std::string one = ValueText(value);
    if (!one.empty()) shown.push_back(std::move(one));
  }
  return Joined(shown);
}

std::string Genre24As23(std::string_view values) {
  std::string references;
  for (const std::string& value : Values(values)) {
    if (!ReferenceName(value)) return GenreDisplayText(values);
    references += "(" + std::string(value) + ")";
  }
  return references;
}
