#pragma once

#include <optional>
#include <string>

// Where remembered settings are kept: texts under keys such as "player/volume". The Qt shell keeps
// them with QSettings in the per-user config folder; tests keep them in memory.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The text under key; none when the store has nothing there.
  virtual std::optional<std::string> read(const std::string& key) const = 0;
  virtual void write(const std::string& key, const std::string& value) = 0;
};
