#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdio>

#include "app/Logo.h"
#include "app/fSongloomMain.h"
#include "browser/LibraryFolders.h"
#include "tracks/AutosavePath.h"
#include "widgets/Fonts.h"
#include "window/HelpPage.h"
#include "window/ProgramOptions.h"
#include "window/StartPath.h"

namespace {

// A file of the per-user folder of that kind; "" when the platform has none.
std::string PerUserFile(QStandardPaths::StandardLocation kind, const char* name) {
  const QString folder = QStandardPaths::writableLocation(kind);
  return folder.isEmpty() ? std::string()
                          : (folder + QLatin1Char('/') + QLatin1String(name)).toStdString();
}

std::vector<std::string> Arguments() {
  std::vector<std::string> arguments;
  for (const QString& argument : QApplication::arguments())
    arguments.push_back(argument.toStdString());
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  // Answered before Qt starts, so they work without a display.
  if (const auto reply = ProgramOptionsReply(std::vector<std::string>(argv, argv + argc))) {
    std::fputs(reply->c_str(), stdout);
    return 0;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Songloom"));
  // The desktop matches the window to its desktop entry and icon by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral(SONGLOOM_APP_ID));
  QApplication::setWindowIcon(SongloomIcon());
  LoadApplicationFonts();
  const std::string program = QApplication::applicationFilePath().toStdString();
  const std::string autosave = ChooseAutosavePath(
      program, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
  // The library folders are kept in the per-user data folder, where the autosave falls back to;
  // the settings in the per-user config folder.
  TfrmSongloomMain window(autosave, {},
                          PerUserFile(QStandardPaths::AppDataLocation, kLibraryFoldersFileName),
                          PerUserFile(QStandardPaths::AppConfigLocation, "songloom.ini"),
                          PerUserFile(QStandardPaths::AppDataLocation, "library.sqlite"));
  window.core().setHelpFolders(HelpPageFolders(program, SONGLOOM_DATA_DIR));
  window.showAtStart();
  if (const std::string path = StartPathArgument(Arguments()); !path.empty())
    window.openStartPath(path);
  return QApplication::exec();
}
