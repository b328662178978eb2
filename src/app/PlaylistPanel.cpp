/*
 * Builds the playlist side as a column: a caption, then a frame holding the track grid, an info
 * bar with the totals, and the compilation bar. The grid's fill column takes the space the other
 * columns leave. A help panel is a child of the grid rather than part of any layout. It floats
 * over the grid, ignores the mouse, and is kept centred by an event filter that calls centreHelp
 * whenever the grid is resized.
 */
#include "app/PlaylistPanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

#include "app/CaptionPanel.h"
#include "app/CompilationBar.h"
#include "widgets/Colours.h"
#include "widgets/Fonts.h"
#include "app/GradientPanel.h"
#include "widgets/TrackGridView.h"
#include "tracks/TrackTable.h"

namespace {

// Stored with "\r\n" breaks, which are turned into "\n" before the label shows the text.
const char* const kHelpText =
    "Drag items here.\r\n\r\nYou can drag mp3 files, playlists (m3u, pls) and folders."
    "\r\n\r\nRight-click on Browser or Playlist to open a menu.\r\n\r\n"
    "Click on Create Comp to create an MP3 Compilation.";

}  // namespace

PlaylistPanel::PlaylistPanel(TrackTables& tables, QWidget* parent) : QWidget(parent) {
  PaintWith(this, colours::kPlaylistPanel);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  pnlPlaylistCaption = new CaptionPanel(QStringLiteral("   MP3 Playlist - Untitled"),
                                        colours::kPlaylistPanel, 26, 12);
  column->addWidget(pnlPlaylistCaption);

  auto* frame = ColourPanel(colours::kPlaylistFrame);  // pnlPLFr1 … pnlPLFr4
  auto* frameLayout = new QVBoxLayout(frame);
  // The one-pixel margins let the frame's colour show as a border around the grid and the bars.
  frameLayout->setContentsMargins(1, 1, 1, 1);
  frameLayout->setSpacing(0);
  grdPlaylist = new TrackGridView(tables.grid(GridId::Playlist));
  grdPlaylist->setDropTarget(true);
  // Track Name takes what the pane leaves free, so Size and Duration stay in sight.
  grdPlaylist->setFillColumn(kPlaylistTrackNameColumn,
                             tables.columnWidthScale().Apply(kTrackNameMinimumWidth));
  frameLayout->addWidget(grdPlaylist, 1);

  pnlPListInfo = new GradientPanel(StoredColour(colours::kGridHeaderPlaylist),
                                   StoredColour(colours::kInfoBarPlaylistEnd));
  pnlPListInfo->setEdgeLines(StoredColour(colours::kInfoBarLine));
  pnlPListInfo->setFixedHeight(24);
  auto* info = new QHBoxLayout(pnlPListInfo);
  info->setContentsMargins(6, 0, 5, 0);
  lblInfo2 = WhiteLabel(QStringLiteral("Total: 0 tracks | 0:00 | 0"));
  lblInfo2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The stretch pushes the totals to the right edge of the bar.
  info->addStretch(1);
  info->addWidget(lblInfo2);
  frameLayout->addWidget(pnlPListInfo);
  pnlCompile = new CompilationBar;
  frameLayout->addWidget(pnlCompile);
  column->addWidget(frame, 1);

  // Parenting the panel to the grid places it in the grid's coordinates, drawn above the grid's
  // contents.
  pnlHelp = ColourPanel(colours::kPlaylistGrid, grdPlaylist);
  pnlHelp->setFixedSize(280, 117);
  auto* helpLayout = new QVBoxLayout(pnlHelp);
  lblHelp = WhiteLabel(QString::fromLatin1(kHelpText).replace(QStringLiteral("\r\n"),
                                                              QStringLiteral("\n")));
  lblHelp->setAlignment(Qt::AlignCenter);
  lblHelp->setWordWrap(true);
  helpLayout->addWidget(lblHelp);
  // Presses on the help panel reach the grid, so the playlist side becomes active.
  pnlHelp->setAttribute(Qt::WA_TransparentForMouseEvents);
  grdPlaylist->installEventFilter(this);
  // The grid has no final size yet, so this first placement is corrected by the resize filter once
  // the layout runs.
  centreHelp();
}

void PlaylistPanel::centreHelp() {
  // The free space is split evenly on both sides. For a 400×300 grid and the 280×117 panel, left
  // is 60 and top is 91.5, which lround makes 92. When the grid is narrower than the panel, left
  // is negative and the panel overhangs both sides equally.
  const double left = (grdPlaylist->width() - pnlHelp->width()) / 2.0;
  const double top = (grdPlaylist->height() - pnlHelp->height()) / 2.0;
  pnlHelp->move(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
}

bool PlaylistPanel::eventFilter(QObject* watched, QEvent* event) {
  // The filter only watches; it never consumes the resize, so the grid still handles it.
  if (watched == grdPlaylist && event->type() == QEvent::Resize) centreHelp();
  return QWidget::eventFilter(watched, event);
}
