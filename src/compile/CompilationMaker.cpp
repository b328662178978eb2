/*
 * Runs one compilation from a collected playlist: checks, a disc plan, questions, folder creation,
 * a space check, the copying with optional levelling and images, then one report. Make calls these
 * steps in that order and stops at the first that fails, setting result.outcome. Each stop either
 * shows a message or follows a question the person declined or a dialog they cancelled.
 * CompilationResult gathers folders, renamed names, files not copied and later problems across all
 * discs. CopyInto derives the final outcome from them before ReportCopy picks the message.
 * lastDestination_ outlives one run, so the folder dialog reopens where the last one pointed.
 */
#include "compile/CompilationMaker.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <thread>
#include <utility>

#include "tracks/DuplicateRows.h"
#include "compile/AudioCdImage.h"
#include "compile/CompilationExtras.h"
#include "compile/CompilationMessages.h"
#include "compile/CompilationNames.h"
#include "compile/CopyFiles.h"
#include "dialogs/EventPacer.h"
#include "isoimage/IsoImageWriter.h"
#include "loudness/LoudnessBatch.h"
#include "platform/WorkQueue.h"
#include "compile/DeviceNames.h"
#include "compile/DiscPlanTexts.h"
#include "compile/DiscSizes.h"
#include "compile/UnplayableFiles.h"
#include "platform/PathParts.h"

namespace {

constexpr char kIsoExtension[] = ".iso";

// The space the disc images take beside the copies: each disc's as planned.
std::int64_t ImagesBytes(const DiscPlan& plan, const CompilationOptions& options) {
  std::int64_t bytes = 0;
  // Images count only when ISO images are written, each planned disc by its planned bytes.
  if (WritesIsoImage(options))
    for (const PlannedDisc& disc : plan.discs) bytes += disc.bytes;
  return bytes;
}

// "<folder>.iso", or "<folder> 2.iso", ... when something has that name.
std::string ImagePath(platform::FileSystem& fs, const std::string& folder) {
  std::string path = folder + kIsoExtension;
  // Files and folders both count as taken: "Mix.iso" taken gives "Mix 2.iso", then "Mix 3.iso".
  for (int k = 2; fs.fileExists(path) || fs.directoryExists(path); ++k)
    path = folder + " " + std::to_string(k) + kIsoExtension;
  return path;
}

bool WritesExtras(const CompilationOptions& options) {
  // Whether any step after the copies writes into the folder, which decides whether WriteExtras
  // runs.
  return options.retag || options.level || EffectiveM3u(options) || EffectiveTracklist(options);
}

// Makes folder, then its subfolders; the first path that could not be made, "" when all were.
std::string FirstFolderNotMade(platform::FileSystem& fs, const std::string& folder,
                               const std::vector<std::string>& subfolders) {
  // Folders made before a failure stay. The path returned is the full path of the one that failed.
  if (!fs.createDirectory(folder)) return folder;
  for (const std::string& subfolder : subfolders)
    if (!fs.createDirectory(folder + "/" + subfolder)) return folder + "/" + subfolder;
  return {};
}

// Why the folder at path could not be made: the likely cause the file system shows afterwards.
std::string FolderNotMadeReason(platform::FileSystem& fs, const std::string& path) {
  const std::string parent = FolderPart(path);
  // The checks run in order: a missing parent first, then a file at the path. Only when neither
  // shows is the place taken to be unwritable.
  if (!parent.empty() && !fs.directoryExists(parent))
    return "The folder it goes in does not exist.";
  if (fs.fileSize(path) >= 0) return "A file has that name.";
  return "The folder it goes in is not writable.";
}

}  // namespace

std::int64_t CompilationPlaylist::totalSize() const {
  std::int64_t total = 0;
  // The bytes the copies need, before any images are added.
  for (const CompilationTrack& track : tracks) total += track.size;
  return total;
}

CompilationMaker::CompilationMaker(UserDialogs& dialogs, platform::FileSystem& fs)
    : dialogs_(dialogs), fs_(fs) {}

