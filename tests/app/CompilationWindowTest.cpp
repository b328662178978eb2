#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <vector>

#include "app/CompilationBar.h"
#include "app/PlaylistPanel.h"
#include "app/WaitUntil.h"
#include "app/fSongloomMain.h"
#include "support/FakeMountTable.h"
#include "support/Mp3Builder.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlayback.h"
#include "support/TempDir.h"
#include "widgets/ElidedLabel.h"

namespace {

class CompilationWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<TfrmSongloomMain>(dir_.file("autosave.m3u"),
                                                 WindowStandIns{.dialogs = &dialogs_,
                                                                .playlistItems = &dialogs_,
                                                                .playback = &playback_,
                                                                .libraryFolders = &dialogs_,
                                                                .mounts = &mounts_});
    window_->resize(797, 500);  // the smallest the window gets
    window_->show();
    QApplication::setActiveWindow(window_.get());
    ASSERT_TRUE(WaitUntil([&] { return window_->isVisible(); }));
    bar_ = window_->playlistPanel()->pnlCompile;
  }

  // A playlist of three short tracks, opened in the window.
  void openPlaylist() {
    const std::string audio = Mp3Frames(MpegFrame{}, 40);
    std::string m3u = "#EXTM3U\r\n";
    for (const char* name : {"a", "b", "c"})
      m3u += dir_.write(std::string(name) + ".mp3", audio) + "\r\n";
    const std::string path = dir_.write("party.m3u", m3u);
    window_->openStartPath(path);
  }

  // Chooses a target in the combo box's list, as a click does.
  void chooseTarget(const QString& caption) {
    QComboBox* combo = bar_->cmbTarget;
    const int index = combo->findText(caption);
    ASSERT_GE(index, 0) << caption.toStdString();
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(WaitUntil([&] { return list->isVisible(); }));
    const QRect item = list->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    ASSERT_TRUE(WaitUntil([&] { return !list->isVisible(); }));
  }

  // Opens the options menu from its button, clicks the items in turn and closes the menu with
  // Esc. Returns whether the menu was still open after each click.
  std::vector<bool> clickOptions(const std::vector<QAction*>& options) {
    QMenu* menu = bar_->mnuCompileOptions;
    std::vector<bool> openAfter;
    bool done = false;
    // The button's menu runs its own loop until it closes: the clicks come from inside it.
    QTimer::singleShot(0, window_.get(), [&] {
      for (QAction* option : options) {
        if (!WaitUntil([&] { return menu->isVisible(); })) break;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(option).center());
        QApplication::processEvents();
        openAfter.push_back(menu->isVisible());
      }
      if (menu->isVisible()) QTest::keyClick(menu, Qt::Key_Escape);
      done = true;
    });
    QTest::mouseClick(bar_->btnCompileOptions, Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return done && !menu->isVisible(); }));
    return openAfter;
  }

  void clickOption(QAction* option) { clickOptions({option}); }

  // How many pixels of the button's caption, as the bar shows it, stand out from the colour
  // behind them: the part of the button left of its menu arrow, within its edges.
  int legiblePixels() {
    const QRect button = bar_->btnCompileOptions->geometry();
    const QRect caption(button.left() + 3, button.top() + 3, button.width() * 7 / 10 - 3,
                        button.height() - 6);
    const QImage image = bar_->grab(caption).toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    const QColor background = QColor::fromRgb(
        std::ranges::max_element(counts, {}, [](const auto& c) { return c.second; })->first);
    int strokes = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = QColor::fromRgb(image.pixel(x, y));
        if (std::abs(pixel.lightness() - background.lightness()) > 40) ++strokes;
      }
    return strokes;
  }

  TempDir dir_;
  ScriptedDialogs dialogs_;
  ScriptedPlayback playback_;
  FakeMountTable mounts_;
  std::unique_ptr<TfrmSongloomMain> window_;
  CompilationBar* bar_ = nullptr;
};

