#pragma once

#include <functional>

#include "compile/CompilationMaker.h"
#include "compile/CompilationOptions.h"
#include "dialogs/UserDialogs.h"
#include "tracks/PlaylistDocument.h"
#include "tracks/PlaylistEditor.h"
#include "tracks/TrackTable.h"

// "Create MP3 Compilation" of the main window: makes a compilation of the window's playlist,
// named after the playlist name. Owned by the window's core for the whole run, so the folder
// dialog reopens at the folder chosen last.
class CompilationBuilder {
 public:
  // Files go through the tables' file system.
  CompilationBuilder(TrackTables& tables, PlaylistEditor& editor, const PlaylistDocument& document,
                     UserDialogs& dialogs);
  CompilationBuilder(const CompilationBuilder&) = delete;
  CompilationBuilder& operator=(const CompilationBuilder&) = delete;

  // actCreateMP3CompExecute and btnCreateMP3CompClick. Every outcome is reported to the person
  // in a message; the result is for callers that want to know more. options choose the target
  // (a plain folder by default) and how it is made.
  CompilationResult CreateMP3Compilation(const CompilationOptions& options = {});

  const CompilationMaker& maker() const { return maker_; }
  // Where levelling looks for loudness measured before (see CompilationMaker).
  void setLoudnessMemory(LoudnessMemory* memory) { maker_.setLoudnessMemory(memory); }

  // Offered the missing rows (how many) before the check stops at them, to put files in their
  // place; returns how many are missing afterwards. Unset: nothing is offered.
  std::function<int(int missing)> OfferMissingFiles;

 private:
  // The playlist as the compilation sees it. A playlist that holds items is checked for
  // missing files first, which also refills its rows (names, sizes, playing times).
  CompilationPlaylist CollectPlaylist();

  TrackTables& tables_;
  PlaylistEditor& editor_;
  const PlaylistDocument& document_;
  CompilationMaker maker_;
};
