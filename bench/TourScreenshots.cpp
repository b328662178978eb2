// Pictures for the README's tour, of the window over a sample library:
//   songloom_tour_screenshots MUSIC PLAYLIST FOLDER OUTDIR
// main-window.png (a compilation being copied), library-search.png, compilation-options.png and
// tag-editor.png. Run it on an X server (scripts/screenshot.sh --tour starts one).
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "app/BrowserPanel.h"
#include "app/CompilationBar.h"
#include "app/Logo.h"
#include "app/PlaylistPanel.h"
#include "app/fSongloomMain.h"
#include "app/VetoSplitter.h"
#include "compile/fCopy.h"
#include "widgets/Fonts.h"

namespace {

QString g_out;

// Saves the whole screen as OUTDIR/name once what is on it has been painted.
bool Save(const char* name) {
  QTest::qWait(500);
  const QString file = g_out + QLatin1Char('/') + QLatin1String(name);
  const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(file, "PNG");
  std::printf("%s\n", qPrintable(file));
  return saved;
}

// The copy dialog over the window, as it looks half-way through a compilation.
bool ShootCopying(TfrmSongloomMain& window) {
  bool saved = false;
  TfrmCopy copy(
      [&](CopyProgressView& view) {
        view.setRange(14);
        view.setPosition(6);
        view.setFileLabel("07 Mira Sol - Glass Garden.mp3");
        saved = Save("main-window.png");
        copy.btnCancelClick();
      },
      &window);
  copy.exec();
  return saved;
}

// Runs `open`, which may or may not return before what it opens is closed, and saves the screen
// as `name` once `shown` holds; `close` closes it again.
bool ShootWhileOpen(const char* name, const std::function<void()>& open,
                    const std::function<bool()>& shown, const std::function<void()>& close) {
  // Polled, since opening may run its own loop; shared, since the shot may come after this
  // function returned.
  const auto saved = std::make_shared<std::optional<bool>>();
  auto* poll = new QTimer;
  poll->setInterval(50);
  QObject::connect(poll, &QTimer::timeout, [=] {
    if (!shown()) return;
    poll->stop();
    poll->deleteLater();
    *saved = Save(name);
    close();
  });
  poll->start();
  open();
  (void)QTest::qWaitFor([saved] { return saved->has_value(); }, 10000);
  return saved->value_or(false);
}

// The tag editor of the current playlist row, open over the window.
bool ShootTagEditor(TfrmSongloomMain& window) {
  TrackGrid& list = window.core().tables().grid(GridId::Playlist);
  list.selection().clear();
  list.selection().select(6);
  list.selection().setCurrentRow(6);
  window.core().ActivatePanel(true);
  window.refreshLabels();
  return ShootWhileOpen(
      "tag-editor.png", [&window] { window.core().actUpdateTagExecute(); },
      [] { return QApplication::activeModalWidget() != nullptr; },
      [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
          dialog->reject();
      });
}

// The options' menu open under the playlist.
bool ShootCompilationOptions(TfrmSongloomMain& window) {
  CompilationBar* bar = window.playlistPanel()->pnlCompile;
  return ShootWhileOpen(
      "compilation-options.png", [bar] { bar->btnCompileOptions->click(); },
      [bar] { return bar->mnuCompileOptions->isVisible(); },
      [bar] { bar->mnuCompileOptions->hide(); });
}

bool ShootLibrarySearch(TfrmSongloomMain& window, const std::string& music) {
  window.core().library().setLibraryFolders({music});
  QTest::mouseClick(window.browser()->rbtLibrary, Qt::LeftButton);
  (void)QTest::qWaitFor(
      [&] { return window.core().tables().grid(GridId::Library).dataRowCount() > 0; }, 20000);
  QLineEdit* search = window.browser()->edtSearch;
  search->setFocus();
  QTest::keyClicks(search, QStringLiteral("night"));
  QTest::keyClick(search, Qt::Key_Return);
  return Save("library-search.png");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(SongloomIcon());
  LoadApplicationFonts();
  if (argc != 5) {
    std::fprintf(stderr, "usage: songloom_tour_screenshots MUSIC PLAYLIST FOLDER OUTDIR\n");
    return 2;
  }
  g_out = QString::fromLocal8Bit(argv[4]);
  QTemporaryDir scratch;
  TfrmSongloomMain window(scratch.filePath(QStringLiteral("autosave.m3u")).toStdString());
  window.resize(QGuiApplication::primaryScreen()->availableGeometry().size());
  window.show();
  QApplication::setActiveWindow(&window);  // its keys reach it without a window manager
  (void)QTest::qWaitForWindowActive(&window);
  window.openStartPath(argv[2]);
  window.openStartPath(argv[3]);
  (void)QTest::qWaitFor(
      [&] {
        return window.core().browser().listingIdle() && !window.core().browser().timerEnabled();
      },
      10000);
  // An Audio CD, so that the line under the playlist tells how the tracks fit one; the playlist
  // wide enough to read its names.
  window.core().compilationChoice().setTarget(CompilationTarget::AudioCd);
  window.spl2()->setSizes({window.width() / 2, window.width() / 2});
  TrackGrid& list = window.core().tables().grid(GridId::Playlist);
  list.selection().clear();
  list.selection().selectRange(6, 6);
  list.selection().setCurrentRow(6);
  window.refreshLabels();

  bool ok = ShootCopying(window);
  ok &= ShootCompilationOptions(window);
  ok &= ShootTagEditor(window);
  ok &= ShootLibrarySearch(window, argv[1]);
  return ok ? 0 : 1;
}
