#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <string>

#include "app/PlaylistPanel.h"
#include "app/VetoSplitter.h"
#include "app/WaitUntil.h"
#include "app/fSongloomMain.h"
#include "support/Mp3Builder.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlayback.h"
#include "support/TempDir.h"
#include "tracks/TrackColumns.h"
#include "widgets/Colours.h"
#include "widgets/TrackGridView.h"

namespace {

class ColumnWidthsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<TfrmSongloomMain>(dir_.file("autosave.m3u"),
                                                 WindowStandIns{&dialogs_, &dialogs_, &playback_});
    window_->resize(1200, 700);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  TrackTables& tables() { return window_->core().tables(); }
  TrackGridView* playlist() { return window_->playlistPanel()->grdPlaylist; }

  // The pixels a cell of the column has for this text, as the view's style lays the cell out:
  // the column less the grid line, then less the style's text margin on either side.
  static int TextRoom(TrackGridView* view, int col, const QString& text) {
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = QFontMetrics(view->font());
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = text;
    option.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    option.rect = QRect(0, 0, view->columnWidth(col) - (view->showGrid() ? 1 : 0),
                        view->verticalHeader()->defaultSectionSize());
    QStyle* style = view->style();
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return room.width() - 2 * margin;
  }

  // The playlist pane given this width by the splitter, once the grid has taken its new size.
  [[nodiscard]] bool GivePlaylistWidth(int width) {
    VetoSplitter* splitter = window_->spl2();
    const int total = splitter->sizes().value(0) + splitter->sizes().value(1);
    splitter->setSizes({total - width, width});
    return WaitUntil([&] { return window_->playlistPanel()->width() == width; });
  }

  // The room the playlist's other shown columns leave in its grid.
  int FreeWidth() {
    TrackGrid& grid = tables().grid(GridId::Playlist);
    int others = 0;
    for (int col = 0; col < grid.columnCount(); ++col)
      if (col != kPlaylistTrackNameColumn && !playlist()->isColumnHidden(col))
        others += playlist()->columnWidth(col);
    return playlist()->viewport()->width() - others;
  }

  TempDir dir_;
  ScriptedDialogs dialogs_;
  ScriptedPlayback playback_;
  std::unique_ptr<TfrmSongloomMain> window_;
};

// A Size cell shows the widest size text whole in each grid, and the widths keep the proportions
// they were written with.
TEST_F(ColumnWidthsWindowTest, SizeCellsShowTheWidestSizeWhole) {
  const QString widest = QStringLiteral("1023.99 MB");
  for (GridId id : {GridId::Browser, GridId::Library, GridId::Search, GridId::Playlist}) {
    TrackGridView* view = window_->gridView(id);
    TrackGrid& grid = view->grid();
    const int size = tables().ColumnByName(grid, kColumnSize);
    const int duration = tables().ColumnByName(grid, kColumnDuration);
    ASSERT_GE(size, 0);
    EXPECT_LE(QFontMetrics(view->font()).horizontalAdvance(widest), TextRoom(view, size, widest))
        << "grid " << static_cast<int>(id) << ", Size column " << view->columnWidth(size);
    // Written as 50 and 55 pixels.
    EXPECT_NEAR(view->columnWidth(duration) * 50.0 / view->columnWidth(size), 55.0, 1.0);
  }
  TrackGridView* browser = window_->gridView(GridId::Browser);
  const int fileName = tables().ColumnByName(browser->grid(), kColumnFileName);
  const int size = tables().ColumnByName(browser->grid(), kColumnSize);
  EXPECT_NEAR(browser->columnWidth(fileName) * 50.0 / browser->columnWidth(size), 200.0, 4.0);
}

// The playlist's Track Name takes the width its pane leaves free, wider or narrower; Size and
// Duration keep theirs and stay in sight.
TEST_F(ColumnWidthsWindowTest, TrackNameFollowsThePlaylistPane) {
  std::string m3u = "#EXTM3U\r\n";
  for (const char* name : {"a", "b"})
    m3u += dir_.write(std::string(name) + ".mp3", Mp3Frames(MpegFrame{}, 20)) + "\r\n";
  ASSERT_TRUE(window_->core().document().OpenPlaylist(dir_.write("list.m3u", m3u)));
  TrackGridView* view = playlist();
  TrackGrid& grid = view->grid();
  const int size = tables().ColumnByName(grid, kColumnSize);
  const int duration = tables().ColumnByName(grid, kColumnDuration);
  const int sizeWidth = view->columnWidth(size);
  const int durationWidth = view->columnWidth(duration);

  for (int paneWidth : {700, 320, 500}) {
    ASSERT_TRUE(GivePlaylistWidth(paneWidth)) << paneWidth;
    ASSERT_TRUE(WaitUntil([&] {
      return view->columnWidth(kPlaylistTrackNameColumn) == FreeWidth();
    })) << "pane "
        << paneWidth << ": Track Name " << view->columnWidth(kPlaylistTrackNameColumn) << ", free "
        << FreeWidth();
    EXPECT_EQ(view->columnWidth(size), sizeWidth);
    EXPECT_EQ(view->columnWidth(duration), durationWidth);
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << paneWidth;
    const QRect last = view->visualRect(view->model()->index(0, duration));
    EXPECT_LE(last.right(), view->viewport()->width()) << paneWidth;
  }
}

// Where the columns end before the grid does, the header row goes on in its own colour.
TEST_F(ColumnWidthsWindowTest, TheHeaderRowGoesOnPastTheLastColumn) {
  TrackGridView* view = window_->gridView(GridId::Browser);
  TrackGrid& grid = view->grid();
  for (int col = 1; col < grid.columnCount(); ++col) grid.columns().setHidden(col, true);
  QHeaderView* header = view->horizontalHeader();
  const int end = header->sectionViewportPosition(0) + header->sectionSize(0);
  ASSERT_LT(end + 10, header->width());
  const QImage image = header->grab(QRect(end + 5, 0, 1, header->height())).toImage();
  const QColor expected = StoredColour(grid.appearance().headerColour());
  EXPECT_EQ(QColor(image.pixel(0, header->height() / 2)), expected);
}

}  // namespace
