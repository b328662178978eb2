#include "cli/TargetArgument.h"

// Looks up a --target name and, when none matches, lists the valid target names on err.
const TargetProfile* TargetArgument(const std::string& name, std::ostream& err) {
  const TargetProfile* profile = FindTargetByCommandName(name);
  if (!profile)
    err << "songloom-cli: unknown target \"" << name
        << "\"; the targets are: " << TargetCommandNames() << "\n";
  return profile;
}
