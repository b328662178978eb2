#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "compile/CompilationOptions.h"
#include "compile/CompilationTrack.h"
#include "loudness/LoudnessMeasure.h"
#include "loudness/LoudnessMemory.h"
#include "platform/FileSystem.h"

// What the last message tells of levelled copies.
struct LevelNotes {
  std::vector<std::string> notLevelled;  // track names: not decodable or not Layer III
  std::vector<std::string> heldBack;     // track names: levelled less so their peaks stay whole

  bool empty() const { return notLevelled.empty() && heldBack.empty(); }
};

// Sees each copy before it is measured, and is asked again and again while it is measured (for
// a progress view that lets events run): returning false stops, leaving the rest at 0 steps.
using MeasuringFn = std::function<bool(const CompilationCopy&)>;

// Measures the source of each copy and gives the copy the gain steps that bring it to the
// target; a copy that cannot be levelled keeps 0 steps (it is copied as it is). A source whose
// result the memory holds for its present stamp is not decoded again; new results go into it.
LevelNotes PlanLevelling(std::span<CompilationCopy> copies, const LevelChoice& choice,
                         platform::FileSystem& fs, const MeasuringFn& measuring = {},
                         LoudnessMemory* memory = nullptr);

// As PlanLevelling, with each source's loudness given, in copy order (measured elsewhere).
LevelNotes PlanLevellingWith(std::span<CompilationCopy> copies, const LevelChoice& choice,
                             platform::FileSystem& fs, std::span<const Loudness> loudness);

// The lines naming the tracks of the notes, each kind under its own heading; "" when none.
std::string LevelNotesList(const LevelNotes& notes);
