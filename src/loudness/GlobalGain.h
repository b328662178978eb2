#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// What a gain change did to a stream.
enum class GainOutcome {
  Levelled,     // every Layer III audio frame got the change (or steps was 0)
  NotLayerIII,  // Layer I or II audio: nothing changed
  FreeFormat,   // frames without a bit rate, whose ends cannot be found: nothing changed
  NoAudio,      // no audio frames at all: nothing changed
};

struct GainReport {
  GainOutcome outcome = GainOutcome::NoAudio;
  int frames = 0;         // audio frames changed
  int clampedValues = 0;  // global gains held at 0 or 255 instead of the full change
};

// Changes the global gain of every granule and channel of every Layer III audio frame by
// `steps` (each step scales the decoded audio by 2^(1/4), 1.5 dB), in place. Values are clamped
// to 0 … 255; a frame's check word is computed again when it was right before; Xing, Info and
// VBRI frames and every byte that is not in an audio frame stay as they are. `bytes` is the
// audio part of a file (no leading tags).
GainReport ApplyGlobalGain(std::span<std::uint8_t> bytes, int steps);

// The same on a whole file's bytes: its leading ID3v2 tags are passed over.
GainReport ApplyGlobalGainToFile(std::span<std::uint8_t> file, int steps);
