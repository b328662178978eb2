#pragma once

#include <string>

#include "dialogs/CopyProgressView.h"

// A copy view that shows nothing and never cancels: the benchmarks time the copy alone.
class NullCopyView : public CopyProgressView {
 public:
  void setRange(int) override {}
  void setPosition(int) override {}
  void setFileLabel(const std::string&) override {}
  void fileCopied(const std::string&) override {}
  bool cancelRequested() const override { return false; }
};
