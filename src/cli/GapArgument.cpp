/*
 * Reads the value of --gap into an AudioGap, taking only "2" or "0".
 */
#include "cli/GapArgument.h"

#include "cli/OptionValue.h"

std::optional<Misfit> TakeGapOption(const std::vector<std::string>& args, std::size_t& i,
                                    AudioGap& gap) {
  // Checked before ++i, so args[++i] stays in range.
  if (auto missing = ValueMissing(args, i)) return missing;
  const std::string& value = args[++i];
  if (value == "2")
    gap = AudioGap::TwoSeconds;
  else if (value == "0")
    gap = AudioGap::None;
  else
    return Misfit{"option --gap takes 2 or 0, not " + value};
  return std::nullopt;
}
