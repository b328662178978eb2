/*
 * Turns a DiscPlan into the texts a person reads: the totals line, a line per disc or folder, the
 * message for a failed plan, the split question and the list of renamed copies. The functions that
 * read a TrackTooLarge plan index the playlist with plan.track, so the tracks passed must be the
 * span the plan was made from. The profile decides whether time or space is shown: one with a
 * playing-time limit (discMs) speaks of time, any other of bytes.
 */
#include "compile/DiscPlanTexts.h"

#include <algorithm>

#include "compile/AudioCdLayout.h"
#include "compile/CompilationMessages.h"
#include "compile/CompilationNames.h"
#include "compile/ExportColumns.h"
#include "platform/PathParts.h"
#include "tracks/TrackTexts.h"

namespace {

// "737,280,000": exact sizes in messages about limits.
std::string GroupedNumber(std::int64_t value) {
  std::string digits = std::to_string(value);
  const std::size_t start = digits.front() == '-' ? 1 : 0;
  // Commas go in from the right, three digits before each cut: "737280000" gets one before index
  // 6, then before index 3, giving "737,280,000"; start skips a minus sign, so "-1000" becomes
  // "-1,000" and not "-,1000".
  for (std::size_t i = digits.size(); i > start + 3; i -= 3) digits.insert(i - 3, ",");
  return digits;
}

std::string TimeText(std::int64_t ms) { return DurationText(static_cast<double>(ms) / 1000.0); }

// "1:02": the time left on a disc, without the grid's leading zero.
std::string TimeLeftText(std::int64_t ms) {
  std::string text = TimeText(ms);
  // Only a five-character text led by '0', such as "01:02", loses that zero; a text of any other
  // shape stays whole.
  if (text.size() == 5 && text.front() == '0') text.erase(0, 1);
  return text;
}

// The name a person knows the track by: the playlist's, else the file's.
std::string TrackLabel(const CompilationTrack& track) {
  // A track with an empty playlist name falls back to its source's file name, so the label never
  // shows as an empty pair of quotes.
  return "\"" + (track.name.empty() ? SourceFileName(track.source) : track.name) + "\"";
}

// EffectiveProfile keeps a playing-time limit only on a profile that already had one, so only such
// targets are measured in time here.
bool CountsTime(const TargetProfile& profile) { return profile.discMs > 0; }

// What a disc or folder of the plan holds: time where the target counts time, else space.
std::string Measure(std::int64_t bytes, std::int64_t ms, const TargetProfile& profile) {
  return CountsTime(profile) ? TimeText(ms) : SizeText(bytes);
}

std::string TrackRange(std::size_t first, std::size_t count) {
  // Positions are shown from 1: first 16 with count 2 gives "tracks 17-18".
  if (count == 1) return "track " + std::to_string(first + 1);
  return "tracks " + std::to_string(first + 1) + "-" + std::to_string(first + count);
}

// Whether the track breaks the medium's file limit rather than the disc's.
bool FileLimitBroken(const CompilationTrack& track, const TargetProfile& profile) {
  // The same test PlanDiscs applies before anything else, with a fileBytes of 0 meaning no
  // per-file limit.
  return profile.fileBytes > 0 && track.size > profile.fileBytes;
}

// "2 Data CDs (80 min)": the discs of a capacity line with the size assumed.
std::string DiscsAssumed(std::size_t discs, const TargetProfile& profile) {
  const std::string text = DiscCountText(discs, profile);
  // A profile without a disc caption gives only the count, such as "2 Data CDs".
  return profile.discCaption.empty() ? text : text + " (" + std::string(profile.discCaption) + ")";
}

std::string TooManyFilesText(const TargetProfile& profile) {
  return "too many tracks for one folder of the " + std::string(profile.caption) + " (at most " +
         GroupedNumber(profile.folderEntries) + ")";
}

}  // namespace

std::string DiscCountText(std::size_t discs, const TargetProfile& profile) {
  return std::to_string(discs) + " " + std::string(profile.caption) + (discs == 1 ? "" : "s");
}

std::string CapacityLine(std::span<const CompilationTrack> tracks, const DiscPlan& plan,
                         const TargetProfile& profile) {
  if (plan.problem == PlanProblem::TooManyFiles) return TooManyFilesText(profile);
  if (plan.problem == PlanProblem::TrackTooLarge) {
    const CompilationTrack& track = tracks[plan.track];
    // The per-file limit is checked first, so a track that breaks both it and the disc's capacity
    // is reported as too large for the medium.
    if (FileLimitBroken(track, profile))
      return TrackLabel(track) + " is too large for the " + std::string(profile.caption);
    return TrackLabel(track) + " does not fit on one " + std::string(profile.caption);
  }
  if (!profile.disc) return {};
  // An Audio CD's line says which gap it assumed.
  const std::string assumed = CountsTime(profile) ? " with " + GapText(plan.gap) : "";
  // With several discs, no space left over is given, only the count and, for time targets, the
  // gap.
  if (plan.discs.size() > 1) return "needs " + DiscsAssumed(plan.discs.size(), profile) + assumed;
  // An empty playlist has no disc, so a zeroed one stands for it and the line reports the whole
  // disc as free.
  const PlannedDisc disc = plan.discs.empty() ? PlannedDisc{} : plan.discs.front();
  if (CountsTime(profile)) {
    // An empty disc still has its first pregap to hold.
    const std::int64_t used = std::max(disc.sectors, kCdPauseSectors);
    // For example, a track using 300,000 sectors of an 80-minute CD's 360,000 leaves 60,000, which
    // SectorsMs turns into milliseconds.
    const std::int64_t left = SectorsMs(DiscSectors(profile) - used);
    return "fits on " + DiscsAssumed(1, profile) + assumed + ", " +
           (left == 0 ? "nothing" : TimeLeftText(left)) + " left";
  }
  // disc.bytes is the plan's image size in whole sectors, so an image that fills the disc exactly
  // reads "nothing left".
  const std::int64_t left = profile.discBytes - disc.bytes;
  return "fits on " + DiscsAssumed(1, profile) + ", " + (left == 0 ? "nothing" : SizeText(left)) +
         " left";
}

