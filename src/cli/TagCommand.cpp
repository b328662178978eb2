/*
 * Parses and runs the tag command. Parsing walks the arguments once, matching option names against
 * a table of member pointers into TagArguments, then checks the combinations. Running first loads
 * any cover picture. Then, for each file, it writes the requested texts, fields and cover and
 * prints the file's info line. A cover export, when asked for, comes last and only when every file
 * succeeded.
 */
#include "cli/TagCommand.h"

#include <array>
#include <tuple>
#include <utility>

#include "cli/FileArgument.h"
#include "cli/InfoCommand.h"
#include "cli/OptionValue.h"
#include "metadata/MPEGaudio.h"
#include "tageditor/CoverPicture.h"
#include "tageditor/TagUpdate.h"
#include "tageditor/TagWriteMessage.h"

namespace {

// Status when a file, the cover picture or the export failed.
constexpr int kFailureStatus = 1;

// The option names, each with the text it sets.
using TextOption = std::pair<const char*, std::optional<std::string> TagArguments::*>;
// The first eleven entries write the tag; --export-cover stays last, since setsTexts looks only at
// the first kWritingOptions entries.
constexpr std::array<TextOption, 12> kTextOptions = {{
    {"--title", &TagArguments::title},
    {"--artist", &TagArguments::artist},
    {"--album", &TagArguments::album},
    {"--year", &TagArguments::year},
    {"--genre", &TagArguments::genre},
    {"--comment", &TagArguments::comment},
    {"--track", &TagArguments::track},
    {"--disc", &TagArguments::disc},
    {"--album-artist", &TagArguments::albumArtist},
    {"--composer", &TagArguments::composer},
    {"--cover", &TagArguments::cover},
    {"--export-cover", &TagArguments::exportCover},
}};
constexpr std::size_t kWritingOptions = 11;  // all but --export-cover write the tag

// The TagArguments member the option sets, or a null member pointer for a name not in the table;
// --remove-cover is handled as a flag before this is asked.
std::optional<std::string> TagArguments::*OptionNamed(const std::string& name) {
  for (const auto& [option, member] : kTextOptions)
    if (name == option) return member;
  return nullptr;
}

// "N" or "N/T" in digits, or empty to remove them.
bool IsNumberPair(const std::optional<std::string>& value) {
  if (!value || value->empty()) return true;
  const auto [number, total] = SplitNumberPair(*value);
  // The number part must be non-empty while the total may be empty; both must pass
  // IsNumberFieldText.
  return !number.empty() && IsNumberFieldText(number) && IsNumberFieldText(total);
}

std::optional<Misfit> CheckCombinations(const TagArguments& parsed) {
  if (!IsNumberPair(parsed.track)) return Misfit{"--track takes a number and a total, as 5 or 5/12"};
  if (!IsNumberPair(parsed.disc)) return Misfit{"--disc takes a number and a total, as 1 or 1/2"};
  if (parsed.cover && parsed.removeCover) {
    return Misfit{"--cover and --remove-cover exclude each other"};
  }
  if (parsed.exportCover && parsed.files.size() != 1) {
    return Misfit{"--export-cover takes one FILE"};
  }
  return std::nullopt;
}

// Sets the texts, fields and cover of one file; false after naming it on err.
bool WriteTag(const TagArguments& args, const std::optional<CoverEdit>& cover,
              TMPEGaudio& analyser, const std::string& file, std::ostream& err,
              platform::FileSystem& fs) {
  const TagEditSource source = ReadTagForEditing(analyser, file, fs);
  const MoreTagFields& read = source.extras.fields;
  // The extra fields are built from what the file holds with the changed values laid over them,
  // and the cover edit, set or removed, goes along with them.
  ID3v2TagEdits more = MoreFieldEdits(read, args.Changed(read));
  more.cover = cover;
  // The six texts are the file's current ones with the given options in their place, so texts not
  // named keep their values.
  const TagWriteResult result =
      StoreEditedTag(source.tag, args.Changed(TagTextsOf(source.info)), file, more);
  if (result == TagWriteResult::Written) return true;
  err << "songloom-cli: " << TagWriteErrorText(file, result) << "\n";
  return false;
}

// The cover the options set or remove; false after naming a refused picture on err.
bool CoverOfArguments(const TagArguments& args, std::ostream& err, platform::FileSystem& fs,
                      std::optional<CoverEdit>& cover) {
  // An empty CoverEdit asks for removal; the parse check keeps this and --cover from both being
  // set.
  if (args.removeCover) cover = CoverEdit{};
  if (!args.cover) return true;
  CoverLoad load = LoadCoverPicture(fs, *args.cover);
  if (!load.picture) {
    err << "songloom-cli: " << load.error << "\n";
    return false;
  }
  cover = CoverEdit{std::move(load.picture)};
  return true;
}

bool ExportCover(const std::string& file, const std::string& to, std::ostream& err,
                 platform::FileSystem& fs) {
  const TagExtras extras = ReadTagExtras(fs, file);
  const std::string error = extras.cover ? SaveCoverPicture(fs, *extras.cover, to)
                                         : "The file \"" + file + "\" has no cover picture.";
  if (!error.empty()) err << "songloom-cli: " << error << "\n";
  return error.empty();
}

}  // namespace