CompilationResult CompilationMaker::Make(const CompilationPlaylist& playlist,
                                         const CompilationOptions& options) {
  CompilationResult result;
  if (!CheckPlaylist(playlist)) {
    // CheckPlaylist fails either for an empty playlist or for missing files, so a non-empty one
    // here means files are missing.
    result.outcome =
        playlist.empty() ? CompilationOutcome::EmptyPlaylist : CompilationOutcome::MissingFiles;
    return result;
  }
  const TargetProfile profile = EffectiveProfile(options);
  const std::vector<CompilationTrack>& tracks = playlist.tracks;
  const DiscPlan plan = PlanDiscs(tracks, options);
  // A plan that cannot be met stops before any question or folder.
  if (plan.problem != PlanProblem::None) {
    dialogs_.error(PlanProblemMessage(tracks, plan, profile) + kNothingCopiedLine);
    result.outcome = CompilationOutcome::DoesNotFit;
    return result;
  }
  if (!AcceptUnplayable(tracks)) {
    result.outcome = CompilationOutcome::UnplayableFiles;
    return result;
  }
  if (!AcceptRepeated(tracks)) {
    result.outcome = CompilationOutcome::RepeatedFiles;
    return result;
  }
  // AcceptPlan sets the outcome itself when the split is declined.
  if (!AcceptPlan(plan, options, result)) return result;
  const std::string destination = dialogs_.chooseFolder(kSelectDestinationTitle, lastDestination_);
  if (destination.empty()) {
    result.outcome = CompilationOutcome::NoDestination;
    return result;
  }
  // Remembered only once chosen, so a cancelled dialog keeps the folder from before.
  lastDestination_ = destination;

  std::vector<DiscCopies> discs = PlanCopies(tracks, plan, profile, options.continueNumbering, EffectiveTrackNames(options));
  // One empty DiscCopies still makes one folder, so MakeFolders always has a first folder to
  // report.
  if (discs.empty()) discs.emplace_back();  // never without a folder to report
  if (!MakeFolders(destination, playlist.name, discs, profile, result)) return result;
  // The space is read after the folders exist, for the first one. The need is the tracks' sizes
  // plus any images.
  if (!EnoughSpace(result.folder, playlist.totalSize() + ImagesBytes(plan, options))) {
    result.outcome = CompilationOutcome::NotEnoughSpace;
    return result;
  }
  // The lists and tags inside name the compilation as the caption does, whole.
  CopyInto(discs, playlist.name.shown(), options, result);
  ReportCopy(result, profile);
  return result;
}

bool CompilationMaker::CheckPlaylist(const CompilationPlaylist& playlist) {
  if (playlist.empty()) {
    dialogs_.inform(EmptyPlaylistMessage(frontEnd_));
    return false;
  }
  if (playlist.missing > 0) {
    std::string message = MissingFilesCompilationMessage(playlist.missing, frontEnd_);
    if (!playlist.missingFiles.empty())
      message += "\r\n" + MissingFilesListMessage(playlist.missingFiles);
    dialogs_.inform(message);
    return false;
  }
  return true;
}

bool CompilationMaker::AcceptUnplayable(const std::vector<CompilationTrack>& tracks) {
  // With copyUnplayable_ set, the files are not even checked.
  if (copyUnplayable_) return true;
  std::vector<std::string> sources;
  sources.reserve(tracks.size());
  for (const CompilationTrack& track : tracks) sources.push_back(track.source);
  const std::vector<std::string> unplayable = UnplayableFiles(sources, fs_);
  // The question comes only when at least one file is unplayable.
  return unplayable.empty() || dialogs_.askYesNo(UnplayableFilesQuestion(unplayable));
}

bool CompilationMaker::AcceptRepeated(const std::vector<CompilationTrack>& tracks) {
  if (copyRepeated_) return true;
  std::vector<std::string> sources;
  sources.reserve(tracks.size());
  for (const CompilationTrack& track : tracks) sources.push_back(track.source);
  const std::size_t repeated = RepeatedFileCount(sources);
  // The question comes only when some file appears more than once.
  return repeated == 0 || dialogs_.askYesNo(RepeatedFilesQuestion(repeated));
}

bool CompilationMaker::AcceptPlan(const DiscPlan& plan, const CompilationOptions& options,
                                  CompilationResult& result) {
  // One disc, or a split the options already allow, needs no question.
  if (plan.discs.size() <= 1 || options.split) return true;
  if (dialogs_.askYesNo(SplitQuestion(plan.discs.size(), EffectiveProfile(options)))) return true;
  result.outcome = CompilationOutcome::SplitDeclined;
  return false;
}

