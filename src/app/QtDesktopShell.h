#pragma once

#include "window/DesktopShell.h"

class QWidget;

// The desktop as Qt reaches it: documents open with the person's default program
// (QDesktopServices), and the About box is TfrmAbout, modal over the window.
class QtDesktopShell : public DesktopShell {
 public:
  explicit QtDesktopShell(QWidget* parent = nullptr) : parent_(parent) {}

  bool openDocument(const std::string& path) override;
  void showAbout() override;

 private:
  QWidget* parent_;
};
