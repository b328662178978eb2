/*
 * Parses and runs the compile command. ParseCompileArguments sorts each argument into a flag, a
 * valued option or one of two paths. RunCompileCommand then checks the target, destination, disc
 * size and --image before reading the playlist, so a wrong argument is reported before the
 * playlist file is touched. The playlist goes to a CompilationMaker that is wired to console
 * dialogs and to the store's loudness memory. Its outcome decides the status and, on success, the
 * folder and image paths printed on out.
 */
#include "cli/CompileCommand.h"

#include "cli/CompilationPlaylistFile.h"
#include "cli/ConsoleDialogs.h"
#include "cli/DiscArgument.h"
#include "cli/GapArgument.h"
#include "cli/LoudnessTarget.h"
#include "cli/OptionValue.h"
#include "cli/StoreArgument.h"
#include "cli/TargetArgument.h"
#include "compile/CompilationMaker.h"
#include "compile/ExactLengths.h"
#include "metadata/LegacyText.h"

namespace {

// The status of every failure; success returns 0.
constexpr int kFailureStatus = 1;

// Sets the option an argument names; false when it names none.
bool TakeOption(const std::string& arg, CompileArguments& arguments) {
  CompilationOptions& options = arguments.options;
  if (arg == "--allow-unplayable")
    arguments.copyUnplayable = true;
  else if (arg == "--allow-duplicates")
    arguments.copyRepeated = true;
  else if (arg == "--verify")
    options.verify = true;
  else if (arg == "--m3u")
    options.m3u = true;
  else if (arg == "--tracklist")
    options.tracklist = true;
  else if (arg == "--track-names")
    options.trackNames = true;
  else if (arg == "--retag")
    options.retag = true;
  else if (arg == "--split")
    options.split = true;
  else if (arg == "--image")
    options.image = true;
  else
    return false;
  return true;
}

}  // namespace

// Options may stand anywhere. Anything that is neither a known option nor looks like one is
// collected as a path. An unknown option-looking argument ends parsing at once with its own
// message.
Parsed<CompileArguments> ParseCompileArguments(const std::vector<std::string>& args) {
  CompileArguments arguments;
  std::vector<std::string> paths;
  std::optional<std::string> target;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--target") {
      if (auto misfit = TakeOptionValue(args, i, target)) return *misfit;
    } else if (args[i] == "--disc") {
      if (auto misfit = TakeOptionValue(args, i, arguments.disc)) return *misfit;
    } else if (args[i] == "--gap") {
      if (auto misfit = TakeGapOption(args, i, arguments.options.gap)) return *misfit;
    } else if (args[i] == "--store") {
      if (auto misfit = TakeOptionValue(args, i, arguments.store)) return *misfit;
    } else if (args[i] == "--level") {
      // The target may follow; a path never reads as a number of LUFS.
      const bool valueFollows = i + 1 < args.size() && LoudnessTargetValue(args[i + 1]);
      arguments.options.level = true;
      if (valueFollows) arguments.options.levelling.target = *LoudnessTargetValue(args[++i]);
    } else if (!TakeOption(args[i], arguments)) {
      if (LooksLikeOption(args[i])) return UnknownOption(args[i]);
      paths.push_back(args[i]);
    }
  }
  // Zero, one or three paths give a misfit without a message, so only the usage is shown.
  if (paths.size() != 2) return Misfit{};
  // Without --target, the struct's default name "folder" stays.
  if (target) arguments.target = std::move(*target);
  arguments.playlist = std::move(paths[0]);
  arguments.destination = std::move(paths[1]);
  return arguments;
}

int RunCompileCommand(const CompileArguments& arguments, std::ostream& out, std::ostream& err,
                      platform::FileSystem& fs) {
  // An unknown target stops the run before the destination or the disc size is looked at.
  const TargetProfile* profile = TargetArgument(arguments.target, err);
  if (!profile) return kFailureStatus;
  // The parser counts paths but accepts an empty string such as "", so an empty destination is
  // refused here.
  if (arguments.destination.empty()) {
    err << "songloom-cli: no destination folder\n";
    return kFailureStatus;
  }
  CompilationOptions options = arguments.options;
  // Set before DiscArgument and ImageArgument, because both judge their values against
  // options.target.
  options.target = profile->target;
  if (!DiscArgument(arguments.disc, options, err) || !ImageArgument(options, err))
    return kFailureStatus;
  std::optional<CompilationPlaylist> playlist =
      ReadCompilationPlaylist(arguments.playlist, err, fs);
  if (!playlist) return kFailureStatus;
  // Only for an Audio CD are tracks whose headers do not tell their exact length decoded to count
  // it, before the maker plans the discs.
  if (options.target == CompilationTarget::AudioCd) CountUnknownLengths(playlist->tracks, fs);
  ConsoleDialogs dialogs(arguments.destination, err);
  const std::unique_ptr<LibraryCatalog> library = OpenStoreArgument(arguments.store, err);
  CompilationMaker maker(dialogs, fs);
  maker.setLoudnessMemory(&library->loudness());
  maker.setCopyUnplayable(arguments.copyUnplayable);
  maker.setCopyRepeated(arguments.copyRepeated);
  maker.setFrontEnd(CompilationFrontEnd::CommandLine);
  const CompilationResult result = maker.Make(*playlist, options);
  // Each refused outcome gets a hint that names the flag which would let the copy go ahead.
  if (result.outcome == CompilationOutcome::UnplayableFiles)
    err << "songloom-cli: nothing copied; give --allow-unplayable to copy them all the same\n";
  if (result.outcome == CompilationOutcome::RepeatedFiles)
    err << "songloom-cli: nothing copied; give --allow-duplicates to copy them twice\n";
  if (result.outcome == CompilationOutcome::SplitDeclined)
    err << "songloom-cli: nothing copied; give --split to make one folder per disc\n";
  // Every outcome other than Created gives status 1, including the outcomes that have no hint line
  // above.
  if (result.outcome != CompilationOutcome::Created) return kFailureStatus;
  // Folders come first, then images, one path a line in UTF-8 form.
  for (const std::string& folder : result.folders) out << PathAsUtf8(folder) << "\n";
  for (const std::string& image : result.images) out << PathAsUtf8(image) << "\n";
  return 0;
}