std::string CompilationMaker::UniqueFolderPath(const std::string& destination,
                                               const std::string& base, const std::string& suffix,
                                               const TargetProfile& profile) {
  // Only folders advance the number: a file of that name makes the creation fail instead, so
  // nothing is ever written over.
  std::string candidate =
      CompilationFolderPath(destination, DeviceSafeFolderName(base, suffix, profile));
  // Each taken folder adds a number after the suffix, starting at 1, until the name is free.
  for (long long k = 1; fs_.directoryExists(candidate); ++k)
    candidate = CompilationFolderPath(
        destination, DeviceSafeFolderName(base, suffix + std::to_string(k), profile));
  return candidate;
}

bool CompilationMaker::MakeFolders(const std::string& destination,
                                   const PlaylistName& playlistName,
                                   const std::vector<DiscCopies>& discs,
                                   const TargetProfile& profile, CompilationResult& result) {
  const std::string base = CompilationBaseName(playlistName);
  // With several discs each folder gets DiscFolderSuffix(d + 1); a single disc gets none.
  const bool several = discs.size() > 1;
  for (std::size_t d = 0; d < discs.size(); ++d) {
    const std::string suffix = several ? DiscFolderSuffix(d + 1) : "";
    const std::string name = DeviceSafeFolderName(base, suffix, profile);
    // Compares the name before UniqueFolderPath adds any number, so only the device's name rules
    // count as a rename.
    if (name != base + suffix) result.renamed.push_back(RenamedCopy{base + suffix, name});
    const std::string folder = UniqueFolderPath(destination, base, suffix, profile);
    const std::string notMade = FirstFolderNotMade(fs_, folder, discs[d].subfolders);
    if (!notMade.empty()) {
      // Folders made before stay, empty, as a folder does when the space is lacking.
      dialogs_.inform(CannotCreateFolderMessage(notMade, FolderNotMadeReason(fs_, notMade)));
      result.outcome = CompilationOutcome::CannotCreateFolder;
      return false;
    }
    result.folders.push_back(folder);
    // With several folders, a changed name is told with its disc's folder.
    const std::string where = several ? FileNamePart(folder) + "/" : "";
    for (const RenamedCopy& copy : discs[d].renamed)
      result.renamed.push_back(RenamedCopy{where + copy.from, copy.to});
  }
  // Safe to take: the loop either pushed a folder for every disc or returned, and discs is never
  // empty.
  result.folder = result.folders.front();
  return true;
}

bool CompilationMaker::EnoughSpace(const std::string& folder, std::int64_t totalSize) {
  // The free space is read for the new folder's path itself, so the process's current
  // directory is never changed (it would surprise every relative path elsewhere). Without
  // drive letters, the message names that folder as the place that lacks space.
  const std::int64_t free = fs_.freeSpace(folder);
  if (free >= totalSize) return true;
  dialogs_.inform(NotEnoughSpaceMessage(folder, totalSize));
  return false;
}

void CompilationMaker::CopyInto(const std::vector<DiscCopies>& discs, const std::string& title,
                                const CompilationOptions& options, CompilationResult& result) {
  const bool verify = EffectiveVerify(options);
  std::size_t trackTotal = 0;
  // Counts the tracks of every disc, for numbering that goes on from disc to disc.
  for (const DiscCopies& disc : discs) trackTotal += disc.copies.size();
  bool cancelled = false;
  for (std::size_t d = 0; d < discs.size() && !cancelled; ++d) {
    // A copy of the disc's list, because measuring can change the entries before they are copied.
    std::vector<CompilationCopy> copies = discs[d].copies;
    CopyOutcome copied;
    // The work runs inside the progress dialog. Its result says whether the person cancelled.
    cancelled = dialogs_.showCopyProgress([&](CopyProgressView& view) {
      // When measuring stops, nothing on this disc is copied and copied keeps its defaults.
      if (options.level && !MeasureCopies(copies, options.levelling, view, result)) return;
      copied = CopyFiles(copies, result.folders[d], verify, view, dialogs_, fs_);
      // An Audio CD image is written only when every copy of the disc arrived and no cancel was
      // asked.
      if (options.image && options.target == CompilationTarget::AudioCd &&
          copied.notCopied.empty() && !view.cancelRequested())
        WriteImage(copies, result.folders[d], title, options, view, result);
    });
    if (!cancelled) {
      // A view that closed before the loop got through must not pass for a finished copy.
      for (std::size_t i = static_cast<std::size_t>(copied.processed); i < copies.size(); ++i)
        copied.notCopied.push_back(result.folders[d] + "/" + copies[i].relativePath);
    }
    std::ranges::move(copied.notCopied, std::back_inserter(result.notCopied));
    std::ranges::move(copied.leftBehind, std::back_inserter(result.leftBehind));
    std::ranges::move(copied.differing, std::back_inserter(result.problems.differing));
    // A cancelled disc is left as it stands: a list of part of it would mislead. Numbers that
    // go on from disc to disc count up to the whole compilation's tracks.
    if (!cancelled && !copied.arrived.empty() && WritesExtras(options))
      WriteExtras(result, result.folders[d], title, copied.arrived, options,
                  static_cast<int>(options.continueNumbering ? trackTotal : copies.size()),
                  discs.size() > 1 ? d + 1 : 0);
  }
  // ISO images are made only after every disc was copied and none differ.
  if (!cancelled && result.notCopied.empty() && result.problems.differing.empty() &&
      WritesIsoImage(options))
    WriteImages(result);
  // Outcomes in order of weight: a cancel, then files not copied, then differing copies, then
  // other problems.
  if (cancelled)
    result.outcome = CompilationOutcome::Cancelled;
  else if (!result.notCopied.empty())
    result.outcome = CompilationOutcome::FilesNotCopied;
  else if (!result.problems.differing.empty())
    result.outcome = CompilationOutcome::CopiesDiffer;
  else if (!result.problems.empty())
    result.outcome = CompilationOutcome::ExtrasNotWritten;
  else
    result.outcome = CompilationOutcome::Created;
}

