#pragma once
// The per-user registry of window placements on QSettings: on Windows the keys under
// HKEY_CURRENT_USER ("「ルミナート」\Form1\MOVE"), elsewhere the same layout in an INI
// file in the user's configuration folder.
#include <QSettings>
#include <memory>

#include "core/settings/window_placement.h"

namespace tavi::gui {

class RegistrySettings final : public PlacementStore {
 public:
  // The user's own registry (or its stand-in file).
  RegistrySettings();
  // A given settings store (tests).
  explicit RegistrySettings(std::unique_ptr<QSettings> settings);

  std::string ReadRegistryString(std::string_view keyPath, std::string_view valueName) override;
  // Written through at once: the program may end at any moment.
  void WriteRegistryString(std::string_view keyPath, std::string_view valueName, std::string_view text) override;

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace tavi::gui
