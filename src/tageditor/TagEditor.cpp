/*
 * Runs the tag editor for one file or for several selected files, writes what is typed, and
 * refreshes the grid rows of each written file. ShowTagEditor sends several distinct MP3 files to
 * ShowForSeveral; otherwise the player's file or the current row goes to UpdateUntilWritten, which
 * shows the dialog until a write succeeds or is cancelled. Each file's tag is read once into a
 * TagEditSource before the dialog opens, and Store builds every write from that source.
 */
#include "tageditor/TagEditor.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "dialogs/AddItemsView.h"
#include "dialogs/ShortenText.h"
#include "platform/PathParts.h"
#include "tageditor/SeveralTags.h"
#include "tageditor/TagWriteMessage.h"
#include "tracks/RowRefresh.h"

namespace {

constexpr char kWritingTagsCaption[] = "Writing Tags...";

// Only the fields below the six texts that differ from those read become edits, and the cover
// change is added to them.
TagWriteResult Store(const TagEditSource& source, const TagEditorInput& input,
                     const std::string& fileName) {
  ID3v2TagEdits more = MoreFieldEdits(source.extras.fields, input.more);
  more.cover = input.cover;
  return StoreEditedTag(source.tag, input.texts, fileName, more);
}

}  // namespace

TagEditor::TagEditor(TrackTables& tables, UserDialogs& dialogs, TagEditorDialog& dialog)
    : tables_(tables), dialogs_(dialogs), dialog_(dialog) {}

int TagEditor::ShowTagEditor(const TrackGrid& active, bool fromPlayer,
                             const std::string& playerFile) {
  // Made for both callers: the player's file is not edited while a folder row is current.
  if (!tables_.isPlaylist(active) && tables_.CurrentType(active) == kTypeFolder) return 0;
  if (!fromPlayer) {
    const std::vector<std::string> files = SelectedMp3Files(active);
    // One distinct file, or none, falls through to the single-file editor of the current row.
    if (files.size() > 1) return ShowForSeveral(files);
  }
  const std::string fileName =
      fromPlayer ? playerFile : tables_.RowPath(active, active.selection().currentRow());
  const TagEditSource source = ReadTagForEditing(tables_.analyser(), fileName, tables_.fileSystem());
  const TagEditorView view = MakeTagEditorView(fileName, source.info, source.extras);
  if (!UpdateUntilWritten(view, source, fileName)) return 0;
  // Read again so the rows show the tag as stored, with the file's new size.
  recMP3Info after;
  ReadTrackInfo(tables_.analyser(), fileName, after);
  return RefreshRowsOfFile(tables_, fileName, after);
}

// view is a copy, so each failed attempt can put what was typed into it for the next showing.
bool TagEditor::UpdateUntilWritten(TagEditorView view, const TagEditSource& source,
                                   const std::string& fileName) {
  for (;;) {
    const std::optional<TagEditorInput> typed = dialog_.showTagEditor(view);
    if (!typed) return false;
    const TagWriteResult result = Store(source, *typed, fileName);
    if (result == TagWriteResult::Written) return true;
    dialogs_.error(TagWriteErrorText(fileName, result));
    // Nothing typed is lost: the person may try again or cancel.
    view.texts = typed->texts;
    view.more = typed->more;
    view.coverChange = typed->cover;
  }
}

// Rows of other kinds are skipped, and a file held by several rows is listed once, at its first
// row.
std::vector<std::string> TagEditor::SelectedMp3Files(const TrackGrid& active) const {
  std::vector<std::string> files;
  for (int row : active.selection().rows()) {
    if (tables_.RowKind(active, row) != ItemKind::Mp3) continue;
    std::string path = tables_.RowPath(active, row);
    if (std::find(files.begin(), files.end(), path) == files.end()) files.push_back(std::move(path));
  }
  return files;
}

int TagEditor::ShowForSeveral(const std::vector<std::string>& files) {
  std::vector<TagEditSource> sources;
  for (const std::string& file : files) {
    sources.push_back(ReadTagForEditing(tables_.analyser(), file, tables_.fileSystem()));
  }
  const std::optional<TagEditorInput> typed = dialog_.showTagEditor(SeveralFilesView(sources));
  if (!typed) return 0;
  const std::unique_ptr<AddItemsView> progress = dialogs_.showAddItems(kWritingTagsCaption);
  progress->setLabel(AddItemsLabel::AddedCaption, "Tags Written:");
  std::string failed;
  int written = 0, refreshed = 0;
  std::size_t done = 0;
  // Stop is checked before each file, so the file being written is finished; failures still
  // advance done, so done stays below files.size() only after a stop.
  for (; done < files.size() && !progress->stopRequested(); ++done) {
    const std::string& file = files[done];
    progress->setLabel(AddItemsLabel::Mode, "Writing tag " + std::to_string(done + 1) + " of " +
                                                std::to_string(files.size()));
    progress->setLabel(AddItemsLabel::File, ShortenText(FileNamePart(file)));
    dialogs_.processEvents();
    const TagWriteResult result = Store(sources[done], InputForFile(*typed, sources[done]), file);
    if (result != TagWriteResult::Written) {
      // Each failure begins a new line, so the files are listed under the heading that
      // ReportSeveral puts before them.
      failed += "\r\n" + file + ": " + TagWriteReason(result);
      continue;
    }
    progress->setLabel(AddItemsLabel::Added, std::to_string(++written));
    recMP3Info after;
    ReadTrackInfo(tables_.analyser(), file, after);
    refreshed += RefreshRowsOfFile(tables_, file, after);
  }
  ReportSeveral(files.size(), done, failed);
  return refreshed;
}

// For example, total 5, done 2 and one failure give "Stopped after 2 of 5 files.", then the
// heading, then the failed file's line; a full run without failures shows no message.
void TagEditor::ReportSeveral(std::size_t total, std::size_t done, const std::string& failed) {
  std::string text;
  if (done < total) {
    text = "Stopped after " + std::to_string(done) + " of " + std::to_string(total) + " files.";
  }
  if (!failed.empty()) {
    text += std::string(text.empty() ? "" : "\r\n") +
            "The tags of these files could not be written; they are unchanged:" + failed;
  }
  if (!text.empty()) dialogs_.error(text);
}