bool CompilationMaker::MeasureCopies(std::vector<CompilationCopy>& copies,
                                     const LevelChoice& choice, CopyProgressView& view,
                                     CompilationResult& result) {
  // The bar counts files while measuring and is reset to 0 afterwards for the copying.
  view.setRange(static_cast<int>(copies.size()));
  const std::optional<std::vector<Loudness>> loudness = MeasureSources(copies, view);
  view.setPosition(0);
  // No loudness means measuring was cancelled before every file was done.
  if (!loudness) return false;
  // The notes are copied into the result, so those of every disc add up there.
  const LevelNotes notes = PlanLevellingWith(copies, choice, fs_, *loudness);
  std::ranges::copy(notes.notLevelled, std::back_inserter(result.levelling.notLevelled));
  std::ranges::copy(notes.heldBack, std::back_inserter(result.levelling.heldBack));
  // A cancel during the levelling plan also stops the disc.
  return !view.cancelRequested();
}

std::optional<std::vector<Loudness>> CompilationMaker::MeasureSources(
    const std::vector<CompilationCopy>& copies, CopyProgressView& view) {
  std::vector<std::string> sources;
  for (const CompilationCopy& copy : copies) sources.push_back(copy.track.source);
  std::vector<Loudness> loudness(copies.size());
  // Decoded on every core; this thread only shows the progress and lets events run.
  platform::WorkQueue queue(std::max(1u, std::thread::hardware_concurrency()));
  LoudnessBatch batch(queue, fs_);
  batch.useMemory(loudnessMemory_);
  const auto showNext = [&](std::size_t next) {
    // The position follows the index of the result just reported, plus one.
    view.setPosition(static_cast<int>(next));
    if (next < copies.size())
      view.setFileLabel(std::string(kMeasuringLabel) + copies[next].relativePath);
  };
  bool done = false;
  showNext(0);
  batch.start(sources, [&](std::size_t index, const Loudness& result) {
    loudness[index] = result;
    showNext(index + 1);
  }, [&] { done = true; });
  // Waits up to kEventInterval for posted work, runs it, then lets the dialog's events run. The
  // loop ends when the batch reports done or the person cancels.
  while (!done && !view.cancelRequested()) {
    queue.waitForPosted(kEventInterval);
    queue.drainPosted();
    dialogs_.processEvents();
  }
  if (!done) return std::nullopt;
  return loudness;
}

