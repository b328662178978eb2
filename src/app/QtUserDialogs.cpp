/*
 * Implements the core's dialog interfaces with Qt, modal over parent_. Strings cross between the
 * two as UTF-8. Every file dialog runs through askFileDialog and the virtual execFileDialog, where
 * an empty result means nothing was chosen. folders_ keeps the folder of each DialogFolder kind
 * that was chosen last, and the next dialog of that kind starts there. The application's own
 * dialogs are built on the stack and run with exec(), except the add-items dialog, which is
 * returned to its caller still open.
 */
#include "app/QtUserDialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>
#include <algorithm>

#include "compile/fCopy.h"
#include "browser/fLibraryFolders.h"
#include "browser/fPLItems.h"
#include "tageditor/fID3Tag.h"
#include "browser/fScan.h"
#include "tracks/fAddFolders.h"
#include "tracks/fColumns.h"
#include "tracks/fEditPlaylist.h"

namespace {

// Passing the size converts the whole string, whatever bytes it holds.
QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), text.size()); }

QMessageBox::StandardButton Ask(QWidget* parent, const std::string& text,
                                QMessageBox::StandardButtons buttons) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), MessageText(text), buttons,
                  parent);
  // Yes is the default button in every set of buttons passed here.
  box.setDefaultButton(QMessageBox::Yes);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

// A save dialog that leaves asking before replacing a file to the core, in its own words.
void MakeSaveDialog(QFileDialog& dialog) {
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
}

}  // namespace

QString MessageText(const std::string& text) {
  return FromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString QtFileFilter(const std::string& filter) {
  const QStringList parts = FromUtf8(filter).split(QLatin1Char('|'));
  QStringList filters;
  // Descriptions and patterns alternate, and a trailing part without a partner is dropped. For
  // example, "MP3|*.mp3;*.mp2|All|*.*" gives "MP3 (*.mp3 *.mp2);;All (*.*)". An empty filter gives
  // "".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
  }
  return filters.join(QStringLiteral(";;"));
}

