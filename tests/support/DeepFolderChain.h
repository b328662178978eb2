#pragma once

#include <map>
#include <string>
#include <vector>

// A chain of folders of one name, each holding the next, made and removed relative to each
// folder's open descriptor: its deepest paths may be longer than the system lets a path be,
// which no path-based call could make or remove. Removed with everything in it at the end.
// Removing a folder may take milliseconds: long names pass the path limit with few folders.
class DeepFolderChain {
 public:
  // The chain in base, depth folders deep; files maps a depth (1 is the top folder) to the
  // name of a file put at that depth, whose content is bytes.
  DeepFolderChain(const std::string& base, int depth, std::map<int, std::string> files,
                  const std::string& bytes, std::string folderName = "d");
  ~DeepFolderChain();
  DeepFolderChain(const DeepFolderChain&) = delete;
  DeepFolderChain& operator=(const DeepFolderChain&) = delete;

  // The top folder of the chain.
  std::string top() const { return base_ + "/" + folderName_; }
  // The full path of every file, top first.
  std::vector<std::string> filePaths() const;

 private:
  std::string base_;
  int depth_;
  std::map<int, std::string> files_;
  std::string folderName_;
};
