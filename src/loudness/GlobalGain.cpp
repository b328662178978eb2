/*
 * Changes the global gain fields of MPEG Layer III frames in place. ApplyGlobalGainToFile skips
 * the leading ID3v2 tags and passes the rest to ApplyGlobalGain. ApplyGlobalGain finds the frame
 * chain and refuses anything that is not all Layer III. It then hands each audio frame's bytes,
 * with the geometry of its header, to ChangeFrame.
 */
#include "loudness/GlobalGain.h"

#include <algorithm>
#include <string_view>

#include "loudness/FrameChain.h"
#include "loudness/LayerIIIFrame.h"
#include "metadata/ID3v2LeadingTags.h"
#include "metadata/MPEGTables.h"
#include "metadata/TagByteSource.h"

namespace {

constexpr int kGainBits = 8;
constexpr int kMaxGain = 255;

// Applies the change to one frame; the number of values that were clamped.
int ChangeFrame(std::span<std::uint8_t> frame, const LayerIIIGeometry& g, int steps) {
  // The check word is checked before the gains change; a frame whose stored CRC was already wrong
  // keeps it as it was.
  const bool checkWordWasRight =
      g.hasCheckWord && LayerIIICheckWord(frame, g) == ((frame[4] << 8) | frame[5]);
  std::span<std::uint8_t> side = frame.subspan(g.sideInfoStart, g.sideInfoSize);
  int clamped = 0;
  for (int granule = 0; granule < g.granules; ++granule) {
    for (int channel = 0; channel < g.channels; ++channel) {
      const std::size_t bit = g.gainBit(granule, channel);
      // Example: a stored gain of 250 plus 10 steps wants 260, which is clamped to 255 and
      // counted.
      const int wanted = static_cast<int>(ReadBits(side, bit, kGainBits)) + steps;
      const int gain = std::clamp(wanted, 0, kMaxGain);
      if (gain != wanted) ++clamped;
      WriteBits(side, bit, kGainBits, static_cast<std::uint32_t>(gain));
    }
  }
  if (checkWordWasRight) {
    const std::uint16_t word = LayerIIICheckWord(frame, g);
    frame[4] = static_cast<std::uint8_t>(word >> 8);
    frame[5] = static_cast<std::uint8_t>(word & 0xFF);
  }
  return clamped;
}

}  // namespace

GainReport ApplyGlobalGain(std::span<std::uint8_t> bytes, int steps) {
  const FrameChain chain = FindFrameChain(bytes);
  GainReport report;
  if (chain.frames.empty()) {
    report.outcome = chain.freeFormatSeen ? GainOutcome::FreeFormat : GainOutcome::NoAudio;
    return report;
  }
  const bool allLayerIII = std::all_of(chain.frames.begin(), chain.frames.end(),
      [](const ChainedFrame& f) { return f.header.layerBits == kLayerBitsIII; });
  if (!allLayerIII) {
    report.outcome = GainOutcome::NotLayerIII;
    return report;
  }
  report.outcome = GainOutcome::Levelled;
  if (steps == 0) return report;
  for (std::size_t i = 0; i < chain.frames.size(); ++i) {
    const ChainedFrame& frame = chain.frames[i];
    // Only the first frame is tested for a Xing, Info or VBRI header.
    if (i == 0 && IsStreamInfoFrame(bytes, frame)) continue;
    // HeaderAt rejects version bits 1 and every frame was found to be Layer III, so the geometry
    // is always present.
    const LayerIIIGeometry g = *LayerIIIGeometryOf(frame.header);
    if (frame.offset + g.sideInfoStart + g.sideInfoSize > bytes.size()) continue;  // cut short
    // A frame cut short at the end of the bytes is changed only up to the bytes that are there.
    const std::size_t available = std::min(frame.length, bytes.size() - frame.offset);
    report.clampedValues += ChangeFrame(bytes.subspan(frame.offset, available), g, steps);
    ++report.frames;
  }
  return report;
}

GainReport ApplyGlobalGainToFile(std::span<std::uint8_t> file, int steps) {
  TagByteSource source(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
  const LeadingTags tags = FindLeadingTags(source, static_cast<std::int64_t>(file.size()));
  // audioStart is clamped into the file, so tags that claim more bytes than exist leave an empty
  // stream.
  const auto start = static_cast<std::size_t>(std::clamp<std::int64_t>(
      tags.audioStart, 0, static_cast<std::int64_t>(file.size())));
  return ApplyGlobalGain(file.subspan(start), steps);
}
