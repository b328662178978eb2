// The main window's compilation bar: what is chosen there goes to the core, which keeps it.
#include <QAction>
#include <QComboBox>

#include "app/CompilationBar.h"
#include "app/PlaylistPanel.h"
#include "app/fSongloomMain.h"
#include "compile/CompilationTargets.h"

// Each handler calls a CompilationChoice setter inside run. choice is captured by reference, so
// the core's object must outlive these connections.
void TfrmSongloomMain::connectCompilationBar() {
  CompilationBar* bar = playlist_->pnlCompile;
  CompilationChoice& choice = core_->compilationChoice();
  // Only the person's choices: the bar's own updates while it shows the core send nothing.
  connect(bar->cmbTarget, &QComboBox::activated, this, [this, &choice](int index) {
    const auto profiles = TargetProfiles();
    // An index of -1 or one past the table does nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= profiles.size()) return;
    // The target comes from the profile at that index, the order in which the bar filled the box.
    run([&] { choice.setTarget(profiles[static_cast<std::size_t>(index)].target); });
  });
  // triggered passes the new check state, which goes straight to the given member setter, one
  // connection per option.
  const auto forward = [this, &choice](QAction* action, void (CompilationChoice::*set)(bool)) {
    connect(action, &QAction::triggered, this,
            [this, &choice, set](bool checked) { run([&] { (choice.*set)(checked); }); });
  };
  forward(bar->actVerify, &CompilationChoice::setVerify);
  forward(bar->actM3u, &CompilationChoice::setM3u);
  forward(bar->actTracklist, &CompilationChoice::setTracklist);
  forward(bar->actTrackNames, &CompilationChoice::setTrackNames);
  forward(bar->actRetag, &CompilationChoice::setRetag);
  forward(bar->actContinueNumbering, &CompilationChoice::setContinueNumbering);
  forward(bar->actLevel, &CompilationChoice::setLevel);
  forward(bar->actImage, &CompilationChoice::setImage);
  // The size comes from the int the bar stored in the action's data, cast back to DiscSize.
  for (QAction* action : bar->actDiscSizes) {
    connect(action, &QAction::triggered, this, [this, &choice, action] {
      run([&] { choice.setDiscSize(static_cast<DiscSize>(action->data().toInt())); });
    });
  }
  // The target is the double stored in the entry's data.
  for (QAction* action : bar->actLevelTargets) {
    connect(action, &QAction::triggered, this, [this, &choice, action] {
      run([&] { choice.setLevelTarget(action->data().toDouble()); });
    });
  }
  // Each pause entry sets a fixed AudioGap; triggered's check state is not used here.
  const auto forwardGap = [this, &choice](QAction* action, AudioGap gap) {
    connect(action, &QAction::triggered, this,
            [this, &choice, gap] { run([&] { choice.setGap(gap); }); });
  };
  forwardGap(bar->actGapTwoSeconds, AudioGap::TwoSeconds);
  forwardGap(bar->actGapNone, AudioGap::None);
}
