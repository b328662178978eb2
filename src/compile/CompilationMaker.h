#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "compile/CompilationMessages.h"
#include "compile/CompilationOptions.h"
#include "compile/CompilationTargets.h"
#include "compile/CompilationTrack.h"
#include "compile/DiscCopies.h"
#include "compile/DiscPlan.h"
#include "compile/LevelPlan.h"
#include "platform/FileSystem.h"
#include "tracks/PlaylistName.h"
#include "dialogs/UserDialogs.h"

// The playlist as a compilation needs it: the rows of the window's playlist, or of a playlist
// file read on the command line, made into tracks by PlaylistTracks.
struct CompilationPlaylist {
  PlaylistName name;  // untitled by default
  // One per row, in playlist order, with its name, size and playing time: a target's plan counts
  // them, the copies are made of them, and the playlist and track list written beside the copies
  // show them.
  std::vector<CompilationTrack> tracks;
  int missing = 0;  // entries whose file does not exist
  // The paths of the missing entries where the caller knows them (the command line): the
  // message lists them.
  std::vector<std::string> missingFiles;

  bool empty() const { return tracks.empty() && missing == 0; }  // no entry at all
  std::int64_t totalSize() const;                                  // bytes of the tracks
};

enum class CompilationOutcome {
  Created,             // every file copied
  EmptyPlaylist,       // nothing to copy
  MissingFiles,        // some files do not exist: nothing done
  UnplayableFiles,     // some files hold no MPEG audio and the person said No: nothing done
  RepeatedFiles,       // a file stands in the playlist twice and the person said No: nothing done
  DoesNotFit,          // a track is too large for the target, or too many: nothing done
  SplitDeclined,       // it needs several discs and the person said No: nothing done
  NoDestination,       // the folder dialog was cancelled
  CannotCreateFolder,  // the compilation folder could not be made
  NotEnoughSpace,      // the new folder is left empty
  Cancelled,           // by the person during the copy; what was copied stays
  FilesNotCopied,      // the folder exists but lacks these files
  CopiesDiffer,        // every file arrived, but some copies do not read back as their sources
  ExtrasNotWritten,    // every file arrived, but a playlist, track list or tag beside them failed
};

struct CompilationResult {
  CompilationOutcome outcome = CompilationOutcome::EmptyPlaylist;
  std::string folder;                  // the compilation folder, once created (the first disc's)
  std::vector<std::string> folders;    // every disc's folder, once created
  std::vector<std::string> images;     // the disc images written, one per disc folder
  std::vector<std::string> notCopied;  // copies that could not be made (full paths)
  std::vector<std::string> leftBehind;  // incomplete copies in the folder that could not be removed
  // Names the target's rules changed, below the destination folder when there are several
  // discs, else below the compilation folder; the folder's own name among them.
  std::vector<RenamedCopy> renamed;
  AfterCopyProblems problems;  // what went wrong with the files that arrived
  LevelNotes levelling;        // tracks a levelled compilation copied as they are or held back
};

// Turns a playlist into a new folder of numbered copies: checks the playlist, asks for a
// destination, makes a folder of a name not taken yet, checks the free space, copies in the
// copy progress view, and says how it went. Nothing outside the new folder is written.
// For a target other than a plain folder the playlist is planned first: a track too large for it
// is named before anything is asked or made; a playlist that needs several discs gets one
// folder per disc ("Road Trip (Disc 2)"), after the person agreed (or options.split said so);
// names follow the target's rules, and the last message lists those that changed. A data disc
// asked for with an image gets one per disc folder beside it, the free space for it checked with
// that of the copies.
class CompilationMaker {
 public:
  explicit CompilationMaker(UserDialogs& dialogs,
                            platform::FileSystem& fs = platform::localFileSystem());
  CompilationMaker(const CompilationMaker&) = delete;
  CompilationMaker& operator=(const CompilationMaker&) = delete;

  // options: the Folder target by default, which copies without reading back and writes nothing
  // beside the copies.
  CompilationResult Make(const CompilationPlaylist& playlist,
                         const CompilationOptions& options = {});

  // Whether files that hold no MPEG audio are copied without asking (the command line's
  // --allow-unplayable); by default the person is asked first.
  void setCopyUnplayable(bool copy) { copyUnplayable_ = copy; }
  // Whether a file that stands in the playlist more than once is copied as often without asking
  // (the command line's --allow-duplicates); by default the person is asked first.
  void setCopyRepeated(bool copy) { copyRepeated_ = copy; }