bool QtUserDialogs::askYesNo(const std::string& text) {
  return Ask(parent_, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

DialogAnswer QtUserDialogs::askYesNoCancel(const std::string& text) {
  switch (Ask(parent_, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
      return DialogAnswer::Yes;
    case QMessageBox::No:
      return DialogAnswer::No;
    // Any answer other than Yes or No counts as Cancel.
    default:
      return DialogAnswer::Cancel;
  }
}

void QtUserDialogs::inform(const std::string& text) {
  QMessageBox::information(parent_, QStringLiteral("Information"), MessageText(text));
}

void QtUserDialogs::error(const std::string& text) {
  QMessageBox::critical(parent_, QStringLiteral("Error"), MessageText(text));
}

QString QtUserDialogs::startFolder(DialogFolder kind) const {
  const auto found = folders_.find(kind);
  // An unknown kind gives an empty string, which leaves the start folder to QFileDialog.
  return found == folders_.end() ? QString() : FromUtf8(found->second);
}

void QtUserDialogs::remember(DialogFolder kind, const std::string& folder) {
  // Empty folders are never stored, so a cancelled dialog keeps the folder remembered before it.
  if (!folder.empty()) folders_[kind] = folder;
}

int QtUserDialogs::execFileDialog(QFileDialog& dialog) { return dialog.exec(); }

std::string QtUserDialogs::askFileDialog(QFileDialog& dialog) {
  if (execFileDialog(dialog) != QDialog::Accepted) return {};
  // value(0) gives an empty string when nothing is selected, so the result is still "".
  return dialog.selectedFiles().value(0).toStdString();
}

std::string QtUserDialogs::chooseOpenFile(const std::string& filter) {
  QFileDialog dialog(parent_, QString(), startFolder(DialogFolder::Open), QtFileFilter(filter));
  dialog.setFileMode(QFileDialog::ExistingFile);
  const std::string chosen = askFileDialog(dialog);
  if (!chosen.empty())
    remember(DialogFolder::Open, QFileInfo(FromUtf8(chosen)).path().toStdString());
  return chosen;
}

std::string QtUserDialogs::chooseSaveFile(const std::string& filter,
                                          const std::string& proposedName) {
  const DialogFolder kind = DialogFolderOf(true, false, filter);
  QFileDialog dialog(parent_, QString(), startFolder(kind), QtFileFilter(filter));
  MakeSaveDialog(dialog);
  // A proposed name without a folder is proposed in the folder saved to last.
  if (!proposedName.empty()) dialog.selectFile(FromUtf8(proposedName));
  const std::string chosen = askFileDialog(dialog);
  if (!chosen.empty()) remember(kind, QFileInfo(FromUtf8(chosen)).path().toStdString());
  return chosen;
}

SaveFileChoice QtUserDialogs::chooseSaveFileAndFilter(const std::string& filter) {
  const QString filters = QtFileFilter(filter);
  QFileDialog dialog(parent_, QString(), startFolder(DialogFolder::Export), filters);
  MakeSaveDialog(dialog);
  SaveFileChoice choice;
  choice.path = askFileDialog(dialog);
  if (choice.path.empty()) return choice;
  remember(DialogFolder::Export, QFileInfo(FromUtf8(choice.path)).path().toStdString());
  // A filter the dialog does not name counts as the first.
  const auto index = filters.split(QStringLiteral(";;")).indexOf(dialog.selectedNameFilter());
  // For example, picking the second filter gives 1.
  choice.filter = std::max(0, static_cast<int>(index));
  return choice;
}

std::string QtUserDialogs::chooseFolder(const std::string& title,
                                        const std::string& startFolder) {
  // An explicit start folder wins; without one, the dialog starts in the last compile folder. The
  // this-> is needed because the parameter hides the member function.
  const QString start =
      startFolder.empty() ? this->startFolder(DialogFolder::Compile) : FromUtf8(startFolder);
  QFileDialog dialog(parent_, FromUtf8(title), start);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  const std::string chosen = askFileDialog(dialog);
  // When the dialog is cancelled, chosen is empty and remember keeps the previous folder.
  remember(DialogFolder::Compile, chosen);
  return chosen;
}

std::optional<std::string> QtUserDialogs::enterText(const std::string& caption,
                                                    const std::string& label,
                                                    const std::string& initialText) {
  TfrmPlaylistName dialog(FromUtf8(caption), FromUtf8(label), FromUtf8(initialText), parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Accepted yields the text even when it is empty; only a cancel yields nullopt.
  return dialog.text().toStdString();
}

void QtUserDialogs::processEvents() { QCoreApplication::processEvents(); }

bool QtUserDialogs::showCopyProgress(const std::function<void(CopyProgressView&)>& copy) {
  TfrmCopy dialog(copy, parent_);
  dialog.exec();
  // The result is whether the copy was cancelled, not the dialog's exec code.
  return dialog.cancelled();
}

std::unique_ptr<AddItemsView> QtUserDialogs::showAddItems(const std::string& caption) {
  auto dialog = std::make_unique<TfrmAddFolders>(FromUtf8(caption), parent_);
  dialog->show();
  QCoreApplication::processEvents();  // painted before the first file is read
  // The dialog stays open and belongs to the caller from here on.
  return dialog;
}

void QtUserDialogs::showPlaylistItems(TrackGrid& grid, const std::string& totals) {
  TfrmPLItems dialog(grid, FromUtf8(totals), parent_);
  dialog.exec();
}

std::optional<TagEditorInput> QtUserDialogs::showTagEditor(const TagEditorView& view) {
  TfrmID3Tag dialog(parent_);
  dialog.showView(view);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The edited input is returned only when the dialog is accepted.
  return dialog.input();
}

bool QtUserDialogs::showScanProgress(const std::string& caption,
                                     const std::function<void(ScanProgressView&)>& scan) {
  TfrmScan dialog(FromUtf8(caption), scan, parent_);
  dialog.exec();
  return dialog.cancelled();
}

std::optional<std::vector<std::string>> QtUserDialogs::editLibraryFolders(
    const std::vector<std::string>& folders) {
  TfrmLibraryFolders dialog(folders, parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.folders();
}

bool QtUserDialogs::showColumns(ColumnChooser& chooser) {
  TfrmColumns dialog(chooser, parent_);
  return dialog.exec() == QDialog::Accepted;
}
