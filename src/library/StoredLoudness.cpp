/*
 * Keeps loudness results in a map for this run and, when a store was given, in the store too;
 * recall answers from the map first and falls back to the store.
 */
#include "library/StoredLoudness.h"

std::optional<Loudness> StoredLoudness::recall(const std::string& path,
                                               const platform::FileStamp& stamp) {
  const auto found = run_.find(path);
  // A result kept under an older stamp is not used; the store is asked instead.
  if (found != run_.end() && found->second.first == stamp) return found->second.second;
  if (!store_) return std::nullopt;
  return store_->recallLoudness(path, stamp);
}

void StoredLoudness::keep(const std::string& path, const platform::FileStamp& stamp,
                          const Loudness& result) {
  run_.insert_or_assign(path, std::pair(stamp, result));
  if (store_) store_->keepLoudness(path, stamp, result);
}
