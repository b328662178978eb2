#pragma once

#include <string>
#include <vector>

#include "window/DesktopShell.h"

// A desktop for tests: it opens nothing and records what it was asked.
class ScriptedDesktop : public DesktopShell {
 public:
  std::vector<std::string> opened;  // every document handed to the desktop, in order
  int aboutShown = 0;
  bool failOpen = false;  // no program starts for a document

  bool openDocument(const std::string& path) override {
    opened.push_back(path);
    return !failOpen;
  }
  void showAbout() override { ++aboutShown; }
};
