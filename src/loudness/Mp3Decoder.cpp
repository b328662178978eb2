/*
 * Decodes an in-memory MP3 with libmpg123 into float blocks and hands each one to the sink. The
 * whole file is fed at once, then frames are pulled until the library needs more input, finishes
 * or reports an error. A false return from the sink cancels the decode.
 */
#include "loudness/Mp3Decoder.h"

#include <vector>

#include "loudness/Mpg123Feed.h"

namespace {

// The block as 32-bit floats, converting from doubles where the library decodes to those.
std::span<const float> AsFloats(const unsigned char* audio, std::size_t bytes, int encoding,
                                std::vector<float>& converted) {
  if (encoding == MPG123_ENC_FLOAT_32) {
    return {reinterpret_cast<const float*>(audio), bytes / sizeof(float)};
  }
  const auto* doubles = reinterpret_cast<const double*>(audio);
  // Double output is narrowed into converted, which is reused from frame to frame; float output is
  // a view of the library's own buffer.
  converted.assign(doubles, doubles + bytes / sizeof(double));
  return converted;
}

}  // namespace

DecodeOutcome DecodeMp3(std::span<const std::uint8_t> file, const PcmSink& sink) {
  Mpg123Handle handle = OpenMpg123Feed(MPG123_FORCE_FLOAT);
  if (!handle || mpg123_feed(handle.get(), file.data(), file.size()) != MPG123_OK) {
    return DecodeOutcome::Failed;
  }
  PcmFormat format;
  int encoding = 0;
  bool decodedAny = false;
  std::vector<float> converted;
  for (;;) {
    off_t frameNumber = 0;
    unsigned char* audio = nullptr;
    std::size_t bytes = 0;
    const int result = mpg123_decode_frame(handle.get(), &frameNumber, &audio, &bytes);
    if (result == MPG123_NEW_FORMAT) {
      long rate = 0;
      int channels = 0;
      mpg123_getformat(handle.get(), &rate, &channels, &encoding);
      // Before any audio arrives, a new format replaces the last one; after audio, a different
      // rate or channel count fails the decode.
      const bool changed = decodedAny && (rate != format.rate || channels != format.channels);
      const bool usable = encoding == MPG123_ENC_FLOAT_32 || encoding == MPG123_ENC_FLOAT_64;
      if (changed || !usable) return DecodeOutcome::Failed;
      format = PcmFormat{rate, channels};
      continue;
    }
    if (result == MPG123_NEED_MORE || result == MPG123_DONE) break;
    if (result != MPG123_OK) break;  // damage the decoder cannot pass: keep what came before
    // Skips empty output and any audio that arrives before a format is known, since its channels
    // are needed.
    if (bytes == 0 || format.channels == 0) continue;
    decodedAny = true;
    if (!sink(format, AsFloats(audio, bytes, encoding, converted))) {
      return DecodeOutcome::Cancelled;
    }
  }
  // Both errors and the end of input finish here; the outcome is Done only if at least one block
  // reached the sink.
  return decodedAny ? DecodeOutcome::Done : DecodeOutcome::Failed;
}
