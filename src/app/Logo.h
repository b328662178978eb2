#pragma once

#include <QIcon>
#include <QImage>

// Songloom's logo, painted at any size: a disc on the playlist's blue with a yellow note. The
// About box, the window's icon and the installed icons all come from here.
QImage SongloomLogo(int size);
// The logo at the usual icon sizes.
QIcon SongloomIcon();
// The sizes the installed icons come in.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
