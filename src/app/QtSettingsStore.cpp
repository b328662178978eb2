#include "app/QtSettingsStore.h"

#include <QMetaType>

QtSettingsStore::QtSettingsStore(const QString& file) : settings_(file, QSettings::IniFormat) {
  settings_.allKeys();  // reads the file now, so its status is known
  if (settings_.status() != QSettings::NoError) settings_.clear();
}

std::optional<std::string> QtSettingsStore::read(const std::string& key) const {
  const QVariant value = settings_.value(QString::fromStdString(key));
  // A hand-edited value with a comma reads as a list: not ours.
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  return value.toString().toStdString();
}

void QtSettingsStore::write(const std::string& key, const std::string& value) {
  settings_.setValue(QString::fromStdString(key), QString::fromStdString(value));
}