bool CompilationMaker::WriteImage(const std::vector<CompilationCopy>& copies,
                                  const std::string& folder, const std::string& title,
                                  const CompilationOptions& options, CopyProgressView& view,
                                  CompilationResult& result) {
  // The image is built from the tracks of the copies that arrived, in their order.
  AudioCdImageRequest request{.base = folder, .title = title, .gap = options.gap};
  for (const CompilationCopy& copy : copies) request.tracks.push_back(copy.track);
  view.setRange(static_cast<int>(copies.size()));
  view.setPosition(0);
  const auto label = [&](std::size_t next) {
    // Past the last copy the label stays as it was.
    if (next < copies.size()) view.setFileLabel(kImageLabel + copies[next].relativePath);
  };
  label(0);
  const AudioCdImageResult image = WriteAudioCdImage(
      fs_, request,
      ImageProgress{.trackWritten =
                        [&](std::size_t i) {
                          view.setPosition(static_cast<int>(i + 1));
                          label(i + 1);
                          dialogs_.processEvents();
                        },
                    .cancelled =
                        [&] {
                          dialogs_.processEvents();
                          return view.cancelRequested();
                        }});
  // A cancelled image records nothing as failed.
  if (image.outcome == ImageOutcome::Cancelled) return false;
  // Any other failure names the file that failed among the files not written, which later turns a
  // created compilation into ExtrasNotWritten.
  if (image.outcome != ImageOutcome::Written) result.problems.notWritten.push_back(image.failed);
  for (const std::string& file : image.files) view.fileCopied(file);
  // The sheets name the BIN: they are what a burning program opens.
  if (image.outcome == ImageOutcome::Written)
    for (const std::string& file : image.files)
      if (!file.ends_with(".bin")) result.images.push_back(file);
  return true;
}

void CompilationMaker::WriteExtras(CompilationResult& result, const std::string& folder,
                                   const std::string& title,
                                   const std::vector<CompilationCopy>& arrived,
                                   const CompilationOptions& options, int trackTotal,
                                   std::size_t disc) {
  ExtrasOutcome extras =
      WriteCompilationExtras(fs_, folder, title, arrived, options, trackTotal, disc);
  // Moved, so the problems of every disc add up in the result.
  std::ranges::move(extras.notWritten, std::back_inserter(result.problems.notWritten));
  std::ranges::move(extras.notRetagged, std::back_inserter(result.problems.notRetagged));
}

void CompilationMaker::WriteImages(CompilationResult& result) {
  IsoImageWriter writer(fs_);
  // In the copy dialog, its bar in percent of each image: a full DVD takes a while, and Cancel
  // stops it (the images not written are named).
  dialogs_.showCopyProgress([&](CopyProgressView& view) {
    bool stopped = false;
    for (const std::string& folder : result.folders) {
      // Each disc folder gets its own image beside it.
      const std::string image = ImagePath(fs_, folder);
      view.setRange(100);
      view.setPosition(0);
      view.setFileLabel(kImageLabel + FileNamePart(image));
      const auto progress = [&](std::int64_t written, std::int64_t total) {
        // A percentage of the image: 350 of 700 bytes written shows 50. A zero total shows 0.
        view.setPosition(static_cast<int>(total > 0 ? written * 100 / total : 0));
        dialogs_.processEvents();
        return !view.cancelRequested();
      };
      // Once a cancel stops the images, the rest are not attempted but are still listed as not
      // written.
      if (!stopped && writer.Write(folder, FileNamePart(folder), image, progress).outcome ==
                          IsoImageOutcome::Written) {
        result.images.push_back(image);
        view.fileCopied(image);
      } else {
        result.problems.notWritten.push_back(image);
        // A failure without a cancel does not stop the images after it.
        stopped = stopped || view.cancelRequested();
      }
    }
  });
}

void CompilationMaker::ReportCopy(const CompilationResult& result, const TargetProfile& profile) {
  std::string renamed = RenamedNamesMessage(result.renamed, profile);
  // The line break goes in only when there is a rename message to set apart. The levelling notes
  // go before it.
  if (!renamed.empty()) renamed.insert(0, "\r\n");
  renamed = LevelNotesList(result.levelling) + renamed;
  const std::string problems = AfterCopyProblemsList(result.problems);
  // Created gets a plain message with its images. Files not copied, other problems and a cancel
  // that left something wrong get an error. A clean cancel gets a plain note.
  if (result.outcome == CompilationOutcome::Created)
    dialogs_.inform(CompilationSuccessMessage(result.folders, profile.target) +
                    DiscImagesLines(result.images) + renamed);
  else if (result.outcome == CompilationOutcome::FilesNotCopied)
    dialogs_.error(FilesNotCopiedMessage(result.folders, result.notCopied, result.leftBehind) +
                   problems + renamed);
  else if (result.outcome != CompilationOutcome::Cancelled)
    dialogs_.error(CreatedWithProblemsMessage(result.folders, result.problems) + renamed);
  else if (result.notCopied.empty() && result.problems.empty())
    dialogs_.inform(kCancelledMessage + renamed);
  else
    dialogs_.error(CancelledMessage(result.notCopied, result.leftBehind) + problems + renamed);
}
