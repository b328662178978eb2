/*
 * Holds the fixed table of the command-line tool's commands and builds every usage and help text
 * from it. Each command has its argument syntax, its description and the list it refers to.
 * Argument strings mark line breaks with "\n", which UsageLines turns into indented continuation
 * lines. ListLine adds the targets or export columns a command names, taken from their current
 * definitions. CommandHelps exposes the same table to other code, such as the bash completion
 * generator, so usage text and completion come from one source.
 */
#include "cli/CommandHelp.h"

#include <algorithm>
#include <array>

#include "compile/CompilationTargets.h"
#include "compile/ExportColumns.h"

namespace {

constexpr std::string_view kFirstPrefix = "usage: songloom-cli ";
// Both prefixes are 20 characters wide, with the second blanking out "usage:", so command names
// line up.
constexpr std::string_view kNextPrefix = "       songloom-cli ";
// A continuation line starts under the first option of "compile" and "tag".
constexpr std::string_view kContinuation = "                        ";

// With more than ten entries this fails to compile. With fewer, the leftover elements are
// initialized empty and would still be iterated by every loop over the table. Entries without a
// fourth value take that member's default; only compile, export and fit name a list. Their list
// line comes between usage and description, which is what "the targets above" in their texts
// refers to.
constexpr std::array<CommandHelp, 10> kCommands{{
    {"info", "FILE...",
     "Prints a header line, then one tab-separated line per file: path, duration (seconds),\n"
     "bit rate (kbit/s), size (bytes), title, artist, album, year, genre and comment.\n"
     "A path that is not a file keeps its line of zeros, is named on stderr, and the\n"
     "status is 1.\n"},
    {"playlist", "PLAYLIST",
     "Prints the entries of PLAYLIST (M3U or PLS) whose files exist, as name|path, then\n"
     "\"missing: N\" for the entries whose files do not.\n"},
    {"compile",
     "[--allow-unplayable] [--allow-duplicates] PLAYLIST DEST\n"
     "[--target NAME] [--disc SIZE] [--gap 2|0] [--image] [--split]\n"
     "[--verify] [--m3u] [--tracklist] [--retag] [--track-names]\n"
     "[--level [LUFS]] [--store PATH]",
     "Makes the compilation folder of PLAYLIST (M3U or PLS) in DEST: a numbered copy of\n"
     "every track, in playlist order. Each copy is named on stderr as it arrives; the\n"
     "folder (each disc's, one a line) is printed on stdout at the end.\n"
     "  --target NAME       where it goes, one of the targets above; folder by default\n"
     "  --disc SIZE         the disc assumed: cd80 or cd74 for the CD targets (cd80 by\n"
     "                      default), dvd for the DVD\n"
     "  --image             also writes each data disc as an ISO image beside its folder\n"
     "                      (FOLDER.iso), printed after the folders\n"
     "  --split             one folder per disc when the playlist needs several\n"
     "  --verify            reads every copy back and compares it with its source\n"
     "  --m3u               writes the playlist (M3U8) into the folder\n"
     "  --tracklist         writes the track list (tracklist.html) into the folder\n"
     "  --track-names       names the copies after the playlist's track names\n"
     "                      (\"01 Artist - Title.mp3\"); on by default for the car\n"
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
     "Without --verify, --m3u, --tracklist and --track-names the target decides. Any\n"
     "failure is told on stderr, and the status is 1.\n",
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
     "value removes that text), then prints what each file holds.\n"
     "  --title T           the title\n"
     "  --artist A          the artist\n"
     "  --album A           the album\n"
     "  --year Y            the year\n"
     "  --genre G           the genre, by its name\n"
     "  --comment C         the comment\n"
     "  --track N[/T]       the track number, and the album's count of tracks (5/12)\n"
     "  --disc N[/T]        the disc number, and the count of discs (1/2)\n"
     "  --album-artist A    the album's artist\n"
     "  --composer C        the composer\n"
     "  --cover PICTURE     sets a JPEG or PNG picture of at most 16 MB as the front\n"
     "                      cover\n"
     "  --remove-cover      removes the cover shown; other pictures are kept\n"
     "  --export-cover PICTURE\n"
     "                      writes the cover of the one FILE to PICTURE\n"
     "Options may come before, between or after the files; -- ends them. A file that\n"
     "cannot be written is named on stderr with the reason, and the status is 1.\n"},
    {"loudness", "FILE... [--target LUFS] [--store PATH]",
     "Measures each file's integrated loudness (EBU R128) and sample peak, on every core,\n"
     "and prints a header line, then one tab-separated line per file: path, loudness\n"
     "(LUFS), peak (1.0 = full scale) and the gain steps of 1.5 dB that bring it to the\n"
     "target without clipping.\n"
     "  --target LUFS       the loudness aimed at; -18 by default\n"
     "  --store PATH        keeps the results in the library store PATH (made when\n"
     "                      absent): a file whose size and time did not change since it\n"
     "                      was measured is not decoded again\n"
     "A file that cannot be decoded keeps empty fields, is named on stderr, and the\n"
     "status is 1.\n"},
    {"library", "[--store PATH] [--root DIR]... [--search TEXT]\n[--no-refresh]",
     "Builds the library as the window does, from the folders given (with their\n"
     "subfolders), else from the local disks, and prints its rows as list does. The\n"
     "window's library folders are not read.\n"
     "  --root DIR          a folder to build it from; may be given again\n"
     "  --search TEXT       prints only the rows the search finds\n"
     "  --store PATH        brings the library kept in the store file PATH (made when\n"
     "                      absent) up to date, reading only new and changed files,\n"
     "                      and prints it\n"
     "  --no-refresh        prints what the store holds without looking at the disks\n"},
    {"relink", "PLAYLIST [--store PATH] [--root DIR]...\n[--output OUT | --in-place]",
     "Looks up each entry of PLAYLIST whose file is missing in the library: a file of\n"
     "the same name (any case), else of the same artist and title (from the track\n"
     "name). Prints \"relinked: OLD -> NEW\", \"ambiguous: OLD\" or \"not found: OLD\" for\n"
     "each, then the counts.\n"
     "  --store PATH        the library is the store PATH, refreshed first from the\n"
     "                      folders given\n"
     "  --root DIR          a folder of the library; may be given again; without\n"
     "                      --store, these folders alone are the library\n"
     "  --output OUT        writes the playlist, relinked, as M3U to OUT\n"
     "  --in-place          replaces PLAYLIST (an M3U) with it\n"
     "With neither --output nor --in-place, nothing is written.\n"},
    {"export", "PLAYLIST OUT [--columns \"#,Track Name,Duration\"]",
     "Exports the tracks of PLAYLIST (M3U or PLS) whose files exist, under its name:\n"
     "OUT ending in .txt gives a text table, any other name an HTML page (.html is\n"
     "added, or takes the place of .htm). An existing file is replaced. Prints the file\n"
     "written.\n"
     "  --columns LIST      the columns in their order, separated by commas (\"\" for\n"
     "                      none); without it every column is written\n",
     UsageList::Columns},
    {"fit", "PLAYLIST --target NAME [--disc SIZE] [--gap 2|0]",
     "Tells how PLAYLIST fits the target, without copying: the capacity line, which names\n"
     "the disc assumed (and for an Audio CD the pauses), then a line per disc or folder\n"
     "(\"Disc 1: tracks 1-17, 1:19:12\"). A data disc counts its file system and the lists\n"
     "inside; an Audio CD each track's exact length in whole sectors, the first track's\n"
     "2-second pregap and the pauses.\n"
     "  --target NAME       where it goes, one of the targets above\n"
     "  --disc SIZE         the disc assumed, as for compile\n"
     "  --gap 2|0           an Audio CD's pauses, as for compile\n"
     "A track too large is named on stderr, and the status is 1.\n",
     UsageList::Targets},
}};

// "songloom-cli NAME ARGUMENTS" after prefix, continuation lines indented.
std::string UsageLines(std::string_view prefix, const CommandHelp& command) {
  // For "playlist" after the first prefix this gives "usage: songloom-cli playlist PLAYLIST".
  std::string lines = std::string(prefix) + std::string(command.name) + " ";
  for (const char c : command.arguments) {
    // A break in the arguments starts a new line indented by the 24 blanks of kContinuation,
    // whatever the length of the command name.
    if (c == '\n')
      lines += "\n" + std::string(kContinuation);
    else
      lines += c;
  }
  // Each usage ends in a line break, so usages can be concatenated directly.
  return lines + "\n";
}

// Builds the line printed under a usage for the list a command refers to.
std::string ListLine(UsageList list) {
  // None gives no line at all, so callers can append the result unconditionally.
  switch (list) {
    case UsageList::None:
      return {};
    case UsageList::Targets:
      return "  targets: " + TargetCommandNames() + "\n";
    case UsageList::Columns:
      return "  columns: " + ExportColumnNamesText(PlaylistExportColumns()) + "\n";
  }
  // This is reached only for a value outside the listed enumerators.
  return {};
}

}  // namespace

