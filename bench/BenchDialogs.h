#pragma once

#include <sstream>
#include <string>

#include "cli/ConsoleDialogs.h"

// Nobody to ask: every question is answered Yes (subfolders included, shuffles confirmed),
// messages are dropped.
class BenchDialogs : public ConsoleDialogs {
 public:
  BenchDialogs() : ConsoleDialogs(std::string(), sink_) {}
  bool askYesNo(const std::string&) override { return true; }

 private:
  std::ostringstream sink_;
};
