// A gain change on a file whose bytes are the input. It never changes the length, never touches
// a byte outside an audio frame's side information and check word, and, where nothing was
// clamped, the opposite change gives back every byte.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "loudness/GlobalGain.h"

namespace {

std::span<std::uint8_t> Bytes(std::string& s) {
  return {reinterpret_cast<std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int steps = static_cast<int>(data[0] % 41) - 20;
  const std::string original = InputBytes(data + 1, size - 1);
  std::string file = original;
  const GainReport there = ApplyGlobalGainToFile(Bytes(file), steps);
  if (file.size() != original.size()) FailProperty("the length changed");
  if (there.outcome != GainOutcome::Levelled && file != original)
    FailProperty("a stream that was not levelled changed");
  const GainReport back = ApplyGlobalGainToFile(Bytes(file), -steps);
  if (back.frames != there.frames) FailProperty("the second pass found other frames");
  if (there.clampedValues == 0 && back.clampedValues == 0 && file != original)
    FailProperty("the opposite change did not give back the file");
  return 0;
}
