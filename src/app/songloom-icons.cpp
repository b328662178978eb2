// Writes the program's icon at the usual sizes as a freedesktop icon theme:
// songloom-icons FOLDER NAME → FOLDER/hicolor/NxN/apps/NAME.png. The build runs it; the install
// copies the result.
#include <QDir>
#include <QImage>
#include <cstdio>

#include "app/Logo.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: songloom-icons FOLDER NAME\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (int size : kIconSizes) {
    const QString apps = QStringLiteral("%1/hicolor/%2x%2/apps").arg(folder).arg(size);
    const QString file = QStringLiteral("%1/%2.png").arg(apps, name);
    if (!QDir().mkpath(apps) || !SongloomLogo(size).save(file, "PNG")) {
      std::fprintf(stderr, "songloom-icons: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
