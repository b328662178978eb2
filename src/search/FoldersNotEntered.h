#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

// The folders a walk could not enter (no permission, an error of the disk, too many open
// folders): each counted once, the first few kept by name, so a scan can tell what it missed.
class FoldersNotEntered {
 public:
  static constexpr std::size_t kNamed = 3;

  void add(const std::string& folder);
  void add(const FoldersNotEntered& other);
  void clear();

  bool empty() const { return all_.empty(); }
  std::size_t count() const { return all_.size(); }
  // The first kNamed folders, in the order they were met.
  const std::vector<std::string>& named() const { return named_; }
  // "2 folders could not be entered: /a, /b" (long names shortened, "..." after the named
  // ones when there are more); empty when there are none.
  std::string text() const;

 private:
  std::set<std::string> all_;
  std::vector<std::string> named_;
};
