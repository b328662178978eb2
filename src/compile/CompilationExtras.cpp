/*
 * Writes what goes beside a compilation's copies: tags first (retagging, then ReplayGain), then
 * the M3U8 playlist and the track list as new files. Each failure goes into the ExtrasOutcome
 * instead of stopping the steps after it.
 */
#include "compile/CompilationExtras.h"

#include <algorithm>

#include <string_view>

#include "compile/CompilationM3u8.h"
#include "compile/DiscPlanTexts.h"
#include "compile/RetagCopy.h"
#include "compile/TrackListHtml.h"

namespace {

// Writes bytes into a new file at path, flushed and closed; on failure nothing is left there.
bool WriteNewFile(platform::FileSystem& fs, const std::string& path, std::string_view bytes) {
  const auto file = fs.createNewFile(path);
  if (!file) return false;
  // A failed write skips the flush, since && stops at the first false.
  bool ok = file->write(bytes.data(), bytes.size()) && file->flush();
  // close runs even after a failed write or flush, and its own failure also counts.
  ok = file->close() && ok;
  if (!ok) fs.remove(path);
  return ok;
}

void WriteExtraFile(platform::FileSystem& fs, const std::string& path, std::string_view bytes,
                    ExtrasOutcome& outcome) {
  if (!WriteNewFile(fs, path, bytes)) outcome.notWritten.push_back(path);
}

}  // namespace

ExtrasOutcome WriteCompilationExtras(platform::FileSystem& fs, const std::string& folder,
                                     const std::string& title,
                                     const std::vector<CompilationCopy>& copies,
                                     const CompilationOptions& options, int trackTotal,
                                     std::size_t disc) {
  ExtrasOutcome outcome;
  if (options.retag) {
    // With trackTotal 0 and 12 copies, tags read "n/12".
    const int total = trackTotal > 0 ? trackTotal : static_cast<int>(copies.size());
    for (const CompilationCopy& copy : copies) {
      const std::string path = folder + "/" + copy.relativePath;
      if (RetagCopy(fs, path, copy.position, total, title, copy.track.source) !=
          TagWriteResult::Written)
        outcome.notRetagged.push_back(path);
    }
  }
  for (const CompilationCopy& copy : copies) {
    // Only copies that carry a ReplayGain value are tagged with one.
    if (!copy.replayGain) continue;
    const std::string path = folder + "/" + copy.relativePath;
    // A path whose retag and ReplayGain tag both failed is listed once.
    if (TagReplayGain(fs, path, *copy.replayGain, copy.track.source) != TagWriteResult::Written &&
        std::ranges::find(outcome.notRetagged, path) == outcome.notRetagged.end())
      outcome.notRetagged.push_back(path);
  }
  // The playlist's name follows the name rules of the target's profile.
  if (EffectiveM3u(options))
    WriteExtraFile(fs, folder + "/" + CompilationM3u8Name(folder, ProfileOf(options.target)), CompilationM3u8Text(copies),
                   outcome);
  if (EffectiveTracklist(options))
    WriteExtraFile(fs, folder + "/" + kTrackListFileName,
                   TrackListHtml(disc > 0 ? title + DiscFolderSuffix(disc) : title, copies),
                   outcome);
  return outcome;
}
