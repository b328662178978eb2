#include "cli/CompileCommand.h"

#include "cli/CompilationPlaylistFile.h"
#include "cli/ConsoleDialogs.h"
#include "cli/TargetArgument.h"
#include "compile/CompilationMaker.h"

namespace {

constexpr int kFailureStatus = 1;

}  // namespace

std::optional<CompileArguments> ParseCompileArguments(const std::vector<std::string>& args) {
  CompileArguments arguments;
  std::vector<std::string> paths;
  bool targetGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--allow-unplayable") {
      arguments.copyUnplayable = true;
    } else if (args[i] == "--split") {
      arguments.split = true;
    } else if (args[i] == "--target") {
      if (i + 1 >= args.size() || targetGiven) return std::nullopt;
      arguments.target = args[++i];
      targetGiven = true;
    } else if (args[i].starts_with("--")) {
      return std::nullopt;
    } else {
      paths.push_back(args[i]);
    }
  }
  if (paths.size() != 2) return std::nullopt;
  arguments.playlist = std::move(paths[0]);
  arguments.destination = std::move(paths[1]);
  return arguments;
}

int RunCompileCommand(const std::string& playlist, const std::string& destination,
                      bool copyUnplayable, std::ostream& out, std::ostream& err,
                      platform::FileSystem& fs) {
  CompileArguments arguments;
  arguments.playlist = playlist;
  arguments.destination = destination;
  arguments.copyUnplayable = copyUnplayable;
  return RunCompileCommand(arguments, out, err, fs);
}

int RunCompileCommand(const CompileArguments& arguments, std::ostream& out, std::ostream& err,
                      platform::FileSystem& fs) {
  const TargetProfile* profile = TargetArgument(arguments.target, err);
  if (!profile) return kFailureStatus;
  if (arguments.destination.empty()) {
    err << "songloom-cli: no destination folder\n";
    return kFailureStatus;
  }
  // A plain folder needs no plan, so its files are not read before they are copied.
  const bool details = profile->target != CompilationTarget::Folder;
  const std::optional<CompilationPlaylist> entries =
      ReadCompilationPlaylist(arguments.playlist, details, err, fs);
  if (!entries) return kFailureStatus;
  ConsoleDialogs dialogs(arguments.destination, err);
  CompilationMaker maker(dialogs, fs);
  maker.setCopyUnplayable(arguments.copyUnplayable);
  CompilationOptions options;
  options.target = profile->target;
  options.split = arguments.split;
  const CompilationResult result = maker.Make(*entries, options);
  if (result.outcome == CompilationOutcome::UnplayableFiles)
    err << "songloom-cli: nothing copied; give --allow-unplayable to copy them all the same\n";
  if (result.outcome == CompilationOutcome::SplitDeclined)
    err << "songloom-cli: nothing copied; give --split to make one folder per disc\n";
  if (result.outcome != CompilationOutcome::Created) return kFailureStatus;
  for (const std::string& folder : result.folders) out << folder << "\n";
  return 0;
}
