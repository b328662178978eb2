/*
 * Builds the songloom-cli manual page in roff from the command help table. It is made of a title
 * line, a synopsis of each command's usage joined onto one line, a fixed description, and a
 * section per command with its list and its option table, then the fixed files, exit status and
 * see-also text. Help text passes through RoffText so that none of it is read as a roff request,
 * and quoted macro arguments also go through MacroArgument. Description lines are sorted by
 * indent: two spaces and a hyphen start an option, four spaces continue one, and anything else is
 * paragraph text.
 */
#include "cli/ManPage.h"

#include <vector>

#include "cli/CommandHelp.h"
#include "compile/CompilationTargets.h"
#include "compile/ExportColumns.h"

namespace {

// The lines of a text, without their ends.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    // A trailing newline ends the loop without an empty last line: "a\nb\n" gives "a" and "b", and
    // substr with npos takes the rest of a last line without one.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A command's usage on one line: its continuation lines joined.
std::string OneLineUsage(const CommandHelp& command) {
  std::string usage;
  // Continuation lines are trimmed and joined with one space, e.g. "FILE...\n    [--target LUFS]"
  // gives "FILE... [--target LUFS]".
  for (const std::string_view line : Lines(command.arguments))
    usage += (usage.empty() ? "" : " ") + std::string(Trimmed(line));
  return usage;
}

// An option line of a description: "  --target NAME       where it goes".
bool IsOptionLine(std::string_view line) { return line.starts_with("  -"); }

// A command's description: its sentences filled as paragraphs, its option table as tagged
// paragraphs (an option's continuation lines, indented deeper, join its text).
std::string DescriptionRoff(std::string_view description) {
  std::string roff;
  bool inOptions = false;
  bool paragraphOpen = false;
  for (const std::string_view line : Lines(description)) {
    if (IsOptionLine(line)) {
      // The tag ends at the first double space after the indent: "  --target LUFS   the level"
      // gives the tag "--target LUFS" and the text "the level". With no double space, the whole
      // line is the tag.
      const std::size_t gap = line.find("  ", 2);
      roff += ".TP\n.B " + RoffText(Trimmed(line.substr(0, gap))) + "\n";
      if (gap != std::string_view::npos) roff += RoffText(Trimmed(line.substr(gap))) + "\n";
      inOptions = true;
      // An option closes any paragraph, so the next plain line opens a new .PP.
      paragraphOpen = false;
    } else if (inOptions && line.starts_with("    ")) {
      roff += RoffText(Trimmed(line)) + "\n";
    } else {
      // Consecutive plain lines share one .PP and are filled together; a new one starts after
      // options or at the first line.
      if (inOptions || !paragraphOpen) roff += ".PP\n";
      inOptions = false;
      paragraphOpen = true;
      roff += RoffText(Trimmed(line)) + "\n";
    }
  }
  return roff;
}

std::string ListRoff(UsageList list) {
  switch (list) {
    case UsageList::None:
      return {};
    case UsageList::Targets:
      return ".PP\nThe targets: " + RoffText(TargetCommandNames()) + ".\n";
    case UsageList::Columns:
      return ".PP\nThe columns: " + RoffText(ExportColumnNamesText(PlaylistExportColumns())) +
             ".\n";
  }
  return {};
}

// One line of the synopsis, its continuation indented under the command.
std::string SynopsisLine(std::string_view command, std::string_view arguments) {
  // .ti -4n pulls the first line out of the +4n indent, so a usage that wraps continues under the
  // command. An empty command, as in the generic lines, adds no space after the program name.
  return ".ti -4n\n\\fBsongloom\\-cli" + std::string(command.empty() ? "" : " ") +
         RoffText(command) + "\\fR " + RoffText(arguments) + "\n.br\n";
}

std::string SynopsisRoff() {
  std::string roff = ".SH SYNOPSIS\n.ad l\n.in +4n\n";
  for (const CommandHelp& command : CommandHelps())
    roff += SynopsisLine(command.name, OneLineUsage(command));
  // After every command come the generic forms: help for one command, and the program's own help
  // or version.
  roff += SynopsisLine("", "COMMAND --help") + SynopsisLine("", "--help | --version");
  return roff + ".in\n.ad\n";
}

// text as a quoted argument of a macro, where a double quote would end it.
std::string MacroArgument(std::string_view text) {
  std::string argument;
  // The quotes are replaced after RoffText, because RoffText would turn the backslash of \(dq into
  // \e.
  for (const char c : RoffText(text)) argument += c == '"' ? std::string("\\(dq") : std::string(1, c);
  return argument;
}

std::string CommandsRoff() {
  std::string roff = ".SH COMMANDS\n";
  for (const CommandHelp& command : CommandHelps()) {
    roff += ".SS \"" + MacroArgument(std::string(command.name) + " " + OneLineUsage(command)) +
            "\"\n";
    roff += ListRoff(command.list) + DescriptionRoff(command.description);
  }
  return roff;
}

constexpr std::string_view kDescription =
    ".SH DESCRIPTION\n"
    "Songloom puts together MP3 compilations: a new folder of numbered copies of the tracks of "
    "a playlist, ready to burn or to copy to a player.\n"
    ".B songloom\\-cli\n"
    "does what the window does, without one: it reads MP3 files and playlists (M3U, M3U8, PLS), "
    "writes ID3 tags, plans and makes compilations, measures loudness, and keeps a library of "
    "MP3 files in a store file for the window and for scripts.\n"
    ".PP\n"
    "\\fBsongloom\\-cli\\fR \\fICOMMAND\\fR \\fB\\-\\-help\\fR tells the usage and the options of "
    "that command.\n";

constexpr std::string_view kFilesAndStatus =
    ".SH FILES\n"
    ".TP\n"
    ".I ~/.local/share/Songloom/library.sqlite\n"
    "The window's library store; give it to \\fB\\-\\-store\\fR to work with the same library. "
    "A store is locked by \\fIlibrary.sqlite.lock\\fR beside it while in use; a damaged one is "
    "kept as \\fIlibrary.sqlite.damaged\\fR and made anew.\n"
    ".TP\n"
    ".I ~/.local/share/Songloom/library\\-folders.txt\n"
    "The folders the window's library is built from; the commands do not read it.\n"
    ".TP\n"
    ".I ~/.config/Songloom/songloom.ini\n"
    "The window's settings; the commands do not read them.\n"
    ".SH EXIT STATUS\n"
    ".TP\n.B 0\nEverything was done.\n"
    ".TP\n.B 1\nSomething failed: a file that could not be read or written, a track too large, "
    "a compilation refused. Each failure is told on standard error.\n"
    ".TP\n.B 2\nThe command line was not understood: an unknown command or option, or a "
    "missing argument. The usage is printed on standard error.\n"
    ".SH SEE ALSO\n"
    ".BR songloom (1)\n";

}  // namespace

