#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "platform/FileSystem.h"

// A file's integrated loudness (ITU-R BS.1770-4 / EBU R128, gated) and sample peak.
struct Loudness {
  bool measured = false;
  double lufs = 0.0;  // LUFS; -inf for digital silence
  double peak = 0.0;  // the largest sample, 1.0 = full scale
  std::string error;  // why it was not measured
};

// The reason given for a file that holds no audio the decoder can read.
inline constexpr char kCannotBeDecoded[] = "cannot be decoded";

// Decodes a file and measures it (see LoudnessMeter); `cancelled` is asked between blocks.
Loudness MeasureLoudness(std::span<const std::uint8_t> file,
                         const std::function<bool()>& cancelled = {});
Loudness MeasureLoudnessOfFile(platform::FileSystem& fs, const std::string& path,
                               const std::function<bool()>& cancelled = {});
