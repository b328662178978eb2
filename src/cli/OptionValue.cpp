/*
 * Takes an option's value out of the argument list for the command parsers, moving the caller's
 * index onto the value so the loop skips it.
 */
#include "cli/OptionValue.h"

std::optional<Misfit> ValueMissing(const std::vector<std::string>& args, std::size_t i) {
  // A value follows when i + 1 < size; it may itself look like an option, e.g. `--search --x`
  // takes "--x".
  if (i + 1 < args.size()) return std::nullopt;
  return Misfit{"option " + args[i] + " needs a value"};
}

std::optional<Misfit> TakeOptionValue(const std::vector<std::string>& args, std::size_t& i,
                                      std::optional<std::string>& value) {
  // A repeat is refused before the value is checked, so `--store a --store` reports "given twice".
  if (value) return Misfit{"option " + args[i] + " is given twice"};
  if (auto missing = ValueMissing(args, i)) return missing;
  value = args[++i];
  return std::nullopt;
}

std::optional<Misfit> TakeRepeatedOptionValue(const std::vector<std::string>& args, std::size_t& i,
                                              std::vector<std::string>& values) {
  if (auto missing = ValueMissing(args, i)) return missing;
  values.push_back(args[++i]);
  return std::nullopt;
}
