#include "app/QtDesktopShell.h"

#include <QDesktopServices>
#include <QUrl>

#include "app/fAbout.h"

void QtDesktopShell::openDocument(const std::string& path) {
  // Nothing to report when no program takes it: a missing help page does nothing either.
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void QtDesktopShell::showAbout() {
  TfrmAbout about(parent_);
  about.exec();
}
