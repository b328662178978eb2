#pragma once

#include <QSettings>
#include <QString>

#include "window/SettingsStore.h"

// Remembered settings in an INI file read and written by QSettings. A file that cannot be read as
// one (damaged) counts as empty, without a message, and is written afresh.
class QtSettingsStore : public SettingsStore {
 public:
  explicit QtSettingsStore(const QString& file);

  std::optional<std::string> read(const std::string& key) const override;
  void write(const std::string& key, const std::string& value) override;
  // Writes what was set to the file now (the store also does when it goes).
  void flush() { settings_.sync(); }

 private:
  QSettings settings_;
};
