/*
 * Prints a tab-separated table of MPEG audio facts: a header line, then one line per argument
 * giving path, duration, bitrate, size and six tag fields. An argument that is not a regular file
 * still gets a line, filled from a default recMP3Info, so the rows match the arguments one for
 * one. It also turns the status to 1.
 */
#include "cli/InfoCommand.h"

#include <cstdio>

#include "cli/FileArgument.h"
#include "metadata/LegacyText.h"
#include "metadata/MPEGaudio.h"

std::string InfoHeaderLine() {
  return "path\tduration\tbitrate\tsize\ttitle\tartist\talbum\tyear\tgenre\tcomment";
}

std::string InfoFieldText(std::string_view text) {
  std::string out = PathAsUtf8(text);
  // Control bytes, tab and newline among them, become spaces so that no field can split a column
  // or a row. For example, "a\tb" becomes "a b".
  for (char& c : out) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = ' ';
  }
  return out;
}

std::string FormatInfoLine(const std::string& path, const recMP3Info& info) {
  char numbers[96];
  // The duration gets three decimals; the size is cast to long long to match %lld.
  std::snprintf(numbers, sizeof numbers, "\t%.3f\t%d\t%lld", info.duration, info.bitrate,
                static_cast<long long>(info.size));
  std::string line = InfoFieldText(path);
  line += numbers;
  for (const std::string* text :
       {&info.title, &info.artist, &info.album, &info.year, &info.genre, &info.comment}) {
    line += '\t';
    line += InfoFieldText(*text);
  }
  return line;
}

namespace {

constexpr int kFailureStatus = 1;

}  // namespace

int RunInfoCommand(const std::vector<std::string>& files, std::ostream& out, std::ostream& err,
                   platform::FileSystem& fs) {
  TMPEGaudio analyser(fs);
  recMP3Info info;
  int status = 0;
  out << InfoHeaderLine() << '\n';
  for (const std::string& file : files) {
    if (CheckFileArgument(file, err, fs)) {
      ReadTrackInfo(analyser, file, info);
    } else {
      // Reset so that a refused file does not show the previous file's values.
      info = recMP3Info{};
      status = kFailureStatus;
    }
    out << FormatInfoLine(file, info) << '\n';
  }
  out.flush();
  return status;
}
