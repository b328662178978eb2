/*
 * Builds the compilation bar under the playlist and mirrors a CompilationChoice onto it. The
 * constructor fills the target box in the order of TargetProfiles and builds the options menu.
 * That menu holds checkable entries and three radio submenus (disc size, loudness target, pauses)
 * whose entries carry their value in data(). A capacity label sits on a second row and starts
 * hidden. showChoice only writes to these widgets, through calls that raise neither activated nor
 * triggered, so it never fires the window's forwarders. The combo index and the target's enum
 * value are treated as the same number.
 */
#include "app/CompilationBar.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/CaptionPanel.h"
#include "compile/CompilationTargets.h"
#include "compile/DiscSizes.h"
#include "widgets/Colours.h"
#include "widgets/ElidedLabel.h"
#include "widgets/Fonts.h"
#include "widgets/StayOpenMenu.h"
#include "window/CompilationChoice.h"

namespace {

// Passes the length explicitly, since a string_view need not end in a null character.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr int kRowHeight = 24;
constexpr int kCapacityRowHeight = 16;

// The face under the pointer is the playlist header colour at 80 % brightness (darker(125)), edged
// with the info bar's line colour. The 12-pixel right padding keeps room for the menu arrow,
// placed 2 pixels from the right.
QString OptionsButtonStyle() {
  const QString face = StoredColour(colours::kGridHeaderPlaylist).darker(125).name();
  const QString edge = StoredColour(colours::kInfoBarLine).name();
  return QStringLiteral(
             "QToolButton { color: white; background: transparent; border: 1px solid transparent;"
             " border-radius: 2px; padding: 1px 12px 1px 3px; }"
             "QToolButton::menu-indicator { subcontrol-origin: padding;"
             " subcontrol-position: center right; right: 2px; }"
             "QToolButton:hover, QToolButton:pressed, QToolButton:open {"
             " background-color: %1; border-color: %2; }")
      .arg(face, edge);
}

void SetChecked(QAction* action, bool checked) {
  if (action->isChecked() != checked) action->setChecked(checked);
}

}  // namespace

CompilationBar::CompilationBar(QWidget* parent)
    : GradientPanel(StoredColour(colours::kGridHeaderPlaylist),
                    StoredColour(colours::kInfoBarPlaylistEnd), parent) {
  setObjectName(QStringLiteral("pnlCompile"));
  setEdgeLines(StoredColour(colours::kInfoBarLine));
  setFixedHeight(kRowHeight);
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(6, 1, 5, 1);
  rows->setSpacing(0);
  auto* row = new QHBoxLayout;
  row->setSpacing(3);

  lblTarget = WhiteLabel(QStringLiteral("Target:"));
  cmbTarget = new QComboBox;
  cmbTarget->setObjectName(QStringLiteral("cmbTarget"));
  cmbTarget->setFont(TahomaFont(8));
  // No focus, so using the box leaves keyboard focus where it was.
  cmbTarget->setFocusPolicy(Qt::NoFocus);
  // As wide as the longest caption, so the chosen target reads whole (the capacity line has a
  // row of its own).
  cmbTarget->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // Entry i is profile i; showChoice and the window's activated handler both rely on this.
  for (const TargetProfile& profile : TargetProfiles())
    cmbTarget->addItem(FromUtf8(profile.caption));

  btnCompileOptions = new QToolButton;
  btnCompileOptions->setObjectName(QStringLiteral("btnCompileOptions"));
  btnCompileOptions->setText(QStringLiteral("Options"));
  btnCompileOptions->setFont(TahomaFont(8));
  btnCompileOptions->setFocusPolicy(Qt::NoFocus);
  btnCompileOptions->setAutoRaise(true);
  btnCompileOptions->setPopupMode(QToolButton::InstantPopup);
  // White on the bar's own colours in every state: the style's light raised face under the
  // pointer would leave the white caption unreadable.
  btnCompileOptions->setStyleSheet(OptionsButtonStyle());
  mnuCompileOptions = new StayOpenMenu(btnCompileOptions);
  mnuCompileOptions->setObjectName(QStringLiteral("mnuCompileOptions"));
  actVerify = addOption("actVerify", QStringLiteral("Verify copies"));
  actM3u = addOption("actM3u", QStringLiteral("Playlist file inside (M3U8)"));
  actTracklist = addOption("actTracklist", QStringLiteral("Track list inside (tracklist.html)"));
  actTrackNames =
      addOption("actTrackNames", QStringLiteral("Name the copies after the track names"));
  actRetag = addOption("actRetag", QStringLiteral("Retag the copies (track number, album)"));
  actContinueNumbering =
      addOption("actContinueNumbering", QStringLiteral("Number discs on from the last"));
  actImage = addOption("actImage", QStringLiteral("Also write a disc image"));
  mnuDiscSize = mnuCompileOptions->addMenu(QStringLiteral("Disc size"));
  mnuDiscSize->setObjectName(QStringLiteral("mnuDiscSize"));
  // A QActionGroup is exclusive by default, so the sizes act as radio entries. Each entry keeps
  // its DiscSize as an int in data(), which showChoice and the window read back.
  auto* sizes = new QActionGroup(mnuDiscSize);
  for (const DiscSize size : {DiscSize::Cd80, DiscSize::Cd74, DiscSize::Dvd}) {
    QAction* action = mnuDiscSize->addAction(FromUtf8(DiscSizeMenuCaption(size)));
    action->setCheckable(true);
    action->setData(static_cast<int>(size));
    sizes->addAction(action);
    actDiscSizes.append(action);
  }
  mnuCompileOptions->addSeparator();
  actLevel = addOption("actLevel", QStringLiteral("Level loudness"));
  mnuLevelTarget = mnuCompileOptions->addMenu(QStringLiteral("Loudness target"));
  mnuLevelTarget->setObjectName(QStringLiteral("mnuLevelTarget"));
  auto* targets = new QActionGroup(mnuLevelTarget);
  for (const double target : kLoudnessTargets) {
    // Only the default target's entry gets the reference note, found by exact comparison with
    // kDefaultLoudnessTarget.
    const QString caption = target == kDefaultLoudnessTarget
                                ? QStringLiteral("%1 LUFS (ReplayGain reference)").arg(target)
                                : QStringLiteral("%1 LUFS").arg(target);
    QAction* action = mnuLevelTarget->addAction(caption);
    action->setCheckable(true);
    action->setData(target);
    targets->addAction(action);
    actLevelTargets.append(action);
  }
  addGapMenu();
  btnCompileOptions->setMenu(mnuCompileOptions);

  lblCapacity = new ElidedLabel;
  lblCapacity->setObjectName(QStringLiteral("lblCapacity"));
  lblCapacity->setFont(TahomaFont(8));
  QPalette white = lblCapacity->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  lblCapacity->setPalette(white);
  lblCapacity->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  row->addWidget(lblTarget);
  row->addWidget(cmbTarget);
  row->addWidget(btnCompileOptions);
  row->addStretch(1);
  rows->addLayout(row);
  // The capacity line has a row of its own, the bar's whole width, shown when it says something:
  // beside the target box it would be cut on the narrow playlist side.
  lblCapacity->setFixedHeight(kCapacityRowHeight);
  // Hidden at start, with the bar at kRowHeight. showChoice shows it and grows the bar once a
  // capacity line is not empty.
  lblCapacity->hide();
  rows->addWidget(lblCapacity);
}

