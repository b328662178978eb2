#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "library/LibraryStore.h"
#include "loudness/LoudnessMemory.h"

// Loudness results kept in the library store, and for this run also when there is none or
// another instance writes it.
class StoredLoudness : public LoudnessMemory {
 public:
  // store may be null: results then last this run only.
  explicit StoredLoudness(LibraryStore* store = nullptr) : store_(store) {}

  std::optional<Loudness> recall(const std::string& path,
                                 const platform::FileStamp& stamp) override;
  void keep(const std::string& path, const platform::FileStamp& stamp,
            const Loudness& result) override;

 private:
  LibraryStore* store_;
  std::unordered_map<std::string, std::pair<platform::FileStamp, Loudness>> run_;
};
