/*
 * Parses the fit command and prints how a playlist would be laid out on a target, without copying.
 * The target, disc size and gap go into CompilationOptions. The effective profile derived from
 * those options is used for every text. PlanDiscs plans the tracks; a problem goes to err in the
 * dialog's form, and otherwise the capacity line and the placement lines go to out.
 */
#include "cli/FitCommand.h"

#include "cli/CompilationPlaylistFile.h"
#include "cli/ConsoleDialogs.h"
#include "cli/DiscArgument.h"
#include "cli/GapArgument.h"
#include "cli/OptionValue.h"
#include "cli/TargetArgument.h"
#include "compile/DiscPlan.h"
#include "compile/DiscPlanTexts.h"
#include "compile/DiscSizes.h"
#include "compile/ExactLengths.h"

namespace {

constexpr int kFailureStatus = 1;

}  // namespace

Parsed<FitArguments> ParseFitArguments(const std::vector<std::string>& args) {
  FitArguments arguments;
  std::optional<std::string> target;
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--target") {
      if (auto misfit = TakeOptionValue(args, i, target)) return *misfit;
    } else if (args[i] == "--disc") {
      if (auto misfit = TakeOptionValue(args, i, arguments.disc)) return *misfit;
    } else if (args[i] == "--gap") {
      if (auto misfit = TakeGapOption(args, i, arguments.gap)) return *misfit;
    } else if (LooksLikeOption(args[i])) {
      return UnknownOption(args[i]);
    } else {
      paths.push_back(args[i]);
    }
  }
  // Unlike compile, fit has no default target, so a missing --target is a misfit with its own
  // message.
  if (!target) return Misfit{"option --target is needed"};
  if (paths.size() != 1) return Misfit{};
  arguments.playlist = std::move(paths[0]);
  arguments.target = std::move(*target);
  return arguments;
}

int RunFitCommand(const FitArguments& arguments, std::ostream& out, std::ostream& err,
                  platform::FileSystem& fs) {
  const TargetProfile* target = TargetArgument(arguments.target, err);
  if (!target) return kFailureStatus;
  CompilationOptions options;
  options.target = target->target;
  options.gap = arguments.gap;
  if (!DiscArgument(arguments.disc, options, err)) return kFailureStatus;
  // Derived after DiscArgument may have set options.disc, so the texts below use the size that was
  // asked for.
  const TargetProfile effective = EffectiveProfile(options);
  const TargetProfile* profile = &effective;
  std::optional<CompilationPlaylist> playlist =
      ReadCompilationPlaylist(arguments.playlist, err, fs);
  if (!playlist) return kFailureStatus;
  // Missing tracks are told before planning, even when the plan then fails.
  TellMissingTracks(*playlist, err);
  // Lengths are counted before PlanDiscs, so that an Audio CD plan sees the decoded playing times.
  if (options.target == CompilationTarget::AudioCd) CountUnknownLengths(playlist->tracks, fs);
  const DiscPlan plan = PlanDiscs(playlist->tracks, options);
  if (plan.problem != PlanProblem::None) {
    // The message box's lines, each on its own line, as the compile command tells them.
    ConsoleDialogs(std::string(), err).error(PlanProblemMessage(playlist->tracks, plan, *profile));
    return kFailureStatus;
  }
  const std::string line = CapacityLine(playlist->tracks, plan, *profile);
  // The line is empty for a target that is not a disc, and then nothing is printed for it.
  if (!line.empty()) out << line << "\n";
  for (const std::string& placement : PlacementLines(playlist->tracks, plan, *profile))
    out << placement << "\n";
  return 0;
}