// Entries appear in the order of the calls, each checkable but unchecked until showChoice sets it.
QAction* CompilationBar::addOption(const char* name, const QString& caption) {
  QAction* action = mnuCompileOptions->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  action->setCheckable(true);
  return action;
}

// Neither pause entry is checked here; showChoice checks the one matching options.gap.
void CompilationBar::addGapMenu() {
  mnuCompileOptions->addSeparator();
  mnuGap = mnuCompileOptions->addMenu(QStringLiteral("Audio CD pauses"));
  mnuGap->setObjectName(QStringLiteral("mnuGap"));
  auto* gaps = new QActionGroup(mnuGap);
  const auto add = [&](const char* name, const QString& caption) {
    QAction* action = mnuGap->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    gaps->addAction(action);
    return action;
  };
  actGapTwoSeconds = add("actGapTwoSeconds", QStringLiteral("2-second pauses"));
  actGapNone = add("actGapNone", QStringLiteral("no pauses"));
}

void CompilationBar::showChoice(CompilationChoice& choice) {
  const CompilationOptions& options = choice.options();
  const int index = static_cast<int>(options.target);
  // Assumes the target's enum value is its index in TargetProfiles. The index is set only when it
  // changes.
  if (cmbTarget->currentIndex() != index) cmbTarget->setCurrentIndex(index);
  cmbTarget->setToolTip(cmbTarget->currentText());
  // The first four marks show the Effective* values, what the options amount to; the rest show the
  // stored fields as they are.
  SetChecked(actVerify, EffectiveVerify(options));
  SetChecked(actM3u, EffectiveM3u(options));
  SetChecked(actTracklist, EffectiveTracklist(options));
  SetChecked(actTrackNames, EffectiveTrackNames(options));
  SetChecked(actRetag, options.retag);
  SetChecked(actContinueNumbering, options.continueNumbering);
  actContinueNumbering->setEnabled(choice.continueNumberingApplies());
  // Image and disc-size entries apply only to disc targets. Each size is further enabled only when
  // DiscSizeSuits the target. The mark goes to the effective size, and for a non-disc target to no
  // size.
  const bool disc = IsDiscTarget(options.target);
  SetChecked(actImage, options.image);
  actImage->setEnabled(disc);
  mnuDiscSize->setEnabled(disc);
  for (QAction* action : actDiscSizes) {
    const auto size = static_cast<DiscSize>(action->data().toInt());
    action->setEnabled(DiscSizeSuits(size, options.target));
    SetChecked(action, disc && size == EffectiveDiscSize(options));
  }
  SetChecked(actLevel, options.level);
  for (QAction* action : actLevelTargets)
    SetChecked(action, action->data().toDouble() == options.levelling.target);
  SetChecked(actGapTwoSeconds, options.gap == AudioGap::TwoSeconds);
  SetChecked(actGapNone, options.gap == AudioGap::None);
  const QString capacity = FromUtf8(choice.capacityLine());
  lblCapacity->setFullText(capacity);
  // Visibility and height change only when the line goes from empty to non-empty or back. For
  // example, a first non-empty line shows the label and sets the bar to 24 + 16 = 40 pixels.
  if (lblCapacity->isHidden() != capacity.isEmpty()) {
    lblCapacity->setVisible(!capacity.isEmpty());
    setFixedHeight(capacity.isEmpty() ? kRowHeight : kRowHeight + kCapacityRowHeight);
  }
}
