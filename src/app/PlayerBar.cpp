/*
 * Builds the player's control strip and shows a PlaybackController's state in it. The constructor
 * lays out, from left to right, the transport buttons, the seek slider, mute and volume, two
 * checkable text buttons, a gradient panel holding the track name and time, and three text
 * buttons. showState is the one way state flows in: it copies each value into its widget with the
 * sliders' signals blocked, so a refresh never reads as a user's seek or volume change. The bar
 * paints its own background, and an event filter on the name label turns double-clicks into
 * trackNameDoubleClicked.
 */
#include "app/PlayerBar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

#include "app/GradientPanel.h"
#include "player/PlaybackController.h"
#include "player/Volume.h"
#include "widgets/Colours.h"
#include "widgets/Fonts.h"

namespace {

// Sliders are created unparented; adding them to the layout gives them a parent. NoFocus keeps key
// presses away from them.
QSlider* MakeSlider(const QString& hint, int width) {
  auto* slider = new QSlider(Qt::Horizontal);
  slider->setToolTip(hint);
  slider->setFixedWidth(width);
  slider->setFocusPolicy(Qt::NoFocus);
  return slider;
}

QLabel* MakeTrackLabel(Qt::Alignment alignment) {
  auto* label = new QLabel;
  label->setFont(SansSerifFont(14, false, true));
  label->setAlignment(alignment | Qt::AlignVCenter);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, StoredColour(colours::kTrackText));
  label->setPalette(palette);
  return label;
}

// How far the slanted strokes of a time's characters reach past their advance.
int TimeOverhang(const QFont& font) {
  // A negative right bearing means the glyph ends past its advance. Negating it and taking the
  // maximum gives the widest overhang, or 0 when no glyph overhangs. For example, if '7' has a
  // bearing of -2 and every other character -1 or more, the result is 2.
  const QFontMetrics metrics(font);
  int overhang = 0;
  for (const QChar c : QStringLiteral("0123456789:"))
    overhang = std::max(overhang, -metrics.rightBearing(c));
  return overhang;
}

}  // namespace

PlayerBar::PlayerBar(QWidget* parent) : QWidget(parent) {
  setFixedHeight(40);
  // paintEvent fills the whole rect, so Qt can skip erasing the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 4, 8, 4);
  row->setSpacing(2);

  btnPrev = makeButton(QStringLiteral(" Previous "), QStyle::SP_MediaSkipBackward);
  btnPlay = makeButton(QStringLiteral(" Play "), QStyle::SP_MediaPlay);
  btnStop = makeButton(QStringLiteral(" Stop "), QStyle::SP_MediaStop);
  btnNext = makeButton(QStringLiteral(" Next "), QStyle::SP_MediaSkipForward);
  btnMute = makeButton(QStringLiteral(" Mute "), QStyle::SP_MediaVolume, true);
  btnR = makeTextButton(QStringLiteral("R"), QStringLiteral(" Repeat "), true);
  btnS = makeTextButton(QStringLiteral("S"), QStringLiteral(" Shuffle "), true);
  // These four controls are laid out in this order; Mute and the two toggles are added further
  // along, next to the volume slider.
  for (auto* b : {btnPrev, btnPlay, btnStop, btnNext}) row->addWidget(b);
  row->addSpacing(6);

  barPlayer = MakeSlider(QStringLiteral(" Seek "), 150);
  // The seek slider starts disabled with an empty range until showState supplies a maximum and an
  // enabled state.
  barPlayer->setEnabled(false);
  barPlayer->setRange(0, 0);
  barPlayer->setPageStep(0);  // a seek is a drag of the handle, released where it should go
  row->addWidget(barPlayer);
  row->addSpacing(6);
  row->addWidget(btnMute);
  barVolume = MakeSlider(QStringLiteral(" Volume "), 70);
  barVolume->setRange(0, kMaxVolume);
  // The volume starts at full until the first showState sets the controller's value.
  barVolume->setValue(kMaxVolume);
  barVolume->setSingleStep(kVolumeStep);
  row->addWidget(barVolume);
  row->addSpacing(4);
  row->addWidget(btnR);
  row->addWidget(btnS);
  row->addSpacing(6);

  pnlTrack = new GradientPanel(StoredColour(colours::kTrackStart), StoredColour(colours::kTrackEnd));
  pnlTrack->setOutline(StoredColour(colours::kTrackOutline), 2);
  auto* track = new QHBoxLayout(pnlTrack);
  track->setContentsMargins(8, 0, 8, 0);
  lblTrName = MakeTrackLabel(Qt::AlignLeft);
  lblTrTime = MakeTrackLabel(Qt::AlignRight);
  // Room after the right-aligned italic time, so its last digit is not cut at the label's edge.
  lblTrTime->setIndent(TimeOverhang(lblTrTime->font()));
  // With stretch 1 and a small minimum width, a long name shrinks and leaves the time label at its
  // full width.
  lblTrName->setMinimumWidth(10);
  // The filter only acts on double-clicks; see eventFilter.
  lblTrName->installEventFilter(this);
  track->addWidget(lblTrName, 1);
  track->addSpacing(10);
  track->addWidget(lblTrTime);
  row->addWidget(pnlTrack, 1);
  row->addSpacing(6);

  btnCreateMP3Comp = makeTextButton(QStringLiteral("Create Comp"),
                                    QStringLiteral(" Create MP3 Compilation "));
  btnMenu = makeTextButton(QStringLiteral("Menu"), QStringLiteral(" Menu "));
  btnHelp = makeTextButton(QStringLiteral("?"), QStringLiteral(" Help "));
  row->addWidget(btnCreateMP3Comp);
  row->addWidget(btnMenu);
  row->addWidget(btnHelp);
}

