/*
 * Parses the loudness command's files, target and store, and measures the files with a
 * LoudnessBatch on a worker queue, backed by the store's loudness memory. The batch is given
 * absolute paths so the store finds files wherever the command runs. Each result comes back
 * through a callback with the file's index and is printed under the path as typed. The calling
 * thread waits for posted work and drains it until the batch's completion callback sets done.
 */
#include "cli/LoudnessCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <thread>

#include "cli/InfoCommand.h"
#include "cli/LoudnessTarget.h"
#include "cli/OptionValue.h"
#include "cli/StoreArgument.h"
#include "loudness/GainSteps.h"
#include "loudness/LoudnessBatch.h"
#include "platform/AbsolutePath.h"
#include "platform/WorkQueue.h"

namespace {

std::string ResultLine(const std::string& path, const Loudness& result, double target) {
  std::string line = InfoFieldText(path);
  // An unmeasured file keeps all four columns: its path and three empty fields.
  if (!result.measured) return line + "\t\t\t";
  char fields[96];
  // The steps are computed once for both formats; a non-finite lufs (silence) is written as the
  // literal -inf.
  const int steps = GainSteps(result.lufs, result.peak, target, true);
  if (std::isfinite(result.lufs)) {
    std::snprintf(fields, sizeof fields, "\t%.1f\t%.6f\t%d", result.lufs, result.peak, steps);
  } else {
    std::snprintf(fields, sizeof fields, "\t-inf\t%.6f\t%d", result.peak, steps);
  }
  return line + fields;
}

}  // namespace

Parsed<LoudnessArguments> ParseLoudnessArguments(const std::vector<std::string>& args) {
  LoudnessArguments arguments;
  std::optional<std::string> target;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::optional<Misfit> misfit;
    if (args[i] == "--target") {
      misfit = TakeOptionValue(args, i, target);
    } else if (args[i] == "--store") {
      misfit = TakeOptionValue(args, i, arguments.store);
    } else if (LooksLikeOption(args[i])) {
      misfit = UnknownOption(args[i]);
    } else {
      arguments.files.push_back(args[i]);
    }
    if (misfit) return *misfit;
  }
  // No files gives the usage alone. The target is checked only after every argument is read, e.g.
  // `--target -80 a.mp3` gives "--target needs a loudness in LUFS from -70 to 0, such as -18".
  if (arguments.files.empty()) return Misfit{};
  if (target) {
    const std::optional<double> value = LoudnessTargetValue(*target);
    if (!value) return Misfit{std::string("--target ") + kLoudnessTargetProblem};
    arguments.target = *value;
  }
  return arguments;
}

int RunLoudnessCommand(const LoudnessArguments& arguments, std::ostream& out, std::ostream& err,
                       platform::FileSystem& fs) {
  // hardware_concurrency may return 0, so the queue always gets at least one worker.
  platform::WorkQueue queue(std::max(1u, std::thread::hardware_concurrency()));
  const std::unique_ptr<LibraryCatalog> library = OpenStoreArgument(arguments.store, err);
  LoudnessBatch batch(queue, fs);
  batch.useMemory(&library->loudness());
  int status = 0;
  bool done = false;
  out << "path\tloudness\tpeak\tsteps\n";
  // The store knows files by their whole path, whatever folder the command runs in.
  std::vector<std::string> paths;
  for (const std::string& file : arguments.files) paths.push_back(platform::AbsolutePath(file));
  batch.start(std::move(paths), [&](std::size_t index, const Loudness& result) {
    // The index leads back into the files as given, so the line and any error show the path as
    // typed, not its absolute form.
    const std::string& path = arguments.files[index];
    out << ResultLine(path, result, arguments.target) << '\n';
    if (!result.measured) {
      err << "songloom-cli: " << InfoFieldText(path) << ": " << result.error << "\n";
      status = 1;
    }
  }, [&] { done = true; });
  // Wakes at least every 100 ms to run what the batch has posted; the loop ends only once the
  // completion callback has set done.
  while (!done) {
    queue.waitForPosted(std::chrono::milliseconds(100));
    queue.drainPosted();
  }
  out.flush();
  return status;
}
