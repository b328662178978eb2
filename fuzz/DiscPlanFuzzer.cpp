// A disc plan of tracks whose measures are the input, for every target and gap, is the plain
// greedy fill: each track goes onto the current disc while the disc's bytes (its image's on a
// data disc, as DiscImageSize counts them), sectors (an Audio CD: pregap, pauses and each track's exact length in whole
// sectors) and track count stay within its limits, else onto a new disc; a track that does not
// fit an empty disc, or breaks the file limit, stops the plan.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "compile/DiscImageSize.h"
#include "compile/DiscPlan.h"

namespace {

constexpr std::int32_t kRates[] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};

// Reads `bytes` bytes little-endian from the input at `at`, as far as it goes.
std::int64_t Take(const std::uint8_t* data, std::size_t size, std::size_t& at, int bytes) {
  std::int64_t value = 0;
  for (int k = 0; k < bytes && at < size; ++k, ++at) value |= std::int64_t{data[at]} << (8 * k);
  return value;
}

std::int64_t RoundUp(std::int64_t value, std::int64_t unit) {
  return unit <= 1 ? value : (value + unit - 1) / unit * unit;
}

// The reference's measure of a track on an Audio CD, in sectors of 588 stereo samples.
std::int64_t ReferenceSectors(const CompilationTrack& track) {
  if (track.samples > 0 && track.sampleRate > 0) {
    const std::int64_t cd = track.sampleRate == 44100
                                ? track.samples
                                : (track.samples * 44100 + track.sampleRate / 2) / track.sampleRate;
    return (cd + 587) / 588;
  }
  return (track.durationMs * 75 + 999) / 1000;
}

struct Disc {
  std::size_t first = 0, count = 0;
  std::int64_t bytes = 0, sectors = 0;
};

// The plain greedy fill; empty with `tooLarge` set to the track when one stops it.
std::vector<Disc> Greedy(const std::vector<CompilationTrack>& tracks, const TargetProfile& p,
                         AudioGap gap, std::int64_t& tooLarge) {
  const std::int64_t discSectors = p.discMs * 75 / 1000;
  // A data disc holds its image; the other targets their files' bytes.
  const bool image = p.disc && p.sectorBytes > 1;
  std::optional<DiscImageSize> current;
  std::vector<Disc> discs;
  tooLarge = -1;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const std::int64_t bytes = RoundUp(tracks[i].size, p.sectorBytes);
    const std::int64_t freshBytes =
        image ? DiscImageSize(p, {}, tracks.size()).bytesWith(tracks[i]) : bytes;
    const std::int64_t sectors = discSectors > 0 ? ReferenceSectors(tracks[i]) : 0;
    const bool fileTooLarge = p.fileBytes > 0 && tracks[i].size > p.fileBytes;
    const bool discTooSmall = (p.discBytes > 0 && freshBytes > p.discBytes) ||
                              (discSectors > 0 && 150 + sectors > discSectors);
    if (fileTooLarge || discTooSmall) {
      tooLarge = static_cast<std::int64_t>(i);
      return {};
    }
    bool newDisc = discs.empty();
    if (!newDisc) {
      const Disc& d = discs.back();
      const std::int64_t pause = gap == AudioGap::TwoSeconds ? 150 : 0;
      const std::int64_t with = image ? current->bytesWith(tracks[i]) : d.bytes + bytes;
      newDisc = (p.discBytes > 0 && with > p.discBytes) ||
                (discSectors > 0 && d.sectors + pause + sectors > discSectors) ||
                (p.discTracks > 0 && static_cast<std::int64_t>(d.count) + 1 > p.discTracks);
    }
    if (newDisc) {
      discs.push_back(Disc{.first = i, .sectors = discSectors > 0 ? 150 : 0});
      if (image) current.emplace(p, DiscLists{}, tracks.size());
    } else if (discSectors > 0 && gap == AudioGap::TwoSeconds) {
      discs.back().sectors += 150;
    }
    Disc& d = discs.back();
    ++d.count;
    if (image) {
      d.bytes = current->bytesWith(tracks[i]);
      current->add(tracks[i]);
    } else {
      d.bytes += bytes;
    }
    d.sectors += sectors;
  }
  return discs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const auto profiles = TargetProfiles();
  const TargetProfile& profile = profiles[data[0] % profiles.size()];
  const AudioGap gap = (data[1] & 1) != 0 ? AudioGap::None : AudioGap::TwoSeconds;
  // Each track: its measures, scaled so that a few tracks reach the discs' limits.
  std::vector<CompilationTrack> tracks;
  for (std::size_t at = 2; at < size && tracks.size() < 2000;) {
    const auto scale = static_cast<int>(Take(data, size, at, 1) % 24);
    CompilationTrack track;
    track.size = Take(data, size, at, 2) << scale;
    track.durationMs = Take(data, size, at, 2) << (scale / 2);
    track.samples = (Take(data, size, at, 2) << scale) * ((data[at - 1] & 1) != 0 ? 1 : 0);
    track.sampleRate = kRates[Take(data, size, at, 1) % std::size(kRates)];
    tracks.push_back(track);
  }
  std::int64_t tooLarge = -1;
  const std::vector<Disc> expected = Greedy(tracks, profile, gap, tooLarge);
  const DiscPlan plan = PlanDiscs(tracks, profile, gap);
  if (tooLarge >= 0) {
    if (plan.problem != PlanProblem::TrackTooLarge || plan.track != static_cast<std::size_t>(tooLarge))
      FailProperty("track " + std::to_string(tooLarge) + " was not named too large");
    return 0;
  }
  if (plan.problem == PlanProblem::TrackTooLarge) FailProperty("a track that fits was refused");
  if (plan.problem == PlanProblem::TooManyFiles) return 0;
  if (plan.discs.size() != expected.size())
    FailProperty(std::to_string(plan.discs.size()) + " discs instead of " +
                 std::to_string(expected.size()));
  for (std::size_t d = 0; d < expected.size(); ++d) {
    const PlannedDisc& got = plan.discs[d];
    const Disc& want = expected[d];
    if (got.first != want.first || got.count != want.count)
      FailProperty("disc " + std::to_string(d + 1) + " holds other tracks than the greedy fill");
    if (got.bytes != want.bytes || (profile.discMs > 0 && got.sectors != want.sectors))
      FailProperty("disc " + std::to_string(d + 1) + " counts other bytes or sectors");
  }
  return 0;
}
