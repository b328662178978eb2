#include "cli/OptionValue.h"

bool TakeOptionValue(const std::vector<std::string>& args, std::size_t& i,
                     std::optional<std::string>& value) {
  if (i + 1 >= args.size() || value) return false;
  value = args[++i];
  return true;
}
