/*
 * Decodes MPEG audio fed from memory through mpg123, either into CD audio or only to count its
 * decoded samples. Both paths open a handle that forces stereo, limit its output formats with
 * AllowCdFormats and run DecodeBlocks, which feeds the whole file at once and hands each decoded
 * block to a callback. DecodeForCd keeps 44.1 kHz blocks as 16-bit samples. It collects other
 * rates as floats, which ResampleToCd brings to the length CdSamples gives.
 */
#include "loudness/CdAudio.h"

#include <cstring>

#include "loudness/CdResample.h"
#include "loudness/Mpg123Feed.h"

namespace {

// Only two-channel output: the library puts a mono source on both. At 44.1 kHz it decodes
// straight to 16-bit; other rates come as floats for the resampler, unless only counted.
void AllowCdFormats(mpg123_handle* handle, bool floatsToResample) {
  // Clearing every format first means the decoder can only choose the stereo formats registered
  // below.
  mpg123_format_none(handle);
  const long* rates = nullptr;
  std::size_t count = 0;
  mpg123_rates(&rates, &count);
  for (std::size_t i = 0; i < count; ++i)
    mpg123_format(handle, rates[i], MPG123_STEREO,
                  rates[i] == kCdSampleRate || !floatsToResample ? MPG123_ENC_SIGNED_16
                                                                  : MPG123_ENC_FLOAT_32);
}

template <typename Sample>
void Append(std::vector<Sample>& to, const unsigned char* audio, std::size_t bytes) {
  const std::size_t old = to.size();
  to.resize(old + bytes / sizeof(Sample));
  // Copies whole samples only: a partial sample at the end of bytes is dropped, matching the
  // resize.
  std::memcpy(to.data() + old, audio, bytes / sizeof(Sample) * sizeof(Sample));
}

// Feeds the whole file and hands over each decoded block with the rate it has; false when not a
// block decoded, the rate changed midway or `cancelled` said so.
template <typename Block>
bool DecodeBlocks(mpg123_handle* handle, std::span<const std::uint8_t> file,
                  const std::function<bool()>& cancelled, long& rate, const Block& block) {
  if (mpg123_feed(handle, file.data(), file.size()) != MPG123_OK) return false;
  bool decodedAny = false;
  // rate stays 0 until the first new-format event, so blocks that come before it are skipped by
  // the check further down.
  rate = 0;
  for (;;) {
    if (cancelled && cancelled()) return false;
    off_t frameNumber = 0;
    unsigned char* audio = nullptr;
    std::size_t bytes = 0;
    const int result = mpg123_decode_frame(handle, &frameNumber, &audio, &bytes);
    if (result == MPG123_NEW_FORMAT) {
      long newRate = 0;
      int channels = 0;
      int encoding = 0;
      mpg123_getformat(handle, &newRate, &channels, &encoding);
      // A rate change after audio was handed over would mix two rates in one buffer, so the whole
      // decode fails.
      if (decodedAny && newRate != rate) return false;
      rate = newRate;
      continue;
    }
    if (result != MPG123_OK) break;  // the end, or damage the decoder cannot pass
    if (bytes == 0 || rate == 0) continue;
    decodedAny = true;
    block(audio, bytes);
  }
  return decodedAny;
}

}  // namespace

std::int64_t CdSamples(std::int64_t samples, std::int32_t rate) {
  if (rate <= 0 || samples <= 0) return 0;
  if (rate == kCdSampleRate) return samples;
  // Rounds to the nearest sample: 48000 samples at 48 kHz give (48000*44100 + 24000)/48000 =
  // 44100.
  return (samples * kCdSampleRate + rate / 2) / rate;
}

CdAudio DecodeForCd(std::span<const std::uint8_t> file, const std::function<bool()>& cancelled) {
  CdAudio cd;
  Mpg123Handle handle = OpenMpg123Feed(MPG123_FORCE_STEREO);
  if (!handle) return cd;
  AllowCdFormats(handle.get(), true);
  long rate = 0;
  std::vector<float> floats;
  const bool decoded =
      DecodeBlocks(handle.get(), file, cancelled, rate, [&](const unsigned char* audio,
                                                             std::size_t bytes) {
        if (rate == kCdSampleRate)
          Append(cd.samples, audio, bytes);
        else
          Append(floats, audio, bytes);
      });
  // A failed or cancelled decode returns an empty CdAudio, dropping any samples appended so far.
  if (!decoded) return CdAudio{};
  cd.decoded = true;
  cd.sourceRate = static_cast<std::int32_t>(rate);
  if (rate == kCdSampleRate) {
    cd.sourceSamples = cd.stereoSamples();
    return cd;
  }
  // The floats are interleaved stereo, so two floats make one sample per channel.
  cd.sourceSamples = static_cast<std::int64_t>(floats.size() / 2);
  cd.samples = ResampleToCd(floats, cd.sourceRate, CdSamples(cd.sourceSamples, cd.sourceRate));
  return cd;
}

DecodedLength CountDecodedSamples(std::span<const std::uint8_t> file) {
  Mpg123Handle handle = OpenMpg123Feed(MPG123_FORCE_STEREO);
  if (!handle) return {};
  AllowCdFormats(handle.get(), false);
  long rate = 0;
  std::int64_t bytesOut = 0;
  const bool decoded = DecodeBlocks(handle.get(), file, {}, rate,
                                    [&](const unsigned char*, std::size_t bytes) {
                                      bytesOut += static_cast<std::int64_t>(bytes);
                                    });
  if (!decoded) return {};
  // Counting keeps every rate as 16-bit stereo, four bytes per sample per channel, so bytes/4 is
  // the per-channel length at the source rate.
  return DecodedLength{.samples = bytesOut / 4, .rate = static_cast<std::int32_t>(rate)};
}
