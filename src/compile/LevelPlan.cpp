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

// Where measuring looks for earlier results and keeps its own.
struct Recall {
  LoudnessMemory* memory = nullptr;
  std::optional<platform::FileStamp> stamp;
};

// The file's loudness: the one the memory holds for its stamp, or measured (and kept).
Loudness LoudnessOf(std::span<const std::uint8_t> file, const std::string& path,
                    const Recall& recall, const std::function<bool()>& cancelled) {
  if (recall.memory && recall.stamp) {
    if (std::optional<Loudness> kept = recall.memory->recall(path, *recall.stamp)) return *kept;
  }
  Loudness measured = MeasureLoudness(file, cancelled);
  if (recall.memory && recall.stamp && WorthKeeping(measured))
    recall.memory->keep(path, *recall.stamp, measured);
  return measured;
}

// How a file's loudness is had: from its bytes (measured, or recalled) or given.
using LoudnessSource = std::function<Loudness(std::span<const std::uint8_t> file)>;

// The steps for one file, or none when it cannot be levelled.
std::optional<int> StepsFor(platform::FileSystem& fs, const std::string& path,
                            const LevelChoice& choice, const LoudnessSource& loudnessOf,
                            bool& heldBack, std::optional<ReplayGainValues>& replayGain) {
  std::string bytes;
  if (!platform::readWholeFile(fs, path, bytes)) return std::nullopt;
  std::span<std::uint8_t> file(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
  // Zero steps change nothing: this only asks whether the frames can be levelled.
  if (ApplyGlobalGainToFile(file, 0).outcome != GainOutcome::Levelled) return std::nullopt;
  const Loudness loudness = loudnessOf(file);
  if (!loudness.measured) return std::nullopt;
  heldBack = choice.avoidClipping && HeldBackByPeak(loudness.lufs, loudness.peak, choice.target);
  const int steps = GainSteps(loudness.lufs, loudness.peak, choice.target, choice.avoidClipping);
  if (std::isfinite(loudness.lufs)) {
    const double levelled = loudness.lufs + steps * kDecibelsPerGainStep;
    replayGain = ReplayGainValues{kReplayGainReference - levelled, LevelledPeak(loudness.peak, steps)};
  }
  return steps;
}

// Plans each copy with the loudness its source gets; measuring (if any) says when to stop.
LevelNotes Plan(std::span<CompilationCopy> copies, const LevelChoice& choice,
                platform::FileSystem& fs, const MeasuringFn& measuring,
                const std::function<LoudnessSource(std::size_t index)>& sourceOf) {
  LevelNotes notes;
  for (std::size_t i = 0; i < copies.size(); ++i) {
    CompilationCopy& copy = copies[i];
    if (measuring && !measuring(copy)) break;
    bool heldBack = false;
    const std::optional<int> steps =
        StepsFor(fs, copy.track.source, choice, sourceOf(i), heldBack, copy.replayGain);
    copy.gainSteps = steps.value_or(0);
    if (!steps) notes.notLevelled.push_back(copy.track.name);
    if (heldBack) notes.heldBack.push_back(copy.track.name);
  }
  return notes;
}

}  // namespace

LevelNotes PlanLevelling(std::span<CompilationCopy> copies, const LevelChoice& choice,
                         platform::FileSystem& fs, const MeasuringFn& measuring,
                         LoudnessMemory* memory) {
  return Plan(copies, choice, fs, measuring, [&](std::size_t index) -> LoudnessSource {
    const CompilationCopy& copy = copies[index];
    // The stamp before the bytes: a file written meanwhile is not kept under its new stamp.
    const Recall recall{memory, memory ? fs.fileStamp(copy.track.source) : std::nullopt};
    return [&copy, recall, &measuring](std::span<const std::uint8_t> file) {
      const auto cancelled = [&] { return measuring && !measuring(copy); };
      return LoudnessOf(file, copy.track.source, recall, cancelled);
    };
  });
}

LevelNotes PlanLevellingWith(std::span<CompilationCopy> copies, const LevelChoice& choice,
                             platform::FileSystem& fs, std::span<const Loudness> loudness) {
  return Plan(copies, choice, fs, {}, [&](std::size_t index) -> LoudnessSource {
    return [&loudness, index](std::span<const std::uint8_t>) { return loudness[index]; };
  });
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
