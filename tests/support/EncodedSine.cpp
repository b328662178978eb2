/*
 * Makes the test signal twice over. Sine builds interleaved float samples. EncodedSine turns those
 * samples into 16-bit little-endian PCM in a raw file, runs the lame encoder on that file and
 * reads the MP3 back. A missing encoder, an unwritable file or a failing command each yield an
 * empty string.
 */
#include "support/EncodedSine.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <numbers>

#include "platform/FileSystem.h"

std::vector<float> Sine(double dbfs, double seconds, long rate, int channels) {
  // The dBFS level becomes a linear peak: -6 dBFS gives 10^(-0.3), about 0.501, and 0 dBFS gives
  // 1.0.
  const double amplitude = std::pow(10.0, dbfs / 20.0);
  // The frame count truncates: 20 s at 48000 gives 960000 frames, and 2 channels make that 1920000
  // samples.
  const auto frames = static_cast<std::size_t>(seconds * static_cast<double>(rate));
  std::vector<float> samples;
  samples.reserve(frames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(rate);
    const auto value = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * 1000.0 * t));
    for (int c = 0; c < channels; ++c) samples.push_back(value);
  }
  return samples;
}

std::string EncodedSine(const std::string& folder, double dbfs, const Encoding& how,
                        double seconds) {
  if (std::system("command -v lame >/dev/null 2>&1") != 0) return {};
  const std::vector<float> sine = Sine(dbfs, seconds, how.rate, how.channels);
  std::string raw;
  for (const float value : sine) {
    // Samples are scaled by 32767 and rounded, so 0.5 becomes 16384, and written low byte first to
    // match --little-endian.
    const auto sample = static_cast<std::int16_t>(std::lround(value * 32767.0));
    raw.push_back(static_cast<char>(sample & 0xFF));
    raw.push_back(static_cast<char>((sample >> 8) & 0xFF));
  }
  const std::string in = folder + "/sine.raw";
  const std::string out = folder + "/sine.mp3";
  if (!(std::ofstream(in, std::ios::binary) << raw)) return {};
  // The rate goes to lame in kHz, so 48000 becomes "48.000000". -V is used when vbrQuality is 0 or
  // more; otherwise -b kbps is used.
  const std::string command =
      "lame --quiet -r -s " + std::to_string(static_cast<double>(how.rate) / 1000.0) +
      " --bitwidth 16 --signed --little-endian -m " + (how.channels == 1 ? "m" : "s") +
      (how.checkWords ? " -p" : "") +
      (how.vbrQuality >= 0 ? " -V " + std::to_string(how.vbrQuality)
                           : " -b " + std::to_string(how.kbps)) +
      " '" + in + "' '" +
      out + "' 2>/dev/null";
  std::string bytes;
  if (std::system(command.c_str()) != 0 ||
      !platform::readWholeFile(platform::localFileSystem(), out, bytes)) {
    return {};
  }
  // The two work files are removed only after the encode and the read-back both succeed.
  platform::localFileSystem().remove(in);
  platform::localFileSystem().remove(out);
  return bytes;
}
