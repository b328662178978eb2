#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

// One entry of a playlist file, missing or not, as the relinking needs it.
struct RelinkEntry {
  std::string name;  // the track name the file gave; empty when none
  std::string path;  // where the entry resolved (where its file was, when missing)
  bool missing = false;
};

// Every file entry of a playlist file, in order, those whose file is missing included (web
// addresses are passed over). Nullopt, with the error text, when the file cannot be read.
std::optional<std::vector<RelinkEntry>> ReadRelinkEntries(const std::string& playlist,
                                                          platform::FileSystem& fs,
                                                          std::string& error);
