/*
 * Checks --disc and --image against the chosen target. DiscArgument resolves the size name,
 * refuses a size the target does not take and lists the sizes it does take. ImageArgument refuses
 * --image for a target that is not a disc target. Both read options.target, so the caller sets it
 * first.
 */
#include "cli/DiscArgument.h"

#include "compile/DiscSizes.h"

namespace {

// "cd80, cd74": the sizes the target takes.
std::string SizesOf(CompilationTarget target) {
  std::string names;
  // The sizes are tried in this fixed order, so a target taking both CD sizes reads "cd80, cd74".
  // The text is empty when none suits.
  for (const DiscSize size : {DiscSize::Cd80, DiscSize::Cd74, DiscSize::Dvd})
    if (DiscSizeSuits(size, target))
      names += (names.empty() ? "" : ", ") + std::string(DiscSizeCommandName(size));
  return names;
}

}  // namespace

bool DiscArgument(const std::optional<std::string>& name, CompilationOptions& options,
                  std::ostream& err) {
  // Without --disc, options.disc is left as it was, so the target's own size applies.
  if (!name) return true;
  const std::optional<DiscSize> size = FindDiscSizeByCommandName(*name);
  if (!size) {
    err << "songloom-cli: unknown disc size \"" << *name
        << "\"; the sizes are: " << DiscSizeCommandNames() << "\n";
    return false;
  }
  const TargetProfile& profile = ProfileOf(options.target);
  if (!DiscSizeSuits(*size, options.target)) {
    const std::string sizes = SizesOf(options.target);
    err << "songloom-cli: the " << profile.caption << " does not take the disc size \"" << *name
        << "\"; " << (sizes.empty() ? "it has no discs" : "it takes: " + sizes) << "\n";
    return false;
  }
  options.disc = size;
  return true;
}

bool ImageArgument(const CompilationOptions& options, std::ostream& err) {
  if (!options.image || IsDiscTarget(options.target)) return true;
  err << "songloom-cli: the " << ProfileOf(options.target).caption
      << " writes no disc image; --image is for the disc targets\n";
  return false;
}