// The first start shows "Folder" and no capacity line; "Audio CD" shows how the playlist fits.
TEST_F(CompilationWindowTest, ChoosingATargetShowsTheCapacityLine) {
  QStringList captions;
  for (int i = 0; i < bar_->cmbTarget->count(); ++i) captions << bar_->cmbTarget->itemText(i);
  EXPECT_EQ(captions, (QStringList{"Folder", "Audio CD", "Data CD", "DVD", "USB stick (FAT32)",
                                   "Car stereo (USB)"}));
  EXPECT_EQ(bar_->cmbTarget->currentText(), "Folder");
  EXPECT_TRUE(bar_->lblCapacity->fullText().isEmpty());
  EXPECT_TRUE(bar_->lblCapacity->isHidden());
  openPlaylist();
  ASSERT_TRUE(
      WaitUntil([&] { return window_->core().tables().grid(GridId::Playlist).dataRowCount() == 3; }));
  EXPECT_TRUE(bar_->lblCapacity->fullText().isEmpty());

  chooseTarget(QStringLiteral("Audio CD"));
  EXPECT_EQ(window_->core().compilationChoice().target(), CompilationTarget::AudioCd);
  ASSERT_TRUE(WaitUntil([&] {
    return bar_->lblCapacity->fullText().startsWith("fits on 1 Audio CD (80 min) with 2 s pauses, 1:19:");
  })) << bar_->lblCapacity->fullText().toStdString();
  EXPECT_EQ(bar_->lblCapacity->toolTip(), bar_->lblCapacity->fullText());
  // On its own row the line is shown whole, within the playlist side, at the smallest window size.
  ASSERT_TRUE(WaitUntil([&] { return bar_->lblCapacity->isVisible(); }));
  ASSERT_TRUE(WaitUntil([&] { return bar_->lblCapacity->text() == bar_->lblCapacity->fullText(); }))
      << bar_->lblCapacity->text().toStdString();
  const QRect shown = bar_->lblCapacity->geometry();
  EXPECT_LE(shown.right(), bar_->width());
  EXPECT_GT(shown.width(), 0);
  EXPECT_TRUE(bar_->actContinueNumbering->isEnabled());
}

// An option ticked in the menu reaches the core; the menu shows what takes effect.
TEST_F(CompilationWindowTest, AnOptionClickedInTheMenuChangesTheCoresChoice) {
  const CompilationChoice& choice = window_->core().compilationChoice();
  EXPECT_FALSE(bar_->actVerify->isChecked());  // a folder does not verify by default
  EXPECT_FALSE(bar_->actContinueNumbering->isEnabled());
  clickOption(bar_->actVerify);
  EXPECT_EQ(choice.options().verify, true);
  EXPECT_TRUE(bar_->actVerify->isChecked());

  chooseTarget(QStringLiteral("DVD"));
  EXPECT_FALSE(choice.options().verify.has_value());
  EXPECT_TRUE(bar_->actM3u->isChecked());  // a disc gets its lists by default
  EXPECT_TRUE(bar_->actContinueNumbering->isEnabled());
  clickOption(bar_->actM3u);
  EXPECT_EQ(choice.options().m3u, false);
  EXPECT_FALSE(bar_->actM3u->isChecked());
}

