// What the main window remembers between runs, and how it shows itself at start.
#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>

#include "app/BrowserPanel.h"
#include "app/QtSettingsStore.h"
#include "app/VetoSplitter.h"
#include "app/fSongloomMain.h"
#include "window/SplitterRules.h"

void TfrmSongloomMain::openStartPath(const std::string& path) {
  run([&] { core_->OpenStartPath(path); });
}

void TfrmSongloomMain::restoreSettings() {
  if (settingsFile_.isEmpty()) return;
  const QtSettingsStore store(settingsFile_);
  remembered_ = ReadRememberedSettings(store);
  RestoreRememberedSettings(*core_, remembered_);
  qtDialogs_.setDialogFolders(remembered_.dialogFolders);
}

void TfrmSongloomMain::restoreSplitters() {
  // Only sizes the splitters would have accepted from a drag: the window may be smaller now.
  if (const std::optional<int> w = remembered_.browserWidth;
      w && spl2CanResize(*w, browser_->pnlFolders->width(), width()))
    spl2_->setSizes({*w, std::max(1, width() - *w)});
  const int pages = browser_->pgcMain->width();
  if (const std::optional<int> w = remembered_.foldersWidth; w && spl1CanResize(*w, pages))
    browser_->spl1->setSizes({*w, std::max(1, pages - *w)});
}

void TfrmSongloomMain::writeSettings() {
  if (settingsFile_.isEmpty()) return;
  TakeRememberedSettings(*core_, remembered_);
  const QRect normal = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
  if (normal.isValid())
    remembered_.window =
        WindowPlacement{normal.x(), normal.y(), normal.width(), normal.height(), isMaximized()};
  remembered_.browserWidth = spl2_->sizes().value(0);
  remembered_.foldersWidth = browser_->spl1->sizes().value(0);
  remembered_.dialogFolders = qtDialogs_.dialogFolders();
  QtSettingsStore store(settingsFile_);
  WriteRememberedSettings(store, remembered_);
  store.flush();
}

void TfrmSongloomMain::showAtStart() {
  const std::optional<WindowPlacement>& placement = remembered_.window;
  // A place on a screen that is gone (a monitor unplugged) would hide the window: start afresh.
  const QRect normal = placement ? QRect(placement->x, placement->y, placement->width,
                                         placement->height)
                                 : QRect();
  if (!placement || !QGuiApplication::screenAt(normal.center())) {
    // Without a window manager (a bare X server) maximizing does nothing, so take the screen's
    // size first.
    if (const QScreen* shown = screen()) resize(shown->availableGeometry().size());
    showMaximized();
    return;
  }
  setGeometry(normal);
  if (placement->maximized) showMaximized();
  else show();
}