std::string RoffText(std::string_view text) {
  std::string roff;
  bool lineStart = true;
  for (const char c : text) {
    // A '.' or '\'' at the start of a line would be read as a request; the zero-width \& before it
    // keeps it as text. The first character counts as a line start too, and in mid-line \& prints
    // nothing.
    if (lineStart && (c == '.' || c == '\'')) roff += "\\&";
    // A backslash becomes \e, the printable backslash, and a hyphen becomes \-, the minus sign, so
    // options such as --help come out as typed.
    if (c == '\\')
      roff += "\\e";
    else if (c == '-')
      roff += "\\-";
    else
      roff += c;
    lineStart = c == '\n';
  }
  return roff;
}

std::string CliManPage(std::string_view version, std::string_view date) {
  // .TH takes the title, section 1, the date, the source line and the manual's name as quoted
  // arguments; version and date are placed in them without escaping.
  return ".TH SONGLOOM\\-CLI 1 \"" + std::string(date) + "\" \"Songloom " + std::string(version) +
         "\" \"User Commands\"\n"
         // Options and paths are never broken at a hyphen.
         ".nh\n"
         ".SH NAME\n"
         "songloom\\-cli \\- make and plan MP3 compilations, read and tag MP3 files, without a "
         "window\n" +
         SynopsisRoff() + std::string(kDescription) + CommandsRoff() +
         std::string(kFilesAndStatus);
}
