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

// The steps for one file, or none when it cannot be levelled.
std::optional<int> StepsFor(platform::FileSystem& fs, const std::string& path,
                            const LevelChoice& choice, const std::function<bool()>& cancelled,
                            LoudnessMemory* memory, bool& heldBack,
                            std::optional<ReplayGainValues>& replayGain) {
  // The stamp before the bytes: a file written meanwhile is not kept under its new stamp.
  const Recall recall{memory, memory ? fs.fileStamp(path) : std::nullopt};
  std::string bytes;
  if (!platform::readWholeFile(fs, path, bytes)) return std::nullopt;
  std::span<std::uint8_t> file(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
  // Zero steps change nothing: this only asks whether the frames can be levelled.
  if (ApplyGlobalGainToFile(file, 0).outcome != GainOutcome::Levelled) return std::nullopt;
  const Loudness loudness = LoudnessOf(file, path, recall, cancelled);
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
                         platform::FileSystem& fs, const MeasuringFn& measuring,
                         LoudnessMemory* memory) {
  LevelNotes notes;
  for (CompilationCopy& copy : copies) {
    if (measuring && !measuring(copy)) break;
    const auto cancelled = [&] { return measuring && !measuring(copy); };
    bool heldBack = false;
    const std::optional<int> steps =
        StepsFor(fs, copy.track.source, choice, cancelled, memory, heldBack, copy.replayGain);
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
