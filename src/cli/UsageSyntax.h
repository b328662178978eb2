#pragma once

#include <string>
#include <string_view>
#include <vector>

// A command's usage read back as parts: what the manual page and the shell completion are made
// from, so that they can never tell other options than --help does.

struct UsageOption {
  std::string name;        // "--target"
  std::string value;       // what it takes: "NAME", "cd80|cd74|dvd"; "" for a flag
  bool optionalValue = false;  // "--level [LUFS]"

  bool operator==(const UsageOption&) const = default;
};

struct UsageSyntax {
  std::vector<std::string> positionals;  // "PLAYLIST", "DEST", "FILE..." in order
  std::vector<UsageOption> options;      // in the order the usage names them

  bool operator==(const UsageSyntax&) const = default;
};

// The parts of a usage such as "FILE... [--title T] [--cover PICTURE | --remove-cover]": words
// outside brackets are positionals, each "--name" an option, with the word after it as its value
// when that word is not itself an option.
UsageSyntax ParseUsage(std::string_view arguments);
