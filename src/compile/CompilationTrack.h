#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One track of a compilation as the planning, the copy and the files written beside the copies
// see it: gathered once from the playlist grid or a playlist file.
struct CompilationTrack {
  std::string source{};         // full path of the file to copy
  std::string name{};           // the track name as the playlist shows it
  std::int64_t size = 0;        // bytes
  std::int64_t durationMs = 0;  // playing time; 0 when unknown
  // The exact decoded length, per channel, at sampleRate: what an Audio CD takes; 0 when unknown
  // (the playing time stands in for it).
  std::int64_t samples = 0;
  std::int32_t sampleRate = 0;

  bool operator==(const CompilationTrack&) const = default;
};

// What players that honour ReplayGain are told of a levelled copy: the gain still wanting to
// reach the ReplayGain reference (-18 LUFS) after levelling, and the levelled sample peak.
struct ReplayGainValues {
  double gainDb = 0.0;
  double peak = 0.0;

  bool operator==(const ReplayGainValues&) const = default;
};

// Where one track goes inside a compilation folder.
struct CompilationCopy {
  CompilationTrack track;
  std::string relativePath;  // below the compilation folder: "01 First.mp3", "02/256 Last.mp3"
  int position = 0;          // 1-based number the copy's name starts with
  int gainSteps = 0;         // a levelled copy's change of global gain; 0: copied as it is
  std::optional<ReplayGainValues> replayGain{};  // a levelled copy's, once measured
};
