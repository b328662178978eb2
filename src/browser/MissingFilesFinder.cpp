/*
 * Looks up the playlist's missing files in the library catalog, asks whether to relink those found
 * once, and reports the rest. Both entry points run LookUp, which indexes the catalog's current
 * rows anew, and then AskAndRelink, which relinks on Yes under one history command.
 */
#include "browser/MissingFilesFinder.h"

#include "dialogs/ListedLines.h"

namespace {

// The singular is used only for exactly one, so zero reads "0 files".
std::string Files(int count) { return count == 1 ? "1 file" : std::to_string(count) + " files"; }

std::vector<std::string> NamesOf(const std::vector<MissingRow>& rows, RelinkOutcome outcome) {
  std::vector<std::string> names;
  for (const MissingRow& row : rows)
    if (row.match.outcome == outcome) names.push_back(row.shownName());
  return names;
}

}  // namespace

std::string FoundInLibraryQuestion(int missing, int found) {
  return Files(missing) + (missing == 1 ? " is" : " are") + " missing; " + std::to_string(found) +
         (found == 1 ? " was found in the library. Use it?"
                     : " were found in the library. Use them?");
}

std::string NotRelinkedMessage(const std::vector<MissingRow>& rows) {
  std::string text;
  // An empty list adds nothing, and the blank-line separator is added only after earlier text, so
  // either heading can stand alone.
  const auto section = [&](const char* heading, const std::vector<std::string>& names) {
    if (names.empty()) return;
    if (!text.empty()) text += "\r\n\r\n";
    text += heading + ListedLines(names);
  };
  section("Not found in the library:", NamesOf(rows, RelinkOutcome::NotFound));
  section("Found more than once in the library:", NamesOf(rows, RelinkOutcome::Ambiguous));
  return text;
}

MissingFilesFinder::MissingFilesFinder(TrackTables& tables, PlaylistEditor& editor,
                                       UserDialogs& dialogs, const LibraryCatalog& library)
    : tables_(tables), editor_(editor), dialogs_(dialogs), library_(library) {}

void MissingFilesFinder::actFindMissingExecute() {
  if (!editor_.holdsItems()) return;
  const std::vector<MissingRow> rows = LookUp();
  if (rows.empty()) {
    dialogs_.inform(kNoMissingFilesMessage);
    return;
  }
  AskAndRelink(rows, static_cast<int>(rows.size()));
  // This is built from the rows looked up before asking, so not-found and ambiguous rows are
  // reported whether the answer was Yes or No.
  const std::string notRelinked = NotRelinkedMessage(rows);
  if (!notRelinked.empty()) dialogs_.inform(notRelinked);
}

int MissingFilesFinder::OfferFoundFiles(int missing) {
  // On No, or when nothing was found, the caller's count comes back unchanged.
  return AskAndRelink(LookUp(), missing).value_or(missing);
}

std::vector<MissingRow> MissingFilesFinder::LookUp() const {
  const RelinkIndex index(library_.rows());
  return LookUpMissingRows(tables_, index);
}

std::optional<int> MissingFilesFinder::AskAndRelink(const std::vector<MissingRow>& rows,
                                                    int missing) {
  const int found = RelinkableCount(rows);
  if (found == 0 || !dialogs_.askYesNo(FoundInLibraryQuestion(missing, found))) return std::nullopt;
  PlaylistHistory::Command step(editor_.history(), "Find Missing Files");
  RepointRows(tables_, rows);
  // KeepTrackNames comes after this check, because its rows are meant to have been filled from
  // their new files first.
  const int stillMissing = editor_.CheckMissingFiles(false);
  KeepTrackNames(tables_, rows);
  return stillMissing;
}