// This is a view of the static table and stays valid for the whole run.
std::span<const CommandHelp> CommandHelps() { return kCommands; }

const CommandHelp* FindCommandHelp(std::string_view name) {
  // The name must match exactly, case included, and an unknown name gives nullptr.
  const auto found = std::ranges::find(kCommands, name, &CommandHelp::name);
  return found == kCommands.end() ? nullptr : &*found;
}

// Builds the whole usage: one entry per command in table order, then the lines for per-command
// help and for --help and --version.
std::string ProgramUsage() {
  std::string usage;
  // Only the first command, while usage is still empty, gets the "usage:" prefix, and the rest
  // align under it.
  for (const CommandHelp& command : kCommands)
    usage += UsageLines(usage.empty() ? kFirstPrefix : kNextPrefix, command);
  // Only the targets list is appended here, so the columns list appears only in export's own
  // usage.
  return usage + std::string(kNextPrefix) + "COMMAND --help\n" + std::string(kNextPrefix) +
         "--help | --version\n" + ListLine(UsageList::Targets);
}

std::string ProgramHelp() {
  // The program help is a two-line blurb, a blank line, and then the full program usage.
  return "songloom-cli: Songloom without a window. It reads MP3 files and playlists, and\n"
         "makes and plans compilations.\n\n" +
         ProgramUsage();
}

std::string CommandUsage(const CommandHelp& command) {
  // A single command's usage always carries the "usage:" prefix, followed by its list line when it
  // has one.
  return UsageLines(kFirstPrefix, command) + ListLine(command.list);
}

std::string CommandHelpText(const CommandHelp& command) {
  // The blank line separates the usage and list line from the description.
  return CommandUsage(command) + "\n" + std::string(command.description);
}
