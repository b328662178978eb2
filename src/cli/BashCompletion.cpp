/*
 * Writes the bash completion script as text, stitching fixed shell fragments around parts
 * generated from the command table. kHead opens the kind helper's case, and the targets and
 * columns arms are appended to it. kBody closes that case and opens the main function's case on
 * the command word. CommandArm adds one arm per command, and kTail closes that case and uses the
 * arm's variables. The pieces only form valid shell when appended in this order.
 */
#include "cli/BashCompletion.h"

#include <algorithm>
#include <string_view>

#include "cli/CommandHelp.h"
#include "cli/UsageSyntax.h"
#include "compile/CompilationTargets.h"
#include "compile/DiscSizes.h"
#include "compile/ExportColumns.h"

namespace {

// What completes an argument shown as `placeholder` (of `option`, "" for a positional): a kind
// the script's helper knows. "text" completes nothing.
std::string KindOf(std::string_view option, std::string_view placeholder) {
  std::string_view name = placeholder;
  // This way "FILE..." is matched as "FILE".
  if (name.ends_with("...")) name.remove_suffix(3);
  // The option is checked before its placeholder, so --columns always completes column names.
  if (option == "--columns") return "columns";
  if (option == "--target" || name == "NAME") return "targets";
  // The value ends up in the blank-separated values list, so blanks are removed and the commas are
  // kept for the helper to split.
  if (option == "--disc" && name == "SIZE") {
    std::string words = "words:" + DiscSizeCommandNames();
    std::erase(words, ' ');
    return words;
  }
  // For "--gap 2|0" this gives "words:2,0".
  if (placeholder.find('|') != std::string_view::npos) {
    std::string words = "words:" + std::string(placeholder);
    std::ranges::replace(words, '|', ',');
    return words;
  }
  if (name == "FILE") return "mp3";
  if (name == "PLAYLIST") return "playlist";
  if (name == "PICTURE") return "picture";
  if (name == "PATH") return "store";
  if (name == "DIR" || name == "DEST" || name == "FOLDER") return "dir";
  if (name == "OUT") return "file";
  return "text";
}

std::string Joined(const std::vector<std::string>& words, std::string_view separator) {
  std::string text;
  // The separator goes before each word except the first.
  for (const std::string& word : words) text += (text.empty() ? "" : std::string(separator)) + word;
  return text;
}

// The case arm that gives one command's options, their values' kinds and its positionals.
std::string CommandArm(const CommandHelp& command) {
  const UsageSyntax syntax = ParseUsage(command.arguments);
  std::vector<std::string> options, values, positionals;
  for (const UsageOption& option : syntax.options) {
    options.push_back(option.name);
    // An optional value is never taken for one: the word after is left to be what it is.
    if (!option.value.empty() && !option.optionalValue)
      values.push_back(option.name + "=" + KindOf(option.name, option.value));
  }
  options.emplace_back("--help");
  for (const std::string& positional : syntax.positionals) {
    std::string kind = KindOf("", positional);
    // The trailing dots stay so that the tail can reuse the last kind for every further word.
    if (positional.ends_with("...")) kind += "...";
    positionals.push_back(kind);
  }
  // For "playlist", whose arguments are "PLAYLIST", the arm holds options='--help', values='' and
  // positionals='playlist'.
  return "    " + std::string(command.name) + ")\n      options='" + Joined(options, " ") +
         "'\n      values='" + Joined(values, " ") + "'\n      positionals='" +
         Joined(positionals, " ") + "' ;;\n";
}

std::string CommandNames() {
  std::vector<std::string> names;
  for (const CommandHelp& command : CommandHelps()) names.emplace_back(command.name);
  return Joined(names, " ");
}

// "folder, audio-cd, ..." as the shell's word list "folder audio-cd ...".
std::string ShellWords(std::string names) {
  // Only the commas are removed, because the blanks after them already separate the words.
  std::erase(names, ',');
  return names;
}

constexpr std::string_view kHead = R"(# bash completion for songloom-cli                      -*- shell-script -*-
# Made from songloom-cli's own usage when it is built.

# Completes the current word as an argument of that kind.
_songloom_cli_kind() {
  local IFS=$' \t\n'
  case $1 in
    mp3) _filedir '@(mp3|MP3)' ;;
    playlist) _filedir '@(m3u|m3u8|pls|M3U|M3U8|PLS)' ;;
    picture) _filedir '@(jpg|jpeg|png|JPG|JPEG|PNG)' ;;
    store) _filedir sqlite ;;
    dir) _filedir -d ;;
    file) _filedir ;;
)";

// The words: arm follows the generated targets and columns arms, and its list turns commas back
// into blanks.
constexpr std::string_view kBody = R"(    words:*) local list=${1#words:}; COMPREPLY=($(compgen -W "${list//,/ }" -- "$cur")) ;;
    *) COMPREPLY=() ;;
  esac
}

_songloom_cli() {
  local cur prev words cword
  _init_completion || return
  if ((cword == 1)); then
    COMPREPLY=($(compgen -W "$_songloom_cli_commands --help --version" -- "$cur"))
    return
  fi
  local options values positionals
  case ${words[1]} in
)";

// An unknown command completes nothing. The value loop splits each pair at its first "=", and
// $values is split on blanks, so no option name may hold "=" and no kind may hold a blank.
constexpr std::string_view kTail = R"(    *) return ;;
  esac
  local pair
  for pair in $values; do
    if [[ $prev == "${pair%%=*}" ]]; then
      _songloom_cli_kind "${pair#*=}"
      return
    fi
  done
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
    return
  fi
  # Which positional argument this is: the words before it that are neither options nor
  # their values.
  local i n=0 word
  for ((i = 2; i < cword; i++)); do
    word=${words[i]}
    if [[ $word == -* ]]; then
      for pair in $values; do
        [[ $word == "${pair%%=*}" ]] && ((i++))
      done
      continue
    fi
    ((n++))
  done
  local kinds=($positionals)
  ((${#kinds[@]})) || return
  local kind=${kinds[-1]}
  if ((n < ${#kinds[@]})); then
    kind=${kinds[n]}
  elif [[ $kind != *... ]]; then
    return
  fi
  _songloom_cli_kind "${kind%...}"
}
complete -F _songloom_cli songloom-cli
)";

}  // namespace

std::string BashCompletionScript() {
  // Names are joined with a literal backslash-n, which the $'...' quoting in the arm turns into
  // line breaks.
  std::string columns;
  for (const std::string& name : ExportColumnNames(PlaylistExportColumns()))
    columns += (columns.empty() ? "" : "\\n") + name;
  std::string script(kHead);
  script += "    targets) COMPREPLY=($(compgen -W '" + ShellWords(TargetCommandNames()) + "' -- \"$cur\")) ;;\n";
  // Column names hold blanks: one a line, each quoted for the shell.
  script += "    columns) local IFS=$'\\n'; COMPREPLY=($(compgen -W $'" + columns +
            "' -- \"$cur\" | while read -r c; do printf '%q\\n' \"$c\"; done)) ;;\n";
  script += kBody;
  for (const CommandHelp& command : CommandHelps()) script += CommandArm(command);
  script += kTail;
  // This is set after the function is defined, and the function reads it only when completion
  // runs.
  script += "_songloom_cli_commands='" + CommandNames() + "'\n";
  return script;
}
