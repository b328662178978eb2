/*
 * Measures a file's loudness by decoding it with DecodeMp3 and feeding each block to a
 * LoudnessMeter. Read, decode and cancel failures become Loudness values that carry an error.
 */
#include "loudness/LoudnessMeasure.h"

#include "loudness/LoudnessMeter.h"
#include "loudness/Mp3Decoder.h"

namespace {

Loudness Failure(std::string error) {
  Loudness result;
  result.error = std::move(error);
  return result;
}

}  // namespace

Loudness MeasureLoudness(std::span<const std::uint8_t> file,
                         const std::function<bool()>& cancelled) {
  LoudnessMeter meter;
  bool wasCancelled = false;
  const DecodeOutcome outcome =
      DecodeMp3(file, [&](const PcmFormat& format, std::span<const float> samples) {
        // Cancellation is asked once per decoded block; returning false stops the decoder.
        wasCancelled = cancelled && cancelled();
        return !wasCancelled && meter.add(format, samples);
      });
  if (wasCancelled) return Failure("cancelled");
  Loudness result;
  // A decode that did not finish, or a meter that gives no loudness, counts as undecodable.
  if (outcome != DecodeOutcome::Done || !meter.loudness(result.lufs)) {
    return Failure(kCannotBeDecoded);
  }
  result.peak = meter.samplePeak();
  result.measured = true;
  return result;
}

Loudness MeasureLoudnessOfFile(platform::FileSystem& fs, const std::string& path,
                               const std::function<bool()>& cancelled) {
  std::string content;
  if (!platform::readWholeFile(fs, path, content)) return Failure("cannot be read");
  return MeasureLoudness(
      std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()),
      cancelled);
}
