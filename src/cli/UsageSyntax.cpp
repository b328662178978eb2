#include "cli/UsageSyntax.h"

#include <cctype>

namespace {

// The usage's words, with its brackets and bars as words of their own; a quoted example
// ("#,Track Name") is one word.
std::vector<std::string> UsageWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false;
  const auto finish = [&] {
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (const char c : text) {
    if (c == '"') {
      quoted = !quoted;
      word += c;
    } else if (quoted) {
      word += c;
    } else if (c == '[' || c == ']') {
      finish();
      words.emplace_back(1, c);
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      finish();
    } else {
      word += c;
    }
  }
  finish();
  return words;
}

bool IsOption(const std::string& word) { return word.starts_with("-"); }
// Brackets, the bar between choices, and the "..." after a repeatable option's bracket.
bool IsMark(const std::string& word) {
  return word == "[" || word == "]" || word == "|" || word == "...";
}

}  // namespace

UsageSyntax ParseUsage(std::string_view arguments) {
  UsageSyntax syntax;
  const std::vector<std::string> words = UsageWords(arguments);
  int depth = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "[") {
      ++depth;
    } else if (word == "]") {
      --depth;
    } else if (IsOption(word)) {
      UsageOption option{word, {}, false};
      // "--level [LUFS]": a bracketed word alone after an option is its optional value.
      if (i + 3 < words.size() && words[i + 1] == "[" && !IsOption(words[i + 2]) &&
          !IsMark(words[i + 2]) && words[i + 3] == "]") {
        option.value = words[i + 2];
        option.optionalValue = true;
        i += 3;
      } else if (i + 1 < words.size() && !IsOption(words[i + 1]) && !IsMark(words[i + 1])) {
        option.value = words[++i];
      }
      syntax.options.push_back(std::move(option));
    } else if (depth == 0 && !IsMark(word)) {
      syntax.positionals.push_back(word);
    }
  }
  return syntax;
}
