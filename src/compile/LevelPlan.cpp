#include "compile/LevelPlan.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "dialogs/ListedLines.h"
#include "loudness/GainSteps.h"
#include "loudness/GlobalGain.h"
#include "loudness/LoudnessMeasure.h"

namespace {

// The ReplayGain reference: what the values written into a levelled copy count from.
constexpr double kReplayGainReference = -18.0;

// The steps for one file, or none when it cannot be levelled.
std::optional<int> StepsFor(platform::FileSystem& fs, const std::string& path,
                            const LevelChoice& choice, const std::function<bool()>& cancelled,
                            bool& heldBack, std::optional<ReplayGainValues>& replayGain) {
  std::string bytes;
  if (!platform::readWholeFile(fs, path, bytes)) return std::nullopt;
  std::span<std::uint8_t> file(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
  // Zero steps change nothing: this only asks whether the frames can be levelled.
  if (ApplyGlobalGainToFile(file, 0).outcome != GainOutcome::Levelled) return std::nullopt;
  const Loudness loudness = MeasureLoudness(file, cancelled);
  if (!loudness.measured) return std::nullopt;
  heldBack = choice.avoidClipping && HeldBackByPeak(loudness.lufs, loudness.peak, choice.target);
  const int steps = GainSteps(loudness.lufs, loudness.peak, choice.target, choice.avoidClipping);
  if (std::isfinite(loudness.lufs)) {
    const double levelled = loudness.lufs + steps * kDecibelsPerGainStep;
    replayGain = ReplayGainValues{kReplayGainReference - levelled, LevelledPeak(loudness.peak, steps)};
  }
  return steps;
}

}  // namespace

LevelNotes PlanLevelling(std::span<CompilationCopy> copies, const LevelChoice& choice,
                         platform::FileSystem& fs, const MeasuringFn& measuring) {
  LevelNotes notes;
  for (CompilationCopy& copy : copies) {
    if (measuring && !measuring(copy)) break;
    const auto cancelled = [&] { return measuring && !measuring(copy); };
    bool heldBack = false;
    const std::optional<int> steps =
        StepsFor(fs, copy.track.source, choice, cancelled, heldBack, copy.replayGain);
    copy.gainSteps = steps.value_or(0);
    if (!steps) notes.notLevelled.push_back(copy.track.name);
    if (heldBack) notes.heldBack.push_back(copy.track.name);
  }
  return notes;
}

std::string LevelNotesList(const LevelNotes& notes) {
  std::string list;
  if (!notes.notLevelled.empty())
    list += "\r\nThese tracks could not be levelled and were copied as they are:" +
            ListedLines(notes.notLevelled);
  if (!notes.heldBack.empty())
    list += "\r\nThese tracks were levelled less, so that they do not clip:" +
            ListedLines(notes.heldBack);
  return list;
}
