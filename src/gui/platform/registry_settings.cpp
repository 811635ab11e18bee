/*
 * Stores window placement strings in QSettings, joining a backslash key path and a value name into
 * one slash-separated key. On Windows the store is the native registry under HKEY_CURRENT_USER;
 * elsewhere it is an INI file in the user scope.
 */
#include "gui/platform/registry_settings.h"

#include "gui/platform/qt_text.h"

namespace tavi::gui {
namespace {

std::unique_ptr<QSettings> userRegistry() {
#ifdef Q_OS_WIN
  return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER"), QSettings::NativeFormat);
#else
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tavi"),
                                     QStringLiteral("placement"));
#endif
}

// "「ルミナート」\Form1\MOVE" and "Ws" as the QSettings key "「ルミナート」/Form1/MOVE/Ws".
QString settingsKey(std::string_view keyPath, std::string_view valueName) {
  return qs(keyPath).replace(QLatin1Char('\\'), QLatin1Char('/')) + QLatin1Char('/') + qs(valueName);
}

}  // namespace

RegistrySettings::RegistrySettings() : settings_(userRegistry()) {}

RegistrySettings::RegistrySettings(std::unique_ptr<QSettings> settings) : settings_(std::move(settings)) {}

std::string RegistrySettings::ReadRegistryString(std::string_view keyPath, std::string_view valueName) {
  QVariant value = settings_->value(settingsKey(keyPath, valueName));
  // A missing value reads as an empty string; a stored one still passes through
  // registryStringValue before it is returned.
  if (!value.isValid()) return {};
  return registryStringValue(utf8(value.toString()));
}

void RegistrySettings::WriteRegistryString(std::string_view keyPath, std::string_view valueName,
                                           std::string_view text) {
  settings_->setValue(settingsKey(keyPath, valueName), qs(text));
  // sync after every single write pushes the value to the store before the call returns, so
  // nothing waits for the destructor.
  settings_->sync();
}

}  // namespace tavi::gui