// The disc image and the disc size are options of the disc targets; the line names the size.
TEST_F(CompilationWindowTest, TheDiscSizeAndTheImageAreChosenWithTheOptions) {
  const CompilationChoice& choice = window_->core().compilationChoice();
  EXPECT_FALSE(bar_->actImage->isEnabled());
  EXPECT_FALSE(bar_->mnuDiscSize->isEnabled());
  openPlaylist();
  ASSERT_TRUE(
      WaitUntil([&] { return window_->core().tables().grid(GridId::Playlist).dataRowCount() == 3; }));
  chooseTarget(QStringLiteral("Data CD"));
  EXPECT_TRUE(bar_->actImage->isEnabled());
  EXPECT_TRUE(bar_->mnuDiscSize->isEnabled());
  EXPECT_TRUE(bar_->actDiscSizes[0]->isChecked());
  EXPECT_FALSE(bar_->actDiscSizes[2]->isEnabled());  // a DVD's size is not a CD's
  clickOption(bar_->actImage);
  EXPECT_TRUE(choice.options().image);
  EXPECT_TRUE(bar_->actImage->isChecked());
  bar_->actDiscSizes[1]->trigger();
  EXPECT_EQ(choice.options().disc, DiscSize::Cd74);
  ASSERT_TRUE(WaitUntil([&] {
    return bar_->lblCapacity->fullText().startsWith("fits on 1 Data CD (74 min), ");
  })) << bar_->lblCapacity->fullText().toStdString();
  EXPECT_TRUE(bar_->actDiscSizes[1]->isChecked());
}

// The box is as wide as its longest caption: the chosen target reads whole.
TEST_F(CompilationWindowTest, TheTargetBoxShowsEveryCaptionWhole) {
  QComboBox* combo = bar_->cmbTarget;
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.rect = combo->rect();
  option.frame = combo->hasFrame();
  option.subControls = QStyle::SC_All;
  const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, combo);
  const QFontMetrics metrics(combo->font());
  for (int i = 0; i < combo->count(); ++i)  // the label is drawn one pixel in from either side
    EXPECT_LE(metrics.horizontalAdvance(combo->itemText(i)), field.width() - 2)
        << combo->itemText(i).toStdString() << " in a field of " << field.width();
}

// Levelling and its target reach the core; the menu shows the target chosen.
TEST_F(CompilationWindowTest, LevelLoudnessAndItsTargetReachTheCore) {
  const CompilationChoice& choice = window_->core().compilationChoice();
  EXPECT_FALSE(bar_->actLevel->isChecked());
  ASSERT_EQ(bar_->actLevelTargets.size(), 4);
  EXPECT_TRUE(bar_->actLevelTargets[2]->isChecked());  // -18 LUFS unless chosen
  clickOption(bar_->actLevel);
  EXPECT_TRUE(choice.options().level);
  EXPECT_TRUE(bar_->actLevel->isChecked());
  bar_->actLevelTargets[3]->trigger();
  EXPECT_EQ(choice.options().levelling.target, -23.0);
  ASSERT_TRUE(WaitUntil([&] { return bar_->actLevelTargets[3]->isChecked(); }));
  EXPECT_FALSE(bar_->actLevelTargets[2]->isChecked());
}

// Ticking options keeps the menu open, each tick taking effect at once.
TEST_F(CompilationWindowTest, TheOptionsMenuStaysOpenWhileTicking) {
  const CompilationChoice& choice = window_->core().compilationChoice();
  EXPECT_EQ(clickOptions({bar_->actVerify, bar_->actRetag}), (std::vector<bool>{true, true}));
  EXPECT_EQ(choice.options().verify, true);
  EXPECT_TRUE(choice.options().retag);
  EXPECT_TRUE(bar_->actVerify->isChecked());
  EXPECT_TRUE(bar_->actRetag->isChecked());
}

// The Options caption stays readable on the bar before, while and after the pointer rests on it.
TEST_F(CompilationWindowTest, TheOptionsButtonStaysReadableAfterUse) {
  QToolButton* button = bar_->btnCompileOptions;
  const int before = legiblePixels();
  EXPECT_GT(before, 20);
  clickOption(bar_->actVerify);
  QTest::mouseMove(button, button->rect().center());
  ASSERT_TRUE(WaitUntil([&] { return button->underMouse(); }));
  EXPECT_GT(legiblePixels(), before / 2);
  QTest::mouseMove(window_.get(), QPoint(5, 5));
  ASSERT_TRUE(WaitUntil([&] { return !button->underMouse(); }));
  EXPECT_GT(legiblePixels(), before / 2);
}

}  // namespace