std::vector<std::string> PlacementLines(std::span<const CompilationTrack> tracks,
                                        const DiscPlan& plan, const TargetProfile& profile) {
  std::vector<std::string> lines;
  for (std::size_t d = 0; d < plan.discs.size(); ++d) {
    const PlannedDisc& disc = plan.discs[d];
    if (profile.disc) {
      lines.push_back("Disc " + std::to_string(d + 1) + ": " + TrackRange(disc.first, disc.count) +
                      ", " + Measure(disc.bytes, disc.durationMs, profile));
      continue;
    }
    // A target that is not a disc has one PlannedDisc holding every track, which is split here
    // into the same subfolders PlanCopies makes.
    const std::size_t subfolders = SubfolderCount(disc.count, profile);
    if (subfolders == 0) {
      lines.push_back("Folder: " + TrackRange(disc.first, disc.count) + ", " +
                      SizeText(disc.bytes));
      continue;
    }
    const auto perFolder = static_cast<std::size_t>(profile.folderFiles);
    for (std::size_t k = 0; k < subfolders; ++k) {
      const std::size_t first = disc.first + k * perFolder;
      // With 255 files a folder and 600 tracks there are 3 subfolders; the last starts at index
      // 510 and takes min(255, 90) = 90 tracks.
      const std::size_t count = std::min(perFolder, disc.first + disc.count - first);
      std::int64_t bytes = 0;
      // Folder sizes sum the tracks' raw sizes, with no rounding to sectors.
      for (std::size_t i = first; i < first + count; ++i) bytes += tracks[i].size;
      lines.push_back("Folder " + SubfolderName(k + 1, subfolders) + ": " +
                      TrackRange(first, count) + ", " + SizeText(bytes));
    }
  }
  return lines;
}

std::string PlanProblemMessage(std::span<const CompilationTrack> tracks, const DiscPlan& plan,
                               const TargetProfile& profile) {
  if (plan.problem == PlanProblem::TooManyFiles)
    return "The playlist holds " + TooManyFilesText(profile) + ".";
  if (plan.problem != PlanProblem::TrackTooLarge) return {};
  const CompilationTrack& track = tracks[plan.track];
  // The track's label and its source path each end in "\r\n", so the reason starts on a third line
  // of the message box.
  const std::string named = "The track " + TrackLabel(track) + "\r\n(" + track.source + ")\r\n";
  if (FileLimitBroken(track, profile))
    return named + "is too large for the " + std::string(profile.caption) + ": it takes " +
           GroupedNumber(track.size) + " bytes, a file there at most " +
           GroupedNumber(profile.fileBytes) + ".";
  if (CountsTime(profile))
    return named + "does not fit on one " + std::string(profile.caption) + ": it plays " +
           TimeText(SectorsMs(TrackSectors(track))) + ", a disc holds " +
           TimeText(SectorsMs(DiscSectors(profile) - kCdPauseSectors)) +
           " after the 2-second pregap.";
  return named + "does not fit on one " + std::string(profile.caption) + ": it takes " +
         GroupedNumber(StoredBytes(track.size, profile)) + " bytes, a disc holds " +
         GroupedNumber(profile.discBytes) + ".";
}

std::string SplitQuestion(std::size_t discs, const TargetProfile& profile) {
  return "This playlist needs " + DiscCountText(discs, profile) + ".\r\nCreate " +
         std::to_string(discs) + " folders, one per disc?";
}

std::string DiscFolderSuffix(std::size_t disc) { return " (Disc " + std::to_string(disc) + ")"; }

std::string RenamedNamesMessage(const std::vector<RenamedCopy>& renamed,
                                const TargetProfile& profile) {
  // An empty list gives "", so a caller can show the message only when it has text.
  if (renamed.empty()) return {};
  std::vector<std::string> lines;
  lines.reserve(renamed.size());
  // A name with a line break in it stays on its line.
  for (const RenamedCopy& copy : renamed) lines.push_back(OneLineText(copy.from) + " → " + copy.to);
  return "These names were changed for the " + std::string(profile.caption) + ":" +
         ListedLines(lines);
}
