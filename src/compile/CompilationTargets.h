#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "compile/CompilationTarget.h"

// How the copies' names are made fit for the medium.
enum class NameRule {
  AsToday,  // the position prefix and the source's file name, unchanged
  Joliet,   // a disc's long names: only their length is limited
  Fat,      // FAT32: no forbidden characters, trailing dots or blanks, reserved names, and
            // unique without regard to case
};

// The limits and name rules of one target. A limit of 0 means "none".
struct TargetProfile {
  CompilationTarget target = CompilationTarget::Folder;
  std::string_view caption;      // as a person reads it: "Audio CD"
  std::string_view commandName;  // as the command line takes it: "audio-cd"
  bool disc = false;             // a playlist that does not fit is split over several
  std::int64_t discBytes = 0;    // bytes per disc
  std::int64_t discMs = 0;       // playing time per disc, milliseconds
  int discTracks = 0;            // tracks per disc
  // Files take whole sectors of this size on the disc, so each counts its size rounded up.
  std::int64_t sectorBytes = 0;
  std::int64_t fileBytes = 0;  // bytes per file
  int folderEntries = 0;       // entries per folder
  int folderFiles = 0;         // files per folder; more go into numbered subfolders
  NameRule names = NameRule::AsToday;
  int nameUnits = 0;  // UTF-16 units per name, the position prefix included
  std::string_view discCaption{};  // the disc size assumed, as a person reads it: "80 min"
};

// Every target, in the order of CompilationTarget.
std::span<const TargetProfile> TargetProfiles();

const TargetProfile& ProfileOf(CompilationTarget target);

// The target of a command-line name ("usb"); nullptr for an unknown one.
const TargetProfile* FindTargetByCommandName(std::string_view name);

// The command-line names, in table order: "folder, audio-cd, ...".
std::string TargetCommandNames();
