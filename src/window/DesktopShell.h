#pragma once

#include <string>

// What the window asks of the desktop beyond the dialogs of UserDialogs: a document opened with
// the person's default program for it, and the About box. The Qt shell implements it, tests
// record the calls.
class DesktopShell {
 public:
  virtual ~DesktopShell() = default;
  // Hands an existing file to the desktop to be opened with its default program; false when no
  // program could be started for it.
  virtual bool openDocument(const std::string& path) = 0;
  // Shows the About box modally.
  virtual void showAbout() = 0;
};
