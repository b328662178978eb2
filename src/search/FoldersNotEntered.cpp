#include "search/FoldersNotEntered.h"

#include "dialogs/ShortenText.h"

namespace {

// Enough of a path to tell where it is in a status line; a chain thousands of folders deep is
// not written out whole.
constexpr std::size_t kNameLength = 80;

}  // namespace

void FoldersNotEntered::add(const std::string& folder) {
  std::string path = folder;
  if (path.size() > 1 && path.ends_with('/')) path.pop_back();
  if (!all_.insert(path).second) return;
  if (named_.size() < kNamed) named_.push_back(path);
}

void FoldersNotEntered::add(const FoldersNotEntered& other) {
  for (const std::string& folder : other.named_) add(folder);
  for (const std::string& folder : other.all_) add(folder);
}

void FoldersNotEntered::clear() {
  all_.clear();
  named_.clear();
}

std::string FoldersNotEntered::text() const {
  if (empty()) return {};
  std::string line =
      std::to_string(count()) + (count() == 1 ? " folder" : " folders") + " could not be entered: ";
  for (std::size_t i = 0; i < named_.size(); ++i)
    line += (i == 0 ? "" : ", ") + ShortenText(named_[i], kNameLength);
  if (count() > named_.size()) line += ", ...";
  return line;
}
