#pragma once

#include <optional>

#include "compile/CompilationTarget.h"

// How a compilation is made, beyond the playlist and the destination.
struct CompilationOptions {
  CompilationTarget target = CompilationTarget::Folder;
  bool split = false;              // a playlist that needs several discs goes on without asking
  bool continueNumbering = false;  // disc 2 starts where disc 1 ended instead of at 1
  std::optional<bool> verify, m3u, tracklist;  // unset: the target's default
  bool retag = false;
};

// Whether the copies are read back and compared: on by default for everything but a folder,
// whose disk is the one the sources live on.
inline bool EffectiveVerify(const CompilationOptions& options) {
  return options.verify.value_or(options.target != CompilationTarget::Folder);
}

namespace compilation_options_detail {
inline bool IsDisc(CompilationTarget target) {
  return target == CompilationTarget::AudioCd || target == CompilationTarget::DataCd ||
         target == CompilationTarget::Dvd;
}
}  // namespace compilation_options_detail

// A playlist file inside the compilation: on by default for discs, which have no other order.
inline bool EffectiveM3u(const CompilationOptions& options) {
  return options.m3u.value_or(compilation_options_detail::IsDisc(options.target));
}

// A printable track list inside the compilation: on by default for discs, for the case.
inline bool EffectiveTracklist(const CompilationOptions& options) {
  return options.tracklist.value_or(compilation_options_detail::IsDisc(options.target));
}
