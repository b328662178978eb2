// Opens each of the window's five popup menus over a sample playlist and saves a picture of the
// screen with it open: songloom_menu_screenshots PLAYLIST FOLDER OUTDIR. Run it on an X server
// (scripts/screenshot.sh --menus starts one), where menus are windows of their own.
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <functional>

#include "app/Logo.h"
#include "app/PlayerBar.h"
#include "app/PopupMenus.h"
#include "app/fSongloomMain.h"
#include "widgets/Fonts.h"
#include "widgets/TrackGridView.h"

namespace {

// Opens a menu the way a person does, waits until it is painted and saves the screen.
bool Shoot(TfrmSongloomMain& window, MenuId id, const std::function<void()>& open,
           const QString& file, const QString& submenu = {}) {
  QMenu* menu = window.popupMenus()->menu(id);
  // A popup opened right after another one closed may be closed again by the X server's late
  // events for the first: open it until it stays.
  for (int attempt = 0; attempt < 5; ++attempt) {
    open();
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000)) return false;
    QTest::qWait(300);
    if (menu->isVisible()) break;
  }
  if (!submenu.isEmpty()) {
    // Down the menu with the keyboard to the submenu, then into it.
    for (int step = 0; step < menu->actions().size(); ++step) {
      QTest::keyClick(menu, Qt::Key_Down);
      QAction* at = menu->activeAction();
      if (at && at->text() == submenu && at->menu()) {
        QTest::keyClick(menu, Qt::Key_Right);
        QMenu* sub = at->menu();
        (void)QTest::qWaitFor([sub] { return sub->isVisible(); }, 5000);
        break;
      }
    }
  }
  QTest::qWait(400);  // painted
  const bool shown = menu->isVisible();
  const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(file, "PNG");
  for (QMenu* shown : window.findChildren<QMenu*>()) shown->hide();
  QTest::qWait(100);
  std::printf("%s\n", qPrintable(file));
  return saved && shown;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(SongloomIcon());
  LoadApplicationFonts();
  if (argc != 4) {
    std::fprintf(stderr, "usage: songloom_menu_screenshots PLAYLIST FOLDER OUTDIR\n");
    return 2;
  }
  const std::string playlist = argv[1];
  const std::string folder = argv[2];
  const QString out = QString::fromLocal8Bit(argv[3]);
  QTemporaryDir scratch;
  TfrmSongloomMain window(scratch.filePath(QStringLiteral("autosave.m3u")).toStdString());
  window.resize(QGuiApplication::primaryScreen()->availableGeometry().size());
  window.show();
  (void)QTest::qWaitFor([&] { return window.isVisible(); });
  window.openStartPath(playlist);
  window.openStartPath(folder);
  (void)QTest::qWaitFor(
      [&] {
        return window.core().browser().listingIdle() && !window.core().browser().timerEnabled();
      },
      10000);
  TrackGrid& browser = window.core().tables().grid(GridId::Browser);
  if (browser.dataRowCount() >= 2) browser.selection().selectRange(1, 2);
  TrackGrid& list = window.core().tables().grid(GridId::Playlist);
  list.selection().clear();
  list.selection().selectRange(2, 3);
  list.selection().setCurrentRow(2);
  window.refreshLabels();
  QTest::qWait(300);

  TrackGridView* grdPlaylist = window.gridView(GridId::Playlist);
  TrackGridView* grdBrowser = window.gridView(GridId::Browser);
  const auto rightClick = [](QWidget* on, QPoint at) {
    return [on, at] { QTest::mousePress(on, Qt::RightButton, {}, at); };
  };
  bool ok = true;
  ok &= Shoot(window, MenuId::Playlist, rightClick(grdPlaylist->viewport(), QPoint(60, 60)),
              out + QStringLiteral("/menu-playlist.png"));
  ok &= Shoot(window, MenuId::Browser, rightClick(grdBrowser->viewport(), QPoint(60, 30)),
              out + QStringLiteral("/menu-browser.png"), QStringLiteral("Sort by"));
  ok &= Shoot(window, MenuId::Columns,
              rightClick(grdPlaylist->horizontalHeader()->viewport(), QPoint(60, 8)),
              out + QStringLiteral("/menu-columns.png"));
  ok &= Shoot(
      window, MenuId::Player, [&] { window.playerBar()->btnMenu->click(); },
      out + QStringLiteral("/menu-player.png"), QStringLiteral("MP3 Playlist "));
  ok &= Shoot(
      window, MenuId::Help, [&] { window.playerBar()->btnHelp->click(); },
      out + QStringLiteral("/menu-help.png"));
  return ok ? 0 : 1;
}
