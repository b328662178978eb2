/*
 * Runs genisoimage and isoinfo through popen, with each path shell-quoted. The result is reported
 * as an image size, as text, or as whether the tool exists. A command counts as run only if it
 * exits with status 0.
 */
#include "IsoMastering.h"

#include <array>
#include <cstdio>

namespace {

constexpr std::int64_t kSectorBytes = 2'048;

// The path in single quotes for the shell.
std::string Quoted(const std::string& path) {
  std::string quoted = "'";
  // Each single quote becomes '\'' (close the quote, an escaped quote, reopen it), so it's becomes
  // 'it'\''s'.
  for (const char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs a command, its standard output into output; false when it failed.
bool RunCommand(const std::string& command, std::string& output) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return false;
  std::array<char, 4096> buffer{};
  std::size_t got = 0;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), got);
  return pclose(pipe) == 0;
}

}  // namespace

bool GenisoimageAvailable() {
  std::string output;
  return RunCommand("genisoimage -version 2>/dev/null", output);
}

std::int64_t GenisoimageBytes(const std::string& folder) {
  std::string output;
  if (!RunCommand("genisoimage -J -r -quiet -print-size " + Quoted(folder) + " 2>/dev/null", output))
    return -1;
  // -print-size reports sectors of 2048 bytes, so 176 sectors give 360448 bytes.
  return std::stoll(output) * kSectorBytes;
}

bool IsoinfoAvailable() {
  std::string output;
  return RunCommand("isoinfo -version 2>&1", output);
}

std::string IsoinfoOutput(const std::string& image, const std::string& options) {
  std::string output;
  if (!RunCommand("isoinfo " + options + " -i " + Quoted(image) + " 2>/dev/null", output)) return {};
  return output;
}
