// A gain change on a file whose bytes are the input. It never changes the length, a stream that
// is not levelled stays byte for byte, and nothing changes but the side information and check
// word of the audio frames the change found after the file's leading tags.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "loudness/FrameChain.h"
#include "loudness/GlobalGain.h"
#include "loudness/LayerIIIFrame.h"
#include "metadata/ID3v2LeadingTags.h"
#include "metadata/TagByteSource.h"

namespace {

std::span<std::uint8_t> Bytes(std::string& s) {
  return {reinterpret_cast<std::uint8_t*>(s.data()), s.size()};
}

// Which bytes of the file a change may touch: the side information (with the check word before
// it) of each audio frame of the chain.
std::vector<bool> Touchable(const std::string& file) {
  std::vector<bool> touchable(file.size(), false);
  TagByteSource source(file);
  const auto start = static_cast<std::size_t>(
      std::min<std::int64_t>(FindLeadingTags(source, static_cast<std::int64_t>(file.size())).audioStart,
                             static_cast<std::int64_t>(file.size())));
  const std::string audio = file.substr(start);
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(audio.data()),
                                            audio.size());
  for (const ChainedFrame& frame : FindFrameChain(bytes).frames) {
    const std::optional<LayerIIIGeometry> g = LayerIIIGeometryOf(frame.header);
    if (!g) continue;
    const std::size_t from = start + frame.offset + 4;
    const std::size_t to = std::min(file.size(), start + frame.offset + g->sideInfoStart + g->sideInfoSize);
    for (std::size_t i = from; i < to; ++i) touchable[i] = true;
  }
  return touchable;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int steps = static_cast<int>(data[0] % 41) - 20;
  const std::string original = InputBytes(data + 1, size - 1);
  std::string file = original;
  const GainReport report = ApplyGlobalGainToFile(Bytes(file), steps);
  if (file.size() != original.size()) FailProperty("the length changed");
  if (report.outcome != GainOutcome::Levelled && file != original)
    FailProperty("a stream that was not levelled changed");
  const std::vector<bool> touchable = Touchable(original);
  for (std::size_t i = 0; i < file.size(); ++i) {
    if (file[i] != original[i] && !touchable[i])
      FailProperty("byte " + std::to_string(i) + " outside every frame's side information changed");
  }
  return 0;
}