  // Where the person gives the command, for the advice of the checks' messages; the window by
  // default.
  void setFrontEnd(CompilationFrontEnd frontEnd) { frontEnd_ = frontEnd; }

  // Where levelling looks for loudness measured before and keeps what it measures; none by
  // default (every source is decoded).
  void setLoudnessMemory(LoudnessMemory* memory) { loudnessMemory_ = memory; }

  // The folder chosen last: the folder dialog opens there next time ("" before the first).
  const std::string& lastDestination() const { return lastDestination_; }

 private:
  // The message for an empty playlist or missing files; false when it was shown.
  bool CheckPlaylist(const CompilationPlaylist& playlist);
  // False when some tracks hold no MPEG audio and the person does not want them copied.
  bool AcceptUnplayable(const std::vector<CompilationTrack>& tracks);
  // False when a file stands twice and the person does not want it copied twice.
  bool AcceptRepeated(const std::vector<CompilationTrack>& tracks);
  // A path under destination named after base + suffix, fit for the profile's rule, that no
  // folder has yet: name, name1, name2, ... where the number follows the suffix and the base is
  // cut so that the name stays within the profile's length.
  std::string UniqueFolderPath(const std::string& destination, const std::string& base,
                               const std::string& suffix, const TargetProfile& profile);
  // False when the plan needs several discs and the person does not want them.
  bool AcceptPlan(const DiscPlan& plan, const CompilationOptions& options,
                  CompilationResult& result);
  // The discs' folders under destination, and their subfolders; false after saying that one
  // could not be made.
  bool MakeFolders(const std::string& destination, const PlaylistName& playlistName,
                   const std::vector<DiscCopies>& discs, const TargetProfile& profile,
                   CompilationResult& result);
  bool EnoughSpace(const std::string& folder, std::int64_t totalSize);
  // Copies disc after disc, each in its own progress view, until the person cancels; then the
  // files the options ask for beside each disc's copies.
  void CopyInto(const std::vector<DiscCopies>& discs, const std::string& title,
                const CompilationOptions& options, CompilationResult& result);
  // Gives the copies their gain steps for the choice, measuring their sources in the view; the
  // tracks it cannot level or holds back go into the result. False when the person cancelled.
  bool MeasureCopies(std::vector<CompilationCopy>& copies, const LevelChoice& choice,
                     CopyProgressView& view, CompilationResult& result);
  // The loudness of every copy's source, measured on worker threads while the view shows which
  // one is awaited and events run; nullopt when the person cancelled.
  std::optional<std::vector<Loudness>> MeasureSources(const std::vector<CompilationCopy>& copies,
                                                      CopyProgressView& view);
  // The Audio CD image of a disc's copies beside its folder, its tracks counted in the view;
  // an image not written goes into the result's problems. False when the person cancelled.
  bool WriteImage(const std::vector<CompilationCopy>& copies, const std::string& folder,
                  const std::string& title, const CompilationOptions& options,
                  CopyProgressView& view, CompilationResult& result);
  // The playlist, the track list and the tags the options ask for, beside the copies that
  // arrived in folder (numbered up to trackTotal, whether or not they all arrived), the folder of
  // disc number disc in a split (0: none); what fails goes into the result's problems.
  void WriteExtras(CompilationResult& result, const std::string& folder, const std::string& title,
                   const std::vector<CompilationCopy>& arrived, const CompilationOptions& options,
                   int trackTotal, std::size_t disc);
  // An ISO image of each disc's folder beside it ("Road Trip.iso"), once every copy arrived as
  // it should, shown in the copy dialog, which can stop it; an image that fails or is stopped is
  // named among the files not written.
  void WriteImages(CompilationResult& result);
  // The last message: success, the files not copied and the other problems, or the
  // cancellation; with the names the target's rules changed.
  void ReportCopy(const CompilationResult& result, const TargetProfile& profile);

  UserDialogs& dialogs_;
  platform::FileSystem& fs_;
  std::string lastDestination_;
  bool copyUnplayable_ = false;
  bool copyRepeated_ = false;
  CompilationFrontEnd frontEnd_ = CompilationFrontEnd::Window;
  LoudnessMemory* loudnessMemory_ = nullptr;
};
