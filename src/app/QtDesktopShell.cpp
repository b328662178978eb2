/*
 * Opens documents with the desktop's default program and shows the About box modally over parent_.
 */
#include "app/QtDesktopShell.h"

#include <QDesktopServices>
#include <QUrl>

#include "app/fAbout.h"

bool QtDesktopShell::openDocument(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void QtDesktopShell::showAbout() {
  TfrmAbout about(parent_);
  about.exec();
}