// --remove-cover alone also counts as writing, while --export-cover alone leaves the tag
// untouched.
bool TagArguments::setsTexts() const {
  for (std::size_t i = 0; i < kWritingOptions; ++i)
    if (this->*kTextOptions[i].second) return true;
  return removeCover;
}

TagTexts TagArguments::Changed(TagTexts texts) const {
  const auto take = [](const std::optional<std::string>& given, std::string& text) {
    if (given) text = *given;
  };
  take(title, texts.title);
  take(artist, texts.artist);
  take(album, texts.album);
  take(year, texts.year);
  take(genre, texts.genre);
  take(comment, texts.comment);
  return texts;
}

MoreTagFields TagArguments::Changed(MoreTagFields fields) const {
  // A given value replaces both the number and its total at once.
  if (track) std::tie(fields.track, fields.trackTotal) = SplitNumberPair(*track);
  if (disc) std::tie(fields.disc, fields.discTotal) = SplitNumberPair(*disc);
  if (albumArtist) fields.albumArtist = *albumArtist;
  if (composer) fields.composer = *composer;
  return fields;
}

Parsed<TagArguments> ParseTagArguments(const std::vector<std::string>& args) {
  TagArguments parsed;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Anything not starting with "--" is a file, a single-dash word such as "-x" included; after
    // "--" every argument is.
    if (optionsEnded || arg.rfind("--", 0) != 0) {
      parsed.files.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--remove-cover") {
      parsed.removeCover = true;
    } else {
      const auto member = OptionNamed(arg);
      if (!member) return UnknownOption(arg);
      if (auto misfit = ValueMissing(args, i)) return *misfit;
      // Consumes the next argument as the value, whatever it looks like.
      parsed.*member = args[++i];
    }
  }
  if (parsed.files.empty()) return Misfit{};
  if (auto misfit = CheckCombinations(parsed)) return *misfit;
  return parsed;
}

int RunTagCommand(const TagArguments& args, std::ostream& out, std::ostream& err,
                  platform::FileSystem& fs) {
  std::optional<CoverEdit> cover;
  // The picture is loaded before any file is touched, so a refused picture leaves every file
  // unchanged.
  if (!CoverOfArguments(args, err, fs, cover)) return kFailureStatus;
  TMPEGaudio analyser(fs);
  int status = 0;
  out << InfoHeaderLine() << '\n';
  for (const std::string& file : args.files) {
    // Left default for a file that fails its check, so that file's line still prints.
    recMP3Info info;
    if (!CheckFileArgument(file, err, fs)) {
      status = kFailureStatus;
    } else {
      if (args.setsTexts() && !WriteTag(args, cover, analyser, file, err, fs)) {
        status = kFailureStatus;
      }
      ReadTrackInfo(analyser, file, info);
    }
    out << FormatInfoLine(file, info) << '\n';
  }
  // Flushed before the export, so every info line is out before an export error reaches err.
  out.flush();
  // Skipped when any file failed; it reads the one file after its writes.
  if (args.exportCover && status == 0 &&
      !ExportCover(args.files.front(), *args.exportCover, err, fs)) {
    status = kFailureStatus;
  }
  return status;
}
