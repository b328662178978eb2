#pragma once

#include <QList>

#include "app/GradientPanel.h"

class CompilationChoice;
class ElidedLabel;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QToolButton;

// The bar under the playlist's totals: the compilation target, its options in a drop-down menu,
// and how the playlist fits the target. It only shows the window core's choice; the window
// forwards what is chosen here.
class CompilationBar : public GradientPanel {
  Q_OBJECT
 public:
  explicit CompilationBar(QWidget* parent = nullptr);

  QLabel* lblTarget;
  QComboBox* cmbTarget;  // the targets in the order of their table
  QToolButton* btnCompileOptions;
  QMenu* mnuCompileOptions;
  QAction* actVerify;
  QAction* actM3u;
  QAction* actTracklist;
  QAction* actTrackNames;
  QAction* actRetag;
  QAction* actContinueNumbering;
  QAction* actImage;         // "Also write a disc image", for the disc targets
  QMenu* mnuDiscSize;        // the disc assumed, one radio entry per size; those of the target on
  QList<QAction*> actDiscSizes;
  QAction* actLevel;              // "Level loudness"
  QMenu* mnuLevelTarget;          // its target, one radio entry per value of kLoudnessTargets
  QList<QAction*> actLevelTargets;
  QMenu* mnuGap;                  // an Audio CD's pauses: "2-second pauses" or "no pauses"
  QAction* actGapTwoSeconds;
  QAction* actGapNone;
  ElidedLabel* lblCapacity;

  // The target, the options as they take effect, and the capacity line.
  void showChoice(CompilationChoice& choice);

 private:
  QAction* addOption(const char* name, const QString& caption);
  void addGapMenu();
};
