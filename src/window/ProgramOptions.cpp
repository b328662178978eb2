/*
 * Scans the arguments for a help or version request and returns the text to print, or nothing.
 */
#include "window/ProgramOptions.h"

#include "dialogs/ProgramVersion.h"

namespace {

constexpr char kUsage[] =
    "usage: songloom [FOLDER | PLAYLIST | FILE.mp3]\n"
    "       songloom --help | --version\n"
    "Opens the Songloom window: FOLDER is picked in the browser, PLAYLIST (M3U, M3U8 or PLS)\n"
    "is opened as the playlist, FILE.mp3 picks its folder. songloom-cli does the same work\n"
    "without a window; see man songloom-cli.\n";

}  // namespace

std::optional<std::string> ProgramOptionsReply(const std::vector<std::string>& arguments) {
  // The loop starts at 1 to skip the program's own name; the first match wins, so "--version
  // --help" prints the version.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--") break;
    if (argument == "--help" || argument == "-h") return std::string(kUsage);
    if (argument == "--version") return "songloom " + std::string(kProgramVersion) + "\n";
  }
  return std::nullopt;
}
