#include "cli/CommandHelp.h"

#include <algorithm>
#include <array>

#include "compile/CompilationTargets.h"
#include "compile/ExportColumns.h"

namespace {

constexpr std::string_view kFirstPrefix = "usage: songloom-cli ";
constexpr std::string_view kNextPrefix = "       songloom-cli ";
// A continuation line starts under the first option of "compile" and "tag".
constexpr std::string_view kContinuation = "                        ";

constexpr std::array<CommandHelp, 10> kCommands{{
    {"info", "FILE...",
     "Prints a header line, then one tab-separated line per file: path, duration (seconds),\n"
     "bit rate (kbit/s), size (bytes), title, artist, album, year, genre and comment.\n"
     "A path that is not a file keeps its line of zeros, is named on stderr, and the\n"
     "status is 1.\n"},
    {"playlist", "FILE",
     "Prints the entries of an M3U or PLS file whose files exist, as name|path, then\n"
     "\"missing: N\" for the entries whose files do not.\n"},
    {"compile",
     "[--allow-unplayable] [--allow-duplicates] PLAYLIST DEST\n"
     "[--target NAME] [--split] [--verify] [--m3u] [--tracklist] [--retag]\n"
     "[--level [LUFS]] [--store PATH] [--gap 2|0] [--image]",
     "Makes the compilation folder of PLAYLIST (M3U or PLS) in DEST: a numbered copy of\n"
     "every track, in playlist order. Each copy is named on stderr as it arrives; the\n"
     "folder (each disc's, one a line) is printed on stdout at the end.\n"
     "  --target NAME       where it goes, one of the targets above; folder by default\n"
     "  --split             one folder per disc when the playlist needs several\n"
     "  --verify            reads every copy back and compares it with its source\n"
     "  --m3u               writes the playlist (M3U8) into the folder\n"
     "  --tracklist         writes the track list (tracklist.html) into the folder\n"
     "  --retag             gives the copies their track number and the album name\n"
     "  --allow-unplayable  copies files in which no MPEG audio is found all the same\n"
     "  --allow-duplicates  copies a file that stands in the playlist twice as often;\n"
     "                      without it such a playlist is refused\n"
     "  --level [LUFS]      levels each copy to LUFS (-18 by default) without decoding\n"
     "                      it, its peak kept from clipping; the sources stay as they are\n"
     "  --store PATH        keeps the loudness measured in the library store PATH, so\n"
     "                      that a file that did not change is measured once\n"
     "  --gap 2|0           an Audio CD's pauses between tracks: 2 seconds (the default,\n"
     "                      as most burning programs) or none (disc-at-once, gapless)\n"
     "  --image             also writes a disc image beside the folder: for an Audio CD\n"
     "                      a BIN/CUE pair and a cdrdao TOC file\n"
     "Without --verify, --m3u and --tracklist the target decides. Any failure is told on\n"
     "stderr, and the status is 1.\n",
     UsageList::Targets},
    {"list", "FOLDER",
     "Prints the rows the browser shows for FOLDER, tab-separated under a header line,\n"
     "then the totals line.\n"},
    {"tag",
     "FILE... [--title T] [--artist A] [--album A] [--year Y]\n"
     "[--genre G] [--comment C] [--track N[/T]] [--disc N[/T]]\n"
     "[--album-artist A] [--composer C] [--cover PICTURE | --remove-cover]\n"
     "[--export-cover PICTURE]",
     "Without options, prints the lines info prints. With options, writes those texts\n"
     "into the tag of each FILE first (the other texts and frames are kept; an empty\n"
     "value removes that text), then prints what each file holds. --track and --disc take\n"
     "a number and its total (5/12). --cover sets a JPEG or PNG picture of at most 16 MB as\n"
     "the front cover; --remove-cover removes the cover shown; other pictures are kept.\n"
     "--export-cover writes the cover of the one FILE to PICTURE. Options may come\n"
     "before, between or after the files; -- ends them. A file that cannot be written is\n"
     "named on stderr with the reason, and the status is 1.\n"},
    {"loudness", "FILE... [--target LUFS] [--store PATH]",
     "Measures each file's integrated loudness (EBU R128) and sample peak, on every core,\n"
     "and prints a header line, then one tab-separated line per file: path, loudness\n"
     "(LUFS), peak (1.0 = full scale) and the gain steps of 1.5 dB that bring it to the\n"
     "target (-18 LUFS by default) without clipping. A file that cannot be decoded keeps\n"
     "empty fields, is named on stderr, and the status is 1. With --store, results are\n"
     "kept in the library store PATH (made when absent), and a file whose size and time\n"
     "did not change since it was measured is not decoded again.\n"},
    {"library", "[--store PATH] [--root DIR]... [--search TEXT]\n[--no-refresh]",
     "Builds the library as the window does, from the folders given (with their\n"
     "subfolders), else from the local disks, and prints its rows as list does; with\n"
     "--search, the rows the search finds. The window's library folders are not read.\n"
     "With --store, the library kept in the store file PATH (made when absent) is\n"
     "brought up to date, reading only new and changed files, and printed;\n"
     "--no-refresh prints what is stored without looking at the disks.\n"},
    {"relink", "PLAYLIST [--store PATH] [--root DIR]...\n[--output OUT | --in-place]",
     "Looks up each entry of PLAYLIST whose file is missing in the library: the store\n"
     "PATH as it is, refreshed first from the folders given (without --store, the\n"
     "folders alone): a file of the same name (any case), else of the same artist and\n"
     "title (from the track name). Prints \"relinked: OLD -> NEW\", \"ambiguous: OLD\"\n"
     "or \"not found: OLD\" for each, then the counts. --output writes the playlist,\n"
     "relinked, as M3U to OUT; --in-place replaces PLAYLIST (an M3U) with it; with\n"
     "neither, nothing is written.\n"},
    {"export", "PLAYLIST OUT [--columns \"#,Track Name,Duration\"]",
     "Exports the tracks of PLAYLIST (M3U or PLS) whose files exist, under its name:\n"
     "OUT ending in .txt gives a text table, any other name an HTML page (.html is\n"
     "added, or takes the place of .htm). An existing file is replaced. --columns names\n"
     "the columns in their order, separated by commas (\"\" for none); without it every\n"
     "column is written. Prints the file written.\n",
     UsageList::Columns},
    {"fit", "PLAYLIST --target NAME [--gap 2|0]",
     "Tells how PLAYLIST fits the target, without copying: the capacity line, then a\n"
     "line per disc or folder (\"Disc 1: tracks 1-17, 1:19:12\"). An Audio CD counts\n"
     "each track's exact length in whole sectors, the first track's 2-second pregap and\n"
     "the pauses --gap gives (2 seconds, the default, or 0); the first line says which.\n"
     "A track too large is named on stderr, and the status is 1.\n",
     UsageList::Targets},
}};

// "songloom-cli NAME ARGUMENTS" after prefix, continuation lines indented.
std::string UsageLines(std::string_view prefix, const CommandHelp& command) {
  std::string lines = std::string(prefix) + std::string(command.name) + " ";
  for (const char c : command.arguments) {
    if (c == '\n')
      lines += "\n" + std::string(kContinuation);
    else
      lines += c;
  }
  return lines + "\n";
}

std::string ListLine(UsageList list) {
  switch (list) {
    case UsageList::None:
      return {};
    case UsageList::Targets:
      return "  targets: " + TargetCommandNames() + "\n";
    case UsageList::Columns:
      return "  columns: " + ExportColumnNamesText(PlaylistExportColumns()) + "\n";
  }
  return {};
}

}  // namespace

std::span<const CommandHelp> CommandHelps() { return kCommands; }

const CommandHelp* FindCommandHelp(std::string_view name) {
  const auto found = std::ranges::find(kCommands, name, &CommandHelp::name);
  return found == kCommands.end() ? nullptr : &*found;
}

std::string ProgramUsage() {
  std::string usage;
  for (const CommandHelp& command : kCommands)
    usage += UsageLines(usage.empty() ? kFirstPrefix : kNextPrefix, command);
  return usage + std::string(kNextPrefix) + "COMMAND --help\n" + std::string(kNextPrefix) +
         "--help | --version\n" + ListLine(UsageList::Targets);
}

std::string ProgramHelp() {
  return "songloom-cli: Songloom without a window. It reads MP3 files and playlists, and\n"
         "makes and plans compilations.\n\n" +
         ProgramUsage();
}

std::string CommandUsage(const CommandHelp& command) {
  return UsageLines(kFirstPrefix, command) + ListLine(command.list);
}

std::string CommandHelpText(const CommandHelp& command) {
  return CommandUsage(command) + "\n" + std::string(command.description);
}
