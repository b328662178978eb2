/*
 * Runs the songloom-cli command line: the first argument is a global option or a command name
 * looked up in the command help table, and the rest go to that command. Each command's arguments
 * are parsed into a Parsed value. A misfit prints its problem and the command's usage with status
 * 2, and a successful parse is handed to the command's run function. Help is checked before any
 * parsing, so a --help before "--" wins over arguments that would not fit.
 */
#include "cli/SongloomCli.h"

#include <iostream>

#include "cli/CommandHelp.h"
#include "cli/CompileCommand.h"
#include "cli/ExportCommand.h"
#include "cli/FitCommand.h"
#include "cli/InfoCommand.h"
#include "cli/LibraryCommand.h"
#include "cli/ListCommand.h"
#include "cli/LoudnessCommand.h"
#include "cli/ParsedArguments.h"
#include "cli/PlaylistCommand.h"
#include "cli/RelinkCommand.h"
#include "cli/TagCommand.h"
#include "dialogs/ProgramVersion.h"
#include "platform/Terminal.h"

namespace {

// Exit status for every usage error, whether of the program or of one command.
constexpr int kUsageStatus = 2;

using Args = std::vector<std::string>;

bool IsHelpOption(const std::string& arg) { return arg == "--help" || arg == "-h"; }

// Whether a command's arguments ask for its help: --help among its options, before a "--".
bool AsksForHelp(const Args& args) {
  // A "--" ends the options, so a later help flag is taken as a path: for ["a.mp3", "--", "-h"]
  // this returns false.
  for (const std::string& arg : args) {
    if (arg == "--") return false;
    if (IsHelpOption(arg)) return true;
  }
  return false;
}

// Tells err what does not fit, if anything, and the command's usage.
int Misused(const CommandHelp& command, const std::string& problem, std::ostream& err) {
  if (!problem.empty()) err << "songloom-cli: " << problem << "\n";
  err << CommandUsage(command);
  return kUsageStatus;
}

// Runs the command only when parsing succeeded; otherwise the parse's problem text, when it has
// one, and the usage go to err with status 2.
template <typename Arguments, typename Run>
int RunParsed(const CommandHelp& command, const Parsed<Arguments>& parsed, std::ostream& err,
              Run run) {
  return parsed ? run(*parsed) : Misused(command, parsed.problem(), err);
}

// The arguments of a command that takes no option: as many paths as it needs.
Parsed<Args> Paths(const Args& args, std::size_t fewest, std::size_t most) {
  // These commands take no options, so the first argument that looks like one is reported as
  // unknown before the count is checked.
  for (const std::string& arg : args)
    if (LooksLikeOption(arg)) return UnknownOption(arg);
  // Both bounds are inclusive: info passes 1 and args.size(), so it takes any number of paths but
  // at least one.
  if (args.size() < fewest || args.size() > most) return Misfit{};
  return args;
}

int RunCommand(const CommandHelp& command, const Args& args, std::ostream& out, std::ostream& err,
               platform::FileSystem& fs) {
  const std::string_view name = command.name;
  if (name == "info")
    return RunParsed(command, Paths(args, 1, args.size()), err,
                     [&](const Args& files) { return RunInfoCommand(files, out, err, fs); });
  if (name == "playlist")
    return RunParsed(command, Paths(args, 1, 1), err,
                     [&](const Args& files) { return RunPlaylistCommand(files[0], out, err, fs); });
  if (name == "list")
    return RunParsed(command, Paths(args, 1, 1), err,
                     [&](const Args& files) { return RunListCommand(files[0], out, err, fs); });
  if (name == "compile")
    return RunParsed(command, ParseCompileArguments(args), err,
                     [&](const CompileArguments& a) { return RunCompileCommand(a, out, err, fs); });
  if (name == "fit")
    return RunParsed(command, ParseFitArguments(args), err,
                     [&](const FitArguments& a) { return RunFitCommand(a, out, err, fs); });
  if (name == "tag")
    return RunParsed(command, ParseTagArguments(args), err,
                     [&](const TagArguments& a) { return RunTagCommand(a, out, err, fs); });
  if (name == "loudness")
    return RunParsed(command, ParseLoudnessArguments(args), err,
                     [&](const LoudnessArguments& a) { return RunLoudnessCommand(a, out, err, fs); });
  if (name == "library")
    return RunParsed(command, ParseLibraryArguments(args), err, [&](const LibraryArguments& a) {
      // Progress only for a person watching: never into a file, a pipe or a test's stream.
      const bool progress = &err == &std::cerr && platform::StandardErrorIsTerminal();
      return RunLibraryCommand(a, out, err, progress, fs);
    });
  if (name == "relink")
    return RunParsed(command, ParseRelinkArguments(args), err,
                     [&](const RelinkArguments& a) { return RunRelinkCommand(a, out, err, fs); });
  // Any command name not matched above is run as export.
  return RunParsed(command, ParseExportArguments(args), err,
                   [&](const ExportArguments& a) { return RunExportCommand(a, out, err, fs); });
}

}  // namespace

int RunSongloomCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   platform::FileSystem& fs) {
  // With no arguments at all, the usage goes to err as a misuse, not to out.
  if (args.empty()) {
    err << ProgramUsage();
    return kUsageStatus;
  }
  const std::string& first = args[0];
  if (IsHelpOption(first)) {
    out << ProgramHelp();
    return 0;
  }
  if (first == "--version") {
    out << "songloom-cli " << kProgramVersion << "\n";
    return 0;
  }
  const CommandHelp* command = FindCommandHelp(first);
  // A leading dash decides the wording: "-x" is reported as an unknown option, "foo" as an unknown
  // command.
  if (!command) {
    err << "songloom-cli: " << (first.starts_with("-") ? "unknown option " : "unknown command ")
        << first << "\n"
        << ProgramUsage();
    return kUsageStatus;
  }
  // The command name is dropped; the command sees only what follows it.
  const Args rest(args.begin() + 1, args.end());
  if (AsksForHelp(rest)) {
    out << CommandHelpText(*command);
    return 0;
  }
  return RunCommand(*command, rest, out, err, fs);
}