void PlayerBar::showState(const PlaybackController& player) {
  lblTrName->setText(QString::fromStdString(player.lblTrName()));
  lblTrTime->setText(QString::fromStdString(player.lblTrTime()));
  // Both blockers last until the end of the method, so no setValue or setMaximum below emits
  // valueChanged back to listeners.
  const QSignalBlocker seekQuiet(barPlayer);
  const QSignalBlocker volumeQuiet(barVolume);
  // The maximum is set before the value, so a position beyond the old maximum is not clamped. For
  // example, with an old range of 0–0 and a new position of 120, setting the value first would
  // leave it at 0.
  barPlayer->setMaximum(player.barPlayerMax());
  // While the user holds a handle, its value is left where the user is dragging it.
  if (!barPlayer->isSliderDown()) barPlayer->setValue(player.barPlayerPosition());
  barPlayer->setEnabled(player.barPlayerEnabled());
  if (!barVolume->isSliderDown()) barVolume->setValue(player.barVolumePosition());
  btnMute->setChecked(player.mute());
  btnR->setChecked(player.repeat());
  btnS->setChecked(player.shuffle());
}

QToolButton* PlayerBar::makeButton(const QString& hint, int standardIcon, bool checkable) {
  auto* button = new QToolButton;
  button->setToolTip(hint);
  // The icon arrives as an int and is cast back to QStyle::StandardPixmap for the current style's
  // standard icon.
  button->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(standardIcon)));
  button->setAutoRaise(true);
  button->setCheckable(checkable);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedSize(28, 28);
  return button;
}

QToolButton* PlayerBar::makeTextButton(const QString& text, const QString& hint,
                                        bool checkable) {
  auto* button = new QToolButton;
  button->setText(text);
  button->setToolTip(hint);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFont(TahomaFont(8, true));
  button->setMinimumHeight(28);
  button->setCheckable(checkable);
  return button;
}

void PlayerBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Fills first, then draws the outline on top.
  painter.fillRect(rect(), StoredColour(colours::kPlayer));
  painter.setPen(StoredColour(colours::kPlayerOutline));
  // A one-pixel rect drawn over rect() would reach one pixel past the right and bottom edges;
  // shrinking it by one keeps all four sides visible.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool PlayerBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblTrName && event->type() == QEvent::MouseButtonDblClick) {
    emit trackNameDoubleClicked();
    // Returning true consumes the double-click so the label gets no further handling; every other
    // event goes to the base filter.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
